#pragma once

#include <optional>
#include <string_view>

namespace bauble {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown
};

// The name of the enumerator, such as "ChineseSimplified", and back.
std::string_view LanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseLanguage(std::string_view name);

// From a locale's two codes, such as "zh" and "TW".
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace bauble
