#pragma once

#include <vector>

#include "platform/sdk/local_sdk.h"

namespace bauble {

// The SDK of tests and of the playthrough. It begins as the local one; its fields change its answers, and it
// remembers every call.
class ScriptedSdk : public LocalSdk {
public:
    enum class Ads {
        // No interstitials; a rewarded ad shows at once.
        Local,
        // Every ad is ready and shows after a delay.
        Slow,
        // Every ad is ready, and is given up after a delay.
        Failing,
        // No ad is ready.
        Absent
    };
    static constexpr float SLOW_AD_DELAY = 0.5f;

    // Sets the fields about ads and raises the ready event if that changes.
    void SetAds(Ads ads);
    void SetRewardedReady(bool ready);
    bool interstitialReady = false;
    AdRun ad;
    // The height, in pixels, that the banner has while it is asked for.
    int bannerHeight = 0;

    AnalyticsSupport analytics = AnalyticsSupport::Full;
    Consent consent = Consent::Unknown;
    bool allowsPopups = true;
    bool connected = true;
    bool developerMode = false;
    std::optional<SdkServices> services = SdkServices{};
    std::map<std::string, std::string> configurations;
    StorePlatform platform = StorePlatform::None;
    bool hasServiceManager = true;
    bool hasAppLauncher = true;

    // Those of sdk.jsonl, and setup, showBanner, hideBanner, privacySettings, popupShown, popupClosed,
    // inAppReview and storePage.
    std::vector<SdkCall> calls;
    // The calls named "event", with their flags.
    std::vector<AnalyticsEvent> events;
    std::vector<SdkCall> CallsOf(std::string_view call) const;
    // Each call as "call" or "call name", such as "rewarded VIP".
    std::vector<std::string> History() const;
    bool IsBannerShown() const { return bannerShown; }

    void Setup() override { calls.push_back({"setup"}); }
    void ShowBanner() override { setBanner(true); }
    void HideBanner() override { setBanner(false); }
    int BannerHeight() const override { return bannerShown ? bannerHeight : 0; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsRewardedReady() const override { return rewardedReady; }
    AnalyticsSupport Analytics() const override { return analytics; }
    void LogEvent(const AnalyticsEvent& event) override;
    Consent CurrentConsent() const override { return consent; }
    void ShowPrivacySettings() override { calls.push_back({"privacySettings"}); }
    bool MayShowPopup(const std::string& source) const override;
    void PopupShown(const std::string& source) override;
    void PopupClosed(const std::string& source) override;
    bool IsConnected() const override { return connected; }
    bool IsDeveloperMode() const override { return developerMode; }
    std::optional<SdkServices> IncludedServices() const override { return services; }
    std::string Configuration(const std::string& service) const override;
    StorePlatform Platform() const override { return platform; }
    bool RequestInAppReview() override;
    bool OpenStorePage(const std::string& store) override;

private:
    AdRun NextAd() const override { return ad; }
    void Record(const SdkCall& call) override;
    void setBanner(bool shown);

    bool rewardedReady = true;
    bool bannerShown = false;
};

}  // namespace bauble
