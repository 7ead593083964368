// The daily reward: with --meta, today's free claim, then once the next day for an ad; closed either way.
#include "playthrough/player.h"
#include "progression/daily/daily_reward_windows.h"

namespace bauble::playthrough {
namespace {

// Long enough for the window's pop-in, after which its keys stay put.
constexpr float SETTLE_SECONDS = 0.4f;

class DailyRewardPlayer : public Player {
public:
    std::string_view Name() const override { return "daily reward"; }

    Ref<Node> Find() const override { return FirstShown<DailyRewardWindows>(); }

    void Play(Turn& turn, Ref<Node> screen) override {
        if (seen != screen) {
            seen = screen;
            turn.Wait(SETTLE_SECONDS);
            return;
        }
        const Ref<DailyRewardWindows> daily = screen->Get<DailyRewardWindows>();
        if (daily->m_Mask->node->IsShown()) {
            turn.WaitFor("the coins to land");
            turn.Wait(0.1f);
            return;
        }
        if (turn.Settings().meta && daily->m_Claim->node->IsShown()) {
            turn.Tap(daily->m_Claim->node, "the claim button");
            return;
        }
        if (turn.Settings().meta && !claimedByAd && daily->m_RVBtn->node->IsShown() &&
            daily->m_RVBtn->IsInteractable()) {
            if (turn.Tap(daily->m_RVBtn->node, "the next day's ad button")) claimedByAd = true;
            return;
        }
        turn.Tap(daily->m_CloseBtn->node, "the close button");
    }

private:
    Ref<Node> seen;
    bool claimedByAd = false;
};

const PlayerRegistration<DailyRewardPlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
