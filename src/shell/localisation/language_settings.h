#pragma once

#include "platform/device/language.h"

namespace bauble {

// The language of the game's texts: the one the player saved, else the device's.
class LanguageSettings {
public:
    // Holds the language's name, such as "French".
    static constexpr const char* SAVEKEY = "NubiLanguageSetting_SAVEKEY";

    // Read afresh on every call. A saved text that names no language counts as unsaved, with one warning.
    static SystemLanguage Language();
    static void SetLanguage(SystemLanguage language);
    static SystemLanguage GetDeviceLanguage();
    // For a game begun anew in the same process, as each test is: the language is the device's, and a
    // nonsense save is warned of again.
    static void Forget();

private:
    static inline SystemLanguage m_Language = SystemLanguage::English;
    // Never set, so the language is worked out anew each time.
    static inline bool m_LanguageLoaded = false;
    static inline bool warnedOfSavedLanguage = false;
};

}  // namespace bauble
