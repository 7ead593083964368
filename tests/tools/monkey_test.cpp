#include "playthrough/monkey.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using MonkeyTest = GameTest;

// A button over the whole screen counts what the monkey's touches reach, while an ad covers it and after.
TEST_F(MonkeyTest, NeverPressesThroughAnAdAndPressesOnceItEnds) {
    Ref<UiRect> screen = UiRect::Create("Screen");
    screen->node->Add<Canvas>();
    Ref<UiRect> area = UiRect::Create("Everything", screen->node);
    area->SetAnchors({0, 0}, {1, 1});
    area->node->Add<Graphic>();
    int clicks = 0;
    area->node->Add<Button>()->onClick.Add(area->node, [&] { ++clicks; });
    sdk.SetAds(ScriptedSdk::Ads::Slow);
    RunFrames();

    std::optional<int> clicksDuringAd;
    Sdk::Get().ShowRewarded("Test", [&](bool) { clicksDuringAd = clicks; });
    Finger finger([this] { RunFrames(); }, frameSeconds);
    playthrough::Monkey(finger, 7).Play(300, Screen::Size());

    ASSERT_TRUE(clicksDuringAd) << "the ad did not end";
    EXPECT_EQ(*clicksDuringAd, 0);
    EXPECT_GT(clicks, 0);
    EXPECT_FALSE(Input::PointerHeld());
}

}  // namespace
}  // namespace bauble
