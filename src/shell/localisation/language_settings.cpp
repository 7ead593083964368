/*
 * Stores a chosen language in Prefs under its name and parses that name back whenever the language
 * is asked for. SetLanguage needs no later step to take effect, because the next query reads what
 * it wrote.
 */
#include "shell/localisation/language_settings.h"

#include "platform/base/log.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"

namespace bauble {

SystemLanguage LanguageSettings::Language() {
    if (m_LanguageLoaded) return m_Language;
    // Set before the save is looked at, so a missing save and an unreadable one both end in the
    // device's language.
    m_Language = GetDeviceLanguage();
    if (!Prefs::HasKey(SAVEKEY)) return m_Language;
    const std::string saved = Prefs::GetString(SAVEKEY);
    if (const std::optional<SystemLanguage> language = ParseLanguage(saved)) {
        m_Language = *language;
    } else if (!warnedOfSavedLanguage) {
        warnedOfSavedLanguage = true;
        Log::Warning("LanguageSettings->Language: saved language [{}] is NO language, use the device's [{}].",
                     saved, LanguageName(m_Language));
    }
    return m_Language;
}

void LanguageSettings::SetLanguage(SystemLanguage language) {
    Prefs::SetString(SAVEKEY, LanguageName(language));
    m_Language = language;
}

// Leaves Prefs untouched, so a language still saved there wins again on the next query.
void LanguageSettings::Forget() {
    m_Language = SystemLanguage::English;
    warnedOfSavedLanguage = false;
}

SystemLanguage LanguageSettings::GetDeviceLanguage() { return Device::Language(); }

}  // namespace bauble
