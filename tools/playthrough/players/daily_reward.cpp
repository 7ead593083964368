// The daily reward: with --meta, today's free claim, then once the next day for an ad; closed either way.
#include "playthrough/player.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/coins/fly_coin.h"
#include "progression/daily/daily_reward_item.h"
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
        if (daily->m_Mask->node->IsShown() || !settled(turn)) {
            turn.WaitFor("the coins to land");
            turn.Wait(0.1f);
            return;
        }
        if (turn.Settings().meta && daily->m_Claim->node->IsShown()) {
            expect(daily);
            if (!turn.Tap(daily->m_Claim->node, "the claim button")) claimedBefore = -1;
            return;
        }
        if (turn.Settings().meta && !claimedByAd && daily->m_RVBtn->node->IsShown() &&
            daily->m_RVBtn->IsInteractable()) {
            expect(daily);
            if (turn.Tap(daily->m_RVBtn->node, "the next day's ad button"))
                claimedByAd = true;
            else
                claimedBefore = -1;
            return;
        }
        turn.Tap(daily->m_CloseBtn->node, "the close button");
    }

private:
    static int Claimed() { return DailyRewardSave::GetInstance().SignedCount(); }

    // Before a tap, which runs the frames of the claim: the coins that the next day's cell shows, owed once
    // it is claimed.
    void expect(Ref<DailyRewardWindows> daily) {
        claimedBefore = Claimed();
        owed = 0;
        for (Ref<Node> cell : daily->RewardItems) {
            if (cell->Get<SignDay>()->Day == claimedBefore + 1) owed = cell->Get<SignDay>()->CoinNum;
        }
    }

    // False while the coins of a claim still fly. Once the last has landed, a claim that went through is paid
    // what its cell showed. One for an ad that failed never comes.
    bool settled(Turn& turn) {
        if (claimedBefore < 0 || Claimed() == claimedBefore) return true;
        if (!Scenes::FindAll<FlyCoin>().empty()) return false;
        turn.Earned(owed);
        turn.CheckCoins("a daily claim");
        claimedBefore = -1;
        return true;
    }

    Ref<Node> seen;
    int claimedBefore = -1;
    int owed = 0;
    bool claimedByAd = false;
};

const PlayerRegistration<DailyRewardPlayer> player(Rank::Popups);

}  // namespace
}  // namespace bauble::playthrough
