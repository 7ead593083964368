// The game's texts by key, from one table a language: the text asset named after the language, such as
// "English", with a line for each text:
//
//     TRY AGAIN = TRY AGAIN
//     Tip = Drag the saw\nacross the nut {script=PlayerName}
//
// A key that the table lacks stands for itself, so the keys are the English texts. "\n" is a line break, and
// a marker {script=Name} becomes what the function of that name in LocalizationUtils gives.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/singleton/singletons.h"
#include "platform/base/event.h"
#include "platform/device/language.h"

namespace bauble {

// The functions that markers in texts may call. The game registers none.
namespace LocalizationUtils {
std::map<std::string, std::function<std::string()>, std::less<>>& Functions();
}

class LocalizationMgr : public KR::Core::Singleton::GeneralDefaultSingleton<LocalizationMgr>,
                        public KR::Core::Singleton::ISingletonCreateHandler {
public:
    static constexpr const char* REGEX_FUNCTION = "\\{script=(.+?)\\}";

    // Loads the table of the language of the moment, once: a language chosen later shows keys.
    void OnSingletonCreated() override;
    std::string GetLocalization(const std::string& key) const;

    // For the localising elements; nothing raises it.
    Event<> OnUpdateLocalization;

private:
    void InitLocalizationData();

    std::map<SystemLanguage, std::map<std::string, std::string, std::less<>>> m_localizationMap;
};

}  // namespace bauble
