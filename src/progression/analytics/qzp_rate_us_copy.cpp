/*
 * Suggests rating the game, or goes to the store when the player presses the button. Popup asks
 * the SDK whether a suggestion may show, then requests an in-app review and opens a card whose
 * callbacks lead back here; Button skips the card, and offline it brings up a notice instead. Both
 * stop at once when the SDK has the feature switched off. The open cards are kept in static
 * fields, so that the back button can close them.
 */
#include "progression/analytics/qzp_rate_us_copy.h"

#include "platform/base/json.h"
#include "platform/scene/assets.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"

namespace bauble {
namespace {

constexpr const char* POPUP_EVENT = "rateUsPopup";
constexpr const char* BUTTON_EVENT = "rateUsButton";
constexpr const char* POPUP_SOURCE = "rateus";
constexpr const char* NO_RESPONSE = "NA";

bool IsSwitchedOn() {
    const std::optional<SdkServices> services = Sdk::Get().IncludedServices();
    // A missing service list counts as switched on; only an explicit false turns the feature off.
    if (!services || services->rateUs) return true;
    Log::Info("QZPRateUs:: included services: rateUs = {}", services->rateUs);
    return false;
}

}  // namespace

void QZPRateUs_Copy::Popup() {
    if (!IsSwitchedOn()) return;
    Log::Info("QZPRateUs::Popup");
    if (ShouldSuggestRateUs()) SuggestRateUs();
}

void QZPRateUs_Copy::Button() {
    if (!IsSwitchedOn()) return;
    Log::Info("QZPRateUs::Button:");
    if (Sdk::Get().IsConnected()) return GoToRateFromButton();
    LogPopUpEvent(BUTTON_EVENT, false, true, NO_RESPONSE);
    InformNoInternet();
}

bool QZPRateUs_Copy::ShouldSuggestRateUs() {
    const bool connected = Sdk::Get().IsConnected();
    // The SDK is asked about the popup only when online, so its refusal is logged with noInternet
    // false and a lost connection with true.
    if (connected && Sdk::Get().MayShowPopup("RateUs")) return true;
    LogPopUpEvent(POPUP_EVENT, false, !connected, NO_RESPONSE);
    Log::Info("QZPRateUs::ShouldSuggestRateUs: {}. will not show.",
              connected ? "PopupMgr return false" : "not connected to the internet");
    return false;
}

void QZPRateUs_Copy::SuggestRateUs() {
    Sdk& sdk = Sdk::Get();
    LogPopUpEvent(POPUP_EVENT, true, false, NO_RESPONSE);
    // On iOS nothing follows the event: no review request, no popup record and no card.
    if (sdk.Platform() == StorePlatform::Ios) return;
    Log::Info("GoToRate:: {}",
              sdk.RequestInAppReview() ? "show inapp review" : "could not find service manager");
    // Closed reports the end of the popup under the same name.
    sdk.PopupShown(POPUP_SOURCE);

    const Ref<Node> original = Assets::TryLoadTemplate(RateUsCanvas::KEY);
    if (!original) return;
    rateUsCanvas = Instantiate(original)->Get<RateUsCanvas>();
    rateUsCanvas->Init({GoToRateFromPopup, [] { Never(true); }, Later, Closed}, IconFileExtenstion());
}

void QZPRateUs_Copy::GoToRateFromButton() {
    LogPopUpEvent(BUTTON_EVENT, true, false, "rate");
    GoToRate();
}

void QZPRateUs_Copy::GoToRate() {
    Sdk& sdk = Sdk::Get();
    // No store page is opened in developer mode or without a store platform.
    if (sdk.IsDeveloperMode() || sdk.Platform() == StorePlatform::None) return;
    Log::Info("QZPRateUs:: {}", sdk.OpenStorePage("google")
                                    ? "call appLauncher"
                                    : "Could not initiate appLauncher - class not found");
}

void QZPRateUs_Copy::Never(bool /*sendAnalytics*/) { Prefs::SetInt(PLAYER_PREFS_NEVER, 1); }

void QZPRateUs_Copy::Later() { Log::Info("QZPRateUs::Later"); }

void QZPRateUs_Copy::Closed() { Sdk::Get().PopupClosed(POPUP_SOURCE); }

void QZPRateUs_Copy::InformNoInternet() {
    if (const Ref<Node> original = Assets::TryLoadTemplate(SdkCard::NOT_CONNECTED_KEY)) {
        notConnectedCanvas = Instantiate(original);
    }
}

bool QZPRateUs_Copy::HandleAndroidBackPressed() {
    const bool closes = rateUsCanvas || notConnectedCanvas;
    // Going back counts as Later. The field is emptied before the card closes, so a second press
    // does not find it again.
    if (rateUsCanvas) {
        Later();
        std::exchange(rateUsCanvas, nullptr)->Close();
    }
    if (notConnectedCanvas) std::exchange(notConnectedCanvas, nullptr)->Destroy();
    return closes;
}

void QZPRateUs_Copy::LogPopUpEvent(const std::string& eventName, bool show, bool noInternet,
                                   const std::string& response) {
    Log::Info("QZPRateUs::LogPopUpEvent:eventName={} response={}", eventName, response);
    switch (Sdk::Get().Analytics()) {
        case AnalyticsSupport::Missing:
            return Log::Warning("CallAnalyticsByReflection:: could not find QZPAnalytics class");
        case AnalyticsSupport::NoLogEvent:
            return Log::Warning("CallAnalyticsByReflection:: could not find method - LogEvent");
        case AnalyticsSupport::Full:
            return Sdk::Get().LogEvent(
                {.targets = AnalyticsTargets::All,
                 .name = eventName,
                 .params = {{"showrateus", show}, {"noInternet", noInternet}, {"response", response}},
                 .internal = true});
    }
}

// Works the extension out once and keeps it. The default address ".png" has its dot at 0, so the
// part from 1 on is "png"; an address ending in "icon.jpg" gives "jpg". A failure is not kept, so
// the next call reads the configuration again.
std::optional<std::string> QZPRateUs_Copy::IconFileExtenstion() {
    if (iconFileExtension) return iconFileExtension;
    try {
        const std::string url =
            ParseJson(Sdk::Get().Configuration("rateUs")).value("iconUrl", RateUsConfiguration().iconUrl);
        // Without a dot this is the whole address.
        iconFileExtension = url.substr(url.rfind('.') + 1);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return iconFileExtension;
}

}  // namespace bauble
