// What the game may ask of the publisher's SDK. Everything is called, and calls back, on the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/base/event.h"

namespace bauble {

using AnalyticsValue = std::variant<int, std::string, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// Flags: the services that an analytics event goes to.
enum class AnalyticsTargets { Own = 1, Engagement = 2, Usage = 4, All = 7 };

struct AnalyticsEvent {
    AnalyticsTargets targets = AnalyticsTargets::Usage;
    std::string name;
    AnalyticsParams params;
    bool timed = false;
    // Sent on the SDK's own behalf.
    bool internal = false;
};

// What the player has agreed to about personalised ads.
enum class Consent { Unknown, NonPersonalized, Personalized, UnderAge, NotRequired };
std::string_view ConsentName(Consent consent);

// The SDK's record of the services that this build includes.
struct SdkServices {
    bool rateUs = true;
};

// How much of the SDK's analytics part is there.
enum class AnalyticsSupport { Full, NoLogEvent, Missing };

// The store that the game was installed from.
enum class StorePlatform { None, Android, Ios };

class Sdk {
public:
    virtual ~Sdk() = default;

    // Throws until one has been installed.
    static Sdk& Get();
    template <std::derived_from<Sdk> T>
    static T& Install(std::unique_ptr<T> sdk) {
        return static_cast<T&>(*(installed = std::move(sdk)));
    }

    // The banner's height in pixels, whenever it changes.
    static Event<int>& BannerStatusChanged();
    static Event<bool>& RewardedReadyChanged();
    // True as an ad begins and false as it ends.
    static Event<bool>& PauseGameMusic();

    virtual void Setup() = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // In pixels; 0 while none shows.
    virtual int BannerHeight() const = 0;

    // No touch reaches the game between the request for an ad and its end. A callback runs exactly once:
    // after the ad, or before the call returns when none shows. It may outlive its caller, so it captures
    // handles.
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement, std::function<void()> continuation) = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement, std::function<void(bool rewarded)> onResult) = 0;

    virtual AnalyticsSupport Analytics() const = 0;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
    virtual void MissionStarted(int mission, const AnalyticsParams& params) = 0;
    virtual void MissionComplete(const AnalyticsParams& params) = 0;
    virtual void MissionFailed(const AnalyticsParams& params) = 0;

    virtual Consent CurrentConsent() const = 0;
    virtual void ShowPrivacySettings() = 0;

    // The popup manager, which keeps prompts from piling up. Sources are compared without regard to case.
    virtual bool MayShowPopup(const std::string& source) const = 0;
    virtual void PopupShown(const std::string& source) = 0;
    virtual void PopupClosed(const std::string& source) = 0;

    virtual bool IsConnected() const = 0;
    virtual bool IsDeveloperMode() const = 0;
    virtual std::optional<SdkServices> IncludedServices() const = 0;
    // The JSON text that configures a service, such as "rateUs"; empty when there is none.
    virtual std::string Configuration(const std::string& service) const = 0;

    virtual StorePlatform Platform() const = 0;
    // False when the SDK has no service manager to ask.
    virtual bool RequestInAppReview() = 0;
    // Takes the player to the game's page in that store; false when the SDK has no app launcher.
    virtual bool OpenStorePage(const std::string& store) = 0;

private:
    static inline std::unique_ptr<Sdk> installed;
};

}  // namespace bauble
