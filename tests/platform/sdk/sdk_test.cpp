/*
 * Checks that an ad answers its caller once, whatever the ad service does, and that requests are
 * recorded and popups kept apart. The first test installs the local Sdk, while the others use the
 * fixture's scripted one. Answers come through callbacks, which the tests count or collect while
 * time runs.
 */
#include "platform/input/input.h"
#include "platform/sdk/rate_us_canvas.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;
using SdkTest = GameTest;

TEST_F(SdkTest, TheLocalRewardedAdPausesMusicAndTouchesForASecond) {
    Sdk& local = Sdk::Install(std::make_unique<LocalSdk>());
    std::vector<bool> pauses;
    const Subscription listener =
        Sdk::PauseGameMusic().Subscribe([&](bool pause) { pauses.push_back(pause); });
    std::vector<bool> results;
    local.ShowRewarded("VIP", [&](bool rewarded) { results.push_back(rewarded); });

    Input::Push({.kind = InputEvent::Kind::Press});
    // 0.9 seconds and then 0.2 more lie on either side of the ad's one second.
    RunSeconds(0.9f);
    // The press made during the ad doesn't reach the game.
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_TRUE(Scenes::FindNode("Card"));
    EXPECT_THAT(results, ElementsAre());

    RunSeconds(0.2f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_THAT(Scenes::AllNodes(), testing::IsEmpty());
    // Uses another finger, as the first press was never released.
    Input::Push({.kind = InputEvent::Kind::Press, .finger = 1});
    RunFrames();
    EXPECT_TRUE(Input::PointerPressed());
}

TEST_F(SdkTest, EveryAdAnswersExactlyOnce) {
    using enum ScriptedSdk::Ads;
    // For each state of the ads: whether the interstitial answers only later, and whether the
    // rewarded ad pays out.
    for (const auto& [ads, interstitialWaits, rewards] : {std::tuple(Local, false, true),
                                                          {Slow, true, true},
                                                          {Failing, true, false},
                                                          {Absent, false, false}}) {
        sdk.SetAds(ads);
        int continued = 0;
        sdk.ShowInterstitial("TryAgain", [&] { ++continued; });
        // Without a wait the answer comes within the call itself.
        EXPECT_EQ(continued, interstitialWaits ? 0 : 1);
        RunSeconds(2);
        std::vector<bool> results;
        sdk.ShowRewarded("VIP", [&](bool rewarded) { results.push_back(rewarded); });
        RunSeconds(2);
        // Read again only after the rewarded ad, so a late second answer would be caught.
        EXPECT_EQ(continued, 1);
        EXPECT_THAT(results, ElementsAre(rewards));
    }
}

TEST_F(SdkTest, RequestsAreRecordedOneALine) {
    sdk.Setup();
    sdk.MissionStarted(3, {{"missionType", "VIP"}});
    sdk.LogEvent({.name = "popup", .params = {{"id", 2}, {"shown", true}}});
    // Has no callback and no parameters; the record still carries an empty params object.
    sdk.ShowInterstitial("LevelEndInter", {});
    EXPECT_EQ(Files::Read(dataFolder.path / "sdk.jsonl"),
              R"({"call":"missionStarted","mission":3,"params":{"missionType":"VIP"}}
{"call":"event","name":"popup","params":{"id":2,"shown":true}}
{"call":"interstitial","name":"LevelEndInter","params":{}}
)");
}

TEST_F(SdkTest, TheRateUsCardTakesOneAnswerAndFreesThePopupManager) {
    int laters = 0;
    sdk.PopupShown("rateus");
    const Ref<RateUsCanvas> card = Node::Create("Card")->Add<RateUsCanvas>();
    card->Init({.later = [&] { ++laters; }, .close = [&] { sdk.PopupClosed("rateus"); }}, std::nullopt);
    EXPECT_FALSE(sdk.MayShowPopup("RateUs"));
    card->OnLater();
    // Two taps before a frame runs: the second must not answer again.
    card->OnLater();
    RunFrames();
    EXPECT_EQ(laters, 1);
    // Nothing else here calls PopupClosed(), so the card itself must have called close after the
    // answer.
    EXPECT_TRUE(sdk.MayShowPopup("RateUs"));
}

}  // namespace
}  // namespace bauble
