#pragma once

#include <set>

#include "platform/sdk/sdk.h"
#include "platform/storage/journal.h"

namespace bauble {

// One thing that the game asked of the SDK.
struct SdkCall {
    std::string call;
    // An event's name, an ad's placement, a popup's source or a store.
    std::string name;
    AnalyticsParams params;
    std::optional<int> mission;
};

// Stands where a publisher's SDK would, and never uses the network. It has no banner and no interstitials,
// its rewarded ad is a plain card, and it records ads and analytics in the data folder's sdk.jsonl.
class LocalSdk : public Sdk {
public:
    // The template that covers the game during an ad. The SDK makes the copy and destroys it.
    static constexpr const char* AD_CARD_KEY = "SdkAdCard";
    static constexpr float AD_SECONDS = 1;

    // Needs an open Storage.
    LocalSdk();

    void Setup() override {}

    void ShowBanner() override {}
    void HideBanner() override {}
    int BannerHeight() const override { return 0; }

    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string& placement, std::function<void()> continuation) override;
    bool IsRewardedReady() const override { return true; }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) override;

    AnalyticsSupport Analytics() const override { return AnalyticsSupport::Full; }
    void LogEvent(const AnalyticsEvent& event) override;
    void MissionStarted(int mission, const AnalyticsParams& params) override;
    void MissionComplete(const AnalyticsParams& params) override;
    void MissionFailed(const AnalyticsParams& params) override;

    Consent CurrentConsent() const override { return Consent::Unknown; }
    void ShowPrivacySettings() override {}

    // One popup at a time.
    bool MayShowPopup(const std::string&) const override { return openPopups.empty(); }
    void PopupShown(const std::string& source) override;
    void PopupClosed(const std::string& source) override;

    bool IsConnected() const override { return true; }
    bool IsDeveloperMode() const override { return false; }
    std::optional<SdkServices> IncludedServices() const override { return SdkServices{}; }
    std::string Configuration(const std::string&) const override { return ""; }

    StorePlatform Platform() const override { return StorePlatform::None; }
    bool RequestInAppReview() override { return false; }
    bool OpenStorePage(const std::string&) override { return false; }

protected:
    // How an ad goes, in unscaled seconds.
    struct AdRun {
        float delay = 0;
        float length = AD_SECONDS;
        // Otherwise it is given up after the delay.
        bool shows = true;
        bool rewards = true;
    };

    virtual AdRun NextAd() const { return {}; }
    virtual void Record(const SdkCall& call);

private:
    void playAd(bool ready, std::function<void(bool rewarded)> onEnd);

    Journal journal;
    std::set<std::string> openPopups;
    // Shared with the ad's delayed calls, which may outlive this object.
    std::shared_ptr<bool> adRunning = std::make_shared<bool>(false);
};

}  // namespace bauble
