// The game's own developer switches, in the debug settings. Each reads as on only while the settings' master
// switch is on too, and as off while the settings have no such record.
#pragma once

#include "core/debug/debug_settings.h"
#include "platform/base/math.h"

namespace bauble {

// The stored record of switches. Its getters give the raw values and know nothing of the master
// switch, so game code should ask CommonDebugData instead: with godMode set and the master switch
// off, GodMode() is true while InGodMode() is false.
class CommonDebugDataSettings : public KR::Core::ModuleDebugData<>::SettingsBase {
public:
    bool GodMode() const { return godMode; }
    bool IsSkipRVPopupEnabled() const { return m_IsSkipRVPopupEnabled; }
    bool IsFpsHudEnable() const { return m_IsFpsHudEnable; }
    Vec2 FPSHudStartPos() const { return m_FPSHudStartPos; }
    bool IsNotificationTestModeEnabled() const { return m_IsNotificationTestModeEnabled; }
    bool IsSkipInterstitialEnabled() const { return m_IsSkipInterstitialEnabled; }
    bool IsDebugStoreMode() const { return m_IsDebugStoreMode; }
    bool IsFlurryLogEnabled() const { return m_IsFlurryLogEnabled; }
    bool IsDebugLogEnabled() const { return m_IsDebugLogEnabled; }

    // All switches start off, so a fresh record changes nothing in the game.
    bool godMode = false;
    bool m_IsSkipRVPopupEnabled = false;
    bool m_IsFpsHudEnable = false;
    Vec2 m_FPSHudStartPos;
    bool m_IsNotificationTestModeEnabled = false;
    bool m_IsSkipInterstitialEnabled = false;
    bool m_IsDebugStoreMode = false;
    bool m_IsFlurryLogEnabled = false;
    bool m_IsDebugLogEnabled = false;
};

// The static questions that the game asks. A new switch needs a field and a const getter in the
// settings, and a line here that hands the getter to enabled().
class CommonDebugData : public KR::Core::ModuleDebugData<CommonDebugData, CommonDebugDataSettings> {
public:
    using Settings = CommonDebugDataSettings;

    // Each of these names a getter by member pointer and leaves the checks to enabled(), so the
    // rule about the master switch stands in one place.
    static bool InGodMode() { return enabled(&Settings::GodMode); }
    static bool SkipRVPopupEnabled() { return enabled(&Settings::IsSkipRVPopupEnabled); }
    static bool NotificationTestModeEnabled() { return enabled(&Settings::IsNotificationTestModeEnabled); }
    static bool SkipInterstitialEnabled() { return enabled(&Settings::IsSkipInterstitialEnabled); }
    static bool FpsHUDEable() { return enabled(&Settings::IsFpsHudEnable); }
    static bool FlurryEnableEnabled() { return enabled(&Settings::IsFlurryLogEnabled); }
    static bool DebugStoreMode() { return enabled(&Settings::IsDebugStoreMode); }
    static bool DebugLogEnabled() { return enabled(&Settings::IsDebugLogEnabled); }
    // Whatever the master switch says.
    static Vec2 FpsStartPos() {
        // The record can be absent, in which case a default Vec2 is returned.
        const Settings* settings = SettingsInstance();
        return settings ? settings->FPSHudStartPos() : Vec2();
    }

private:
    // Takes only getters that return bool, which is why the start position has its own function.
    // The null check has to come before the call through the pointer, as && stops at the first
    // false.
    static bool enabled(bool (Settings::*flag)() const) {
        const Settings* settings = SettingsInstance();
        return KR::Core::DebugSettings::Instance()->IsEnabled() && settings && (settings->*flag)();
    }
};

}  // namespace bauble
