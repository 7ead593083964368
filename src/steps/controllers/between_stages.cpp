/*
 * Gives the SDK a flag's setter to call at the interstitial's end, and waits on that flag.
 */
#include "steps/controllers/between_stages.h"

#include "platform/base/log.h"
#include "platform/sdk/sdk.h"

namespace bauble {

Routine ShowBetweenStages() {
    if (!Sdk::Get().IsInterstitialReady()) co_return;
    Log::Error("QZPInterstitials.IsReady is true");
    Flag done;
    Sdk::Get().ShowInterstitial("BetweenStages", done.Setter());
    co_await done;
}

}  // namespace bauble
