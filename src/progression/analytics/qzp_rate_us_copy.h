#pragma once

#include <optional>
#include <string>

#include "platform/sdk/rate_us_canvas.h"

namespace bauble {

// Asks the player for a rating, when the SDK allows it.
class QZPRateUs_Copy {
public:
    static constexpr const char* PLAYER_PREFS_NEVER = "QZPRateUsNeverShow";

    struct RateUsConfiguration {
        std::string iconUrl = ".png";
    };

    static void Popup();
    // Straight to the store, without asking.
    static void Button();
    // Whether it closed a card.
    static bool HandleAndroidBackPressed();
    // Nothing while the SDK has no configuration that can be read.
    static std::optional<std::string> IconFileExtenstion();

private:
    static bool ShouldSuggestRateUs();
    static void SuggestRateUs();
    static void GoToRateFromPopup() { GoToRate(); }
    static void GoToRateFromButton();
    static void GoToRate();
    static void Never(bool sendAnalytics);
    static void Later();
    static void Closed();
    static void InformNoInternet();
    static void LogPopUpEvent(const std::string& eventName, bool show, bool noInternet,
                              const std::string& response);

    static inline std::optional<std::string> iconFileExtension;
    static inline Ref<RateUsCanvas> rateUsCanvas;
    static inline Ref<Node> notConnectedCanvas;
};

}  // namespace bauble
