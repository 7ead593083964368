// The result window's player on the real window, at the end of a level played as its controller would.
#include "content/shell/sound.h"
#include "playthrough/player.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/customers/customers_manager.h"
#include "support/ending_level.h"

namespace bauble::playthrough {
namespace {

// Serves the player as its Turn, with frames, coins and ads coming from the level-end fixture.
class ResultPlayerTest : public EndingTest, public Turn {
protected:
    ResultPlayerTest() {
        SoundFacade();
        RunFrames();
        // Starting from zero lets the tests compare the coin count directly with the reward.
        DailyRewardSave::SetCoinCount(0);
    }

    const Options& Settings() const override { return options; }
    Finger& Hand() override { return finger; }
    int Level() const override { return LevelManager::Instance()->currentLevel; }
    void Wait(float seconds) override { finger.Wait(seconds); }
    void WaitFor(std::string) override {}

    // Lets the result's player play until the window has gone; gives the reward it showed.
    int PlayResult() {
        // Any show before the window runs out by itself here, as only the result's player is
        // played.
        EXPECT_TRUE(RunUntil([] { return bool(Scenes::Find<TakePhotoWindow>()); }, 5));
        // Read before the first turn, because the window is gone once the player is done.
        const int reward = Scenes::Find<TakePhotoWindow>()->coins;
        for (int turns = 0; turns < 400 && player->Find(); ++turns) {
            player->Play(*this, player->Find());
            RunFrames();
        }
        EXPECT_FALSE(player->Find());
        return reward;
    }

    // Keeps only the full-screen ads, in the order they were asked for, so other SDK calls do not
    // disturb the exact lists in the tests.
    std::vector<std::string> Ads() const {
        std::vector<std::string> ads;
        for (const std::string& each : sdk.History()) {
            if (each.starts_with("interstitial") || each.starts_with("rewarded")) ads.push_back(each);
        }
        return ads;
    }

    Options options;
    Finger finger{[this] { RunFrames(); }, frameSeconds};
    // Takes one player out of a fresh set and lets the rest go. If no player has the name the
    // pointer is null, which is why each test asserts it first.
    std::unique_ptr<Player> player = [] {
        for (RankedPlayer& each : Players::Make()) {
            if (each.player->Name() == "result window") return std::move(each.player);
        }
        return std::unique_ptr<Player>();
    }();
};

TEST_F(ResultPlayerTest, NextTakesTheRewardAndWithMetaAFailedDoubleFallsBackToIt) {
    ASSERT_TRUE(player);
    StartEnding(0, 2);
    // The show comes first, and only its player knows it.
    std::vector<std::string> showing;
    for (const RankedPlayer& each : Players::Make()) {
        if (each.player->Find()) showing.emplace_back(each.player->Name());
    }
    EXPECT_THAT(showing, testing::ElementsAre("ring show"));
    int reward = PlayResult();
    EXPECT_EQ(DailyRewardSave::CoinCount(), reward);
    EXPECT_THAT(Ads(), testing::ElementsAre("interstitial LevelEndInter"));

    // Calls and coins are cleared before each further ending, so its checks see that ending alone.
    sdk.calls.clear();
    DailyRewardSave::SetCoinCount(0);
    options.meta = true;
    // The failed ad leaves the plain reward, and the interstitial follows as it does without meta.
    sdk.SetAds(ScriptedSdk::Ads::Failing);
    StartEnding(0, 2);
    reward = PlayResult();
    EXPECT_EQ(DailyRewardSave::CoinCount(), reward);
    EXPECT_THAT(Ads(), testing::ElementsAre("rewarded MultiCoins", "interstitial LevelEndInter"));

    sdk.calls.clear();
    DailyRewardSave::SetCoinCount(0);
    // A slow ad still pays: a reward of 200 would leave 400 coins, and no interstitial comes after
    // it.
    sdk.SetAds(ScriptedSdk::Ads::Slow);
    StartEnding(0, 2);
    reward = PlayResult();
    EXPECT_EQ(DailyRewardSave::CoinCount(), 2 * reward);
    EXPECT_THAT(Ads(), testing::ElementsAre("rewarded MultiCoins"));
}

TEST_F(ResultPlayerTest, ReplayIsPressedAsOftenAsAskedAndThenNext) {
    ASSERT_TRUE(player);
    options.replays = 1;
    StartEnding(1, 1);
    PlayResult();
    // The replay pays nothing and the saved level stays at 1.
    EXPECT_TRUE(CustomersManager::Instance()->isReplayGame);
    EXPECT_EQ(DailyRewardSave::CoinCount(), 0);
    EXPECT_EQ(Prefs::GetInt("Level"), 1);

    // The setting still asks for one replay, but that one has been used, so this ending takes the
    // reward and moves on.
    StartEnding(1, 1);
    const int reward = PlayResult();
    EXPECT_EQ(DailyRewardSave::CoinCount(), reward);
    EXPECT_THAT(Ads(), testing::ElementsAre("interstitial ReplayLevel", "interstitial LevelEndInter"));
}

}  // namespace
}  // namespace bauble::playthrough
