/*
 * Answers ad requests with a timed card and writes ad and analytics calls to a journal, one JSON
 * object per call. Both Show methods for ads record the request and pass through playAd, which
 * blocks input, asks the virtual NextAd how the ad goes and chains delayed calls that end in
 * finish. A subclass changes the outcome through NextAd and the readiness methods.
 */
#include "platform/sdk/local_sdk.h"

#include "platform/base/json.h"
#include "platform/input/input.h"
#include "platform/scene/assets.h"
#include "platform/tweens/tween.h"

namespace bauble {
namespace {

constexpr size_t KEPT_RECORD_BYTES = 1024 * 1024;

std::string lowerCase(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Without a delay the call runs before this returns. Unscaled time keeps an ad moving while the
// game's time scale is zero.
void after(float seconds, std::function<void()> call) {
    if (seconds > 0) {
        Tween::DelayedCall(seconds, std::move(call)).UseUnscaledTime();
    } else {
        call();
    }
}

Ref<Node> showCard() {
    const Ref<Node> original = Assets::TryLoadTemplate(LocalSdk::AD_CARD_KEY);
    if (!original) return nullptr;
    const Ref<Node> card = Instantiate(original);
    card->KeepAcrossScenes();
    return card;
}

}  // namespace

LocalSdk::LocalSdk() : journal(Files::DataFolder() / "sdk.jsonl", KEPT_RECORD_BYTES) {}

void LocalSdk::ShowInterstitial(const std::string& placement, std::function<void()> continuation) {
    Record({"interstitial", placement});
    playAd(IsInterstitialReady(), [continuation = std::move(continuation)](bool) {
        if (continuation) continuation();
    });
}

void LocalSdk::ShowRewarded(const std::string& placement, std::function<void(bool)> onResult) {
    Record({"rewarded", placement});
    playAd(IsRewardedReady(), [onResult = std::move(onResult)](bool rewarded) {
        if (onResult) onResult(rewarded);
    });
}

void LocalSdk::playAd(bool ready, std::function<void(bool)> onEnd) {
    if (!ready || *adRunning) return onEnd(false);

    *adRunning = true;
    Input::SetBlocked(true);
    // The flag and the block are cleared before onEnd, so that the callback may ask for the next
    // ad.
    const auto finish = [running = adRunning, onEnd = std::move(onEnd)](bool rewarded) {
        *running = false;
        Input::SetBlocked(false);
        onEnd(rewarded);
    };

    const AdRun run = NextAd();
    after(run.delay, [run, finish] {
        if (!run.shows) return finish(false);
        PauseGameMusic().Raise(true);
        // The card is made as this call is set up, not when it fires, so it covers the whole
        // length. With the default AdRun it appears at once and finish(true) follows after 1
        // second.
        after(run.length, [card = showCard(), run, finish] {
            if (card) card->Destroy();
            PauseGameMusic().Raise(false);
            finish(run.rewards);
        });
    });
}

void LocalSdk::LogEvent(const AnalyticsEvent& event) { Record({"event", event.name, event.params}); }

void LocalSdk::MissionStarted(int mission, const AnalyticsParams& params) {
    Record({.call = "missionStarted", .params = params, .mission = mission});
}

void LocalSdk::MissionComplete(const AnalyticsParams& params) {
    Record({.call = "missionComplete", .params = params});
}

void LocalSdk::MissionFailed(const AnalyticsParams& params) {
    Record({.call = "missionFailed", .params = params});
}

// A source is held once: after "RateUs" and "rateus", one close of either empties the set.
void LocalSdk::PopupShown(const std::string& source) { openPopups.insert(lowerCase(source)); }

void LocalSdk::PopupClosed(const std::string& source) { openPopups.erase(lowerCase(source)); }

void LocalSdk::Record(const SdkCall& call) {
    Json line = {{"call", call.call}};
    if (call.mission) line["mission"] = *call.mission;
    if (!call.name.empty()) line["name"] = call.name;
    Json& params = line["params"] = Json::object();
    for (const auto& [key, value] : call.params) {
        // Keeps each value's own type, so a number or flag is not written as text.
        params[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    journal.Append(DumpJson(line));
}

}  // namespace bauble
