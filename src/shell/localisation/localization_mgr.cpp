/*
 * Reads a language's text asset into a map and answers lookups from it. Loading happens when the
 * singleton is created; each lookup then picks the table of the current language, expands the
 * markers and turns written line breaks into real ones. A missing table or entry gives the key
 * back.
 */
#include "shell/localisation/localization_mgr.h"

#include <regex>

#include "platform/base/log.h"
#include "platform/storage/text_asset.h"
#include "shell/localisation/language_settings.h"

namespace bauble {
namespace {

constexpr std::string_view SEPARATOR = " = ";

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

std::string ExpandMarkers(std::string text) {
    static const std::regex marker(LocalizationMgr::REGEX_FUNCTION);
    // The iterator keeps pointing into the string it scans, so it walks this unchanged copy while
    // the replacements go into text.
    const std::string original = text;
    for (auto match = std::sregex_iterator(original.begin(), original.end(), marker);
         match != std::sregex_iterator(); ++match) {
        // A marker whose name is not registered stays in the text as written.
        const auto function = LocalizationUtils::Functions().find((*match)[1].str());
        if (function != LocalizationUtils::Functions().end())
            ReplaceAll(text, match->str(), function->second());
    }
    return text;
}

}  // namespace

std::map<std::string, std::function<std::string()>, std::less<>>& LocalizationUtils::Functions() {
    static std::map<std::string, std::function<std::string()>, std::less<>> functions;
    return functions;
}

void LocalizationMgr::OnSingletonCreated() {
    m_localizationMap.clear();
    InitLocalizationData();
}

void LocalizationMgr::InitLocalizationData() {
    const SystemLanguage language = LanguageSettings::Language();
    // Creates the language's table even if its asset is missing; lookups then find it empty and
    // return keys.
    auto& table = m_localizationMap[language];
    const Asset<TextAsset> text = Assets::TryLoad<TextAsset>(LanguageName(language));
    if (!text) return;
    std::string_view rest = text->text;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        // The last line may lack a line break; end + 1 would then pass the end of the view, hence
        // the bound.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty()) continue;
        // Splits at the first separator, so "A = B = C" gives key "A" and value "B = C".
        const size_t separator = line.find(SEPARATOR);
        if (separator == std::string_view::npos) {
            Log::Error(
                "LocalizationMgr->InitLocalizationData: line [{}] of [{}] has NO \"{}\", stop reading.", line,
                LanguageName(language), SEPARATOR);
            return;
        }
        const std::string key(line.substr(0, separator));
        const std::string value(line.substr(separator + SEPARATOR.size()));
        // For a repeated key the first value stays and the later one is only logged.
        if (!table.emplace(key, value).second) Log::Error("Same value : {} _ {}", key, value);
    }
}

std::string LocalizationMgr::GetLocalization(const std::string& key) const {
    const auto table = m_localizationMap.find(LanguageSettings::Language());
    if (table == m_localizationMap.end()) return key;
    const auto entry = table->second.find(key);
    if (entry == table->second.end()) return key;
    std::string text = ExpandMarkers(entry->second);
    // Runs after the markers, so a written "\n" in a function's result becomes a line break too.
    ReplaceAll(text, "\\n", "\n");
    return text;
}

}  // namespace bauble
