/*
 * Adds a log in memory to the local SDK and answers from public fields that a test can set. Record
 * is overridden, so ad and analytics requests made through the base class land in calls before
 * they reach the journal; popups, the banner and store requests push their own entries. setBanner
 * and SetRewardedReady raise events only on a real change.
 */
#include "platform/sdk/scripted_sdk.h"

#include <utility>

namespace bauble {

void ScriptedSdk::SetAds(Ads ads) {
    interstitialReady = ads == Ads::Slow || ads == Ads::Failing;
    // The whole AdRun is replaced, so a length or rewards value set earlier returns to its
    // default. Ads::Failing gives a delay of 0.5 and shows false, and the ad ends unrewarded after
    // that half second.
    ad = {.delay = interstitialReady ? SLOW_AD_DELAY : 0, .shows = ads != Ads::Failing};
    SetRewardedReady(ads != Ads::Absent);
}

void ScriptedSdk::SetRewardedReady(bool ready) {
    // The field changes first, so a listener that asks IsRewardedReady gets the new answer.
    if (std::exchange(rewardedReady, ready) != ready) RewardedReadyChanged().Raise(ready);
}

std::vector<SdkCall> ScriptedSdk::CallsOf(std::string_view call) const {
    std::vector<SdkCall> matches = calls;
    std::erase_if(matches, [&](const SdkCall& each) { return each.call != call; });
    return matches;
}

std::vector<std::string> ScriptedSdk::History() const {
    std::vector<std::string> history;
    for (const SdkCall& each : calls)
        history.push_back(each.name.empty() ? each.call : each.call + " " + each.name);
    return history;
}

void ScriptedSdk::LogEvent(const AnalyticsEvent& event) {
    events.push_back(event);
    LocalSdk::LogEvent(event);
}

bool ScriptedSdk::MayShowPopup(const std::string& source) const {
    return allowsPopups && LocalSdk::MayShowPopup(source);
}

void ScriptedSdk::PopupShown(const std::string& source) {
    calls.push_back({"popupShown", source});
    LocalSdk::PopupShown(source);
}

void ScriptedSdk::PopupClosed(const std::string& source) {
    calls.push_back({"popupClosed", source});
    LocalSdk::PopupClosed(source);
}

std::string ScriptedSdk::Configuration(const std::string& service) const {
    return configurations.contains(service) ? configurations.at(service) : "";
}

bool ScriptedSdk::RequestInAppReview() {
    if (hasServiceManager) calls.push_back({"inAppReview"});
    return hasServiceManager;
}

bool ScriptedSdk::OpenStorePage(const std::string& store) {
    if (hasAppLauncher) calls.push_back({"storePage", store});
    return hasAppLauncher;
}

void ScriptedSdk::Record(const SdkCall& call) {
    calls.push_back(call);
    LocalSdk::Record(call);
}

void ScriptedSdk::setBanner(bool shown) {
    calls.push_back({shown ? "showBanner" : "hideBanner"});
    const int before = BannerHeight();
    bannerShown = shown;
    // With bannerHeight at 0, showing the banner is logged but raises nothing.
    if (BannerHeight() != before) BannerStatusChanged().Raise(BannerHeight());
}

}  // namespace bauble
