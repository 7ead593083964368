/*
 * Checks that the coin counter's text and sound loop follow the saved balance, and that the
 * flying-coin effect ends with its coins landed. The fixture saves 100 coins and starts the sound
 * before it builds the counter. The tests then change the balance through DailyRewardSave and step
 * time, to catch the text in mid-count and the loop starting and stopping.
 */
#include <climits>

#include "content/progression/coins/coin_widgets.h"
#include "content/shell/sound.h"
#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/coins/fly_coin.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;

class CoinsTest : public GameTest {
protected:
    CoinsTest() {
        Prefs::SetInt("CoinCount", 100);
        SoundFacade();
        counter = AddCoinCounter(screen);
        RunFrames();
    }

    Ref<Node> screen = kit::AddCanvas("Screen")->node;
    Ref<CoinAssetBar> counter;
};

TEST_F(CoinsTest, TheCounterCountsToTheSavedBalanceAndSoundsOnlyOnTheWayUp) {
    EXPECT_EQ(counter->m_content->text, "100");
    DailyRewardSave::AddCoins(200);
    EXPECT_EQ(Prefs::GetInt("CoinCount"), 300);
    RunSeconds(0.25f);
    // The text counts from 100 to 300, so a quarter of a second in it stands halfway, at 200,
    // though 300 is already saved.
    EXPECT_NEAR(std::stoi(counter->m_content->text), 200, 1);
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm", "pelk_Coin_Counter_new"));

    DailyRewardSave::SetCoinCount(50);
    RunFrames();
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm"));
    // 50 + INT_MAX does not fit an int, so the balance has to stop at INT_MAX instead of wrapping
    // below zero.
    DailyRewardSave::AddCoins(INT_MAX);
    RunSeconds(0.6f);
    EXPECT_EQ(counter->m_content->text, std::to_string(INT_MAX));
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm"));
}

TEST_F(CoinsTest, ACounterDestroyedWhileItCountsStopsItsSound) {
    DailyRewardSave::AddCoins(200);
    RunFrames(5);
    counter->node->Destroy();
    RunFrames();
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm"));
}

TEST_F(CoinsTest, EveryFlyingCoinLandsBeforeTheEffectEnds) {
    // The -1 makes the last check fail if FlyEnd does not fire, since the 0 must come from the
    // callback.
    int chimes = 0, flyingAtEnd = -1;
    Audio::Started().Add(screen,
                         [&](const Asset<Voice>& voice) { chimes += voice->clip->name == "pelk_coin"; });
    Ref<FlyCoin> effect = Instantiate(Assets::LoadTemplate(FlyCoin::TEMPLATE_KEY), screen)->Get<FlyCoin>();
    effect->FlyEnd.Add(screen, [&] { flyingAtEnd = effect->node->ChildCount(); });
    counter->StartRoutine(effect->FlyCoinMethod(counter->m_icon->node->Position()));

    RunSeconds(effect->FirstFlytoTime + frameSeconds);
    EXPECT_GE(chimes, 1);
    EXPECT_TRUE(RunUntil([&] { return !effect; }, 1));
    EXPECT_EQ(flyingAtEnd, 0);
}

}  // namespace
}  // namespace bauble
