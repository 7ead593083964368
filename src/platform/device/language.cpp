/*
 * Translates between language values, their names and locale codes through one constant table. The
 * table's index is the enumeration's value, so going from value to name is a direct lookup, while
 * names and codes are searched from the front.
 */
#include "platform/device/language.h"

#include <iterator>

namespace bauble {
namespace {

// The name is what LanguageName gives and ParseLanguage reads; the code is compared with a
// locale's language. Names are distinct, but both Chinese entries share a code.
struct Entry {
    std::string_view name;
    std::string_view code;
};

// In the order of the enumeration.
constexpr Entry LANGUAGES[] = {{"Afrikaans", "af"},
                               {"Arabic", "ar"},
                               {"Basque", "eu"},
                               {"Belarusian", "be"},
                               {"Bulgarian", "bg"},
                               {"Catalan", "ca"},
                               {"ChineseSimplified", "zh"},
                               {"ChineseTraditional", "zh"},
                               {"Czech", "cs"},
                               {"Danish", "da"},
                               {"Dutch", "nl"},
                               {"English", "en"},
                               {"Estonian", "et"},
                               {"Finnish", "fi"},
                               {"French", "fr"},
                               {"German", "de"},
                               {"Greek", "el"},
                               {"Hebrew", "he"},
                               {"Hindi", "hi"},
                               {"Hungarian", "hu"},
                               {"Icelandic", "is"},
                               {"Indonesian", "id"},
                               {"Italian", "it"},
                               {"Japanese", "ja"},
                               {"Korean", "ko"},
                               {"Latvian", "lv"},
                               {"Lithuanian", "lt"},
                               {"Norwegian", "nb"},
                               {"Polish", "pl"},
                               {"Portuguese", "pt"},
                               {"Romanian", "ro"},
                               {"Russian", "ru"},
                               {"Slovak", "sk"},
                               {"Slovenian", "sl"},
                               {"Spanish", "es"},
                               {"Swedish", "sv"},
                               {"Thai", "th"},
                               {"Turkish", "tr"},
                               {"Ukrainian", "uk"},
                               {"Vietnamese", "vi"},
                               {"Unknown", ""}};
// A language added to the enumeration without a row here fails to compile. Two rows in the wrong
// order would still pass, and every lookup of them would be wrong.
static_assert(std::size(LANGUAGES) == static_cast<size_t>(SystemLanguage::Unknown) + 1);

// The member pointer picks the column to search, so names and codes share one loop. Matches are
// exact, including case, and the first one wins: "zh" finds ChineseSimplified because its row
// comes earlier.
std::optional<SystemLanguage> find(std::string_view Entry::*field, std::string_view value) {
    for (size_t i = 0; i < std::size(LANGUAGES); ++i) {
        if (LANGUAGES[i].*field == value) return static_cast<SystemLanguage>(i);
    }
    return std::nullopt;
}

}  // namespace

// The value indexes the table unchecked, so it must be one of the enumeration's.
std::string_view LanguageName(SystemLanguage language) {
    return LANGUAGES[static_cast<size_t>(language)].name;
}

// The name "Unknown" parses to the value Unknown, whereas a name outside the table, such as
// "english" in lower case, gives nothing.
std::optional<SystemLanguage> ParseLanguage(std::string_view name) { return find(&Entry::name, name); }

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    // This must come before the search, which would give ChineseSimplified for every "zh". For
    // other languages the country makes no difference: "pt" is Portuguese with "BR" as with "PT".
    if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) {
        return SystemLanguage::ChineseTraditional;
    }
    return find(&Entry::code, language).value_or(SystemLanguage::Unknown);
}

}  // namespace bauble
