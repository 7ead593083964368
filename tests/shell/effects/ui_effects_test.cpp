/*
 * Exercises timed UI behaviour by running the clock to just before and just after a moment that
 * matters, and checking callbacks, scale and transparency on both sides of it. The exact durations
 * belong to the components, so changing one there can move it out of the window a test allows.
 * Elements are built under the fixture's canvas, except the white flash, which makes its own node.
 */
#include "content/kit/widgets.h"
#include "platform/base/time.h"
#include "platform/tweens/tween.h"
#include "platform/ui/image.h"
#include "shell/effects/long_press_or_click_event_trigger.h"
#include "shell/effects/popup_anim.h"
#include "shell/effects/splash_white.h"
#include "shell/effects/ui_title_anim.h"
#include "support/pointer.h"

namespace bauble {
namespace {

using testing::ElementsAre;

class UiEffectsTest : public PointerTest {
protected:
    Ref<Node> screen = kit::AddCanvas("Screen")->node;
};

TEST_F(UiEffectsTest, ALongPressFiresOnceAndSwallowsItsClickWhileAShortOneClicks) {
    Ref<Panel> key = kit::AddPanel(screen, "Key", kit::Middle({}, {300, 300}), WHITE);
    key->raycastTarget = true;
    const Ref<LongPressOrClickEventTrigger> trigger = key->node->Add<LongPressOrClickEventTrigger>();
    std::vector<std::string> calls;
    trigger->OnLongPress = [&] { calls.push_back("long"); };
    trigger->OnClick = [&] { calls.push_back("click"); };
    trigger->OnPointDown = [&] { calls.push_back("down"); };
    trigger->OnPointUp = [&] { calls.push_back("up"); };
    RunFrames();

    Press(key->node);
    // The threshold for a long press lies between the 0.5 s held below and this 1.5 s.
    RunSeconds(1.5f);
    Release();
    RunFrames();
    // No click follows the release, because the long press has already been told.
    EXPECT_THAT(calls, ElementsAre("down", "long", "up"));

    calls.clear();
    Press(key->node);
    RunSeconds(0.5f);
    Release();
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("down", "up", "click"));
}

TEST_F(UiEffectsTest, APopUpLetsTouchesThroughOnlyOnceItHasArrivedOrLeft) {
    Ref<Node> window = kit::AddRect(screen, "Window")->node;
    kit::AddRect(window, "UIRoot");
    kit::AddRect(window, "UnAnimRoot");
    const Ref<PopupAnim> popup = window->Add<PopupAnim>();
    std::vector<double> over;
    popup->ShowUis([&] { over.push_back(Time::Now()); });
    EXPECT_FALSE(popup->ScaleCanvas->blocksRaycasts);
    RunSeconds(0.3f);
    EXPECT_TRUE(over.empty());
    RunSeconds(0.1f);
    EXPECT_EQ(over.size(), 1u);
    // The show ends between 0.3 and 0.4 s, and by then both canvases take touches again.
    EXPECT_THAT(popup->ScaleCanvas->node->LocalScale(), IsNear(ONE, 1e-4f));
    EXPECT_TRUE(popup->ScaleCanvas->blocksRaycasts && popup->UnScaleCanvas->blocksRaycasts);

    popup->HideUI([&] { over.push_back(Time::Now()); });
    RunSeconds(0.25f);
    // Shrunk and faded in the fade's time, yet still waiting as long as a show.
    EXPECT_THAT(popup->ScaleCanvas->node->LocalScale(), IsNear(Vec3(0), 1e-4f));
    EXPECT_EQ(popup->UnScaleCanvas->alpha, 0);
    // Still the one entry from the show: the hide's own callback comes only after 0.25 s.
    EXPECT_EQ(over.size(), 1u);
    RunSeconds(0.15f);
    EXPECT_EQ(over.size(), 2u);
}

TEST_F(UiEffectsTest, TheWhiteFlashFadesInASecondAndIsGone) {
    const Ref<SplashWhite> flash = SplashWhite::Creat();
    // Stops the test here on failure, as the lines below go through the reference.
    ASSERT_TRUE(flash);
    bool done = false;
    flash->ShowSplashWhite([&] { done = true; });
    RunSeconds(0.5f);
    EXPECT_GT(flash->White->alpha, 0);
    EXPECT_LT(flash->White->alpha, 1);
    RunSeconds(0.6f);
    EXPECT_TRUE(done);
    // The reference turns false once the object it points to is destroyed, even though this
    // variable still holds it.
    EXPECT_FALSE(flash);
}

TEST_F(UiEffectsTest, ATitleDisabledMidwayStaysAsItWasWithNoTween) {
    Ref<Node> title = kit::AddRect(screen, "Title")->node;
    // Inactive while the component is added, so that the animation starts with the activation
    // below and the 0.15 s are counted from there.
    title->SetActive(false);
    title->Add<UITitleAnim>();
    title->SetActive(true);
    RunSeconds(0.15f);
    const Vec3 scale = title->LocalScale();
    EXPECT_GT(scale.x, 0);
    EXPECT_LT(scale.x, 1.2f);
    title->SetActive(false);
    RunSeconds(0.5f);
    EXPECT_EQ(title->LocalScale(), scale);
    EXPECT_FALSE(Tween::IsTweening(title));

    // Enabling it again plays the animation to its end, from whatever scale the interruption left.
    title->SetActive(true);
    RunSeconds(1.1f);
    EXPECT_THAT(title->LocalScale(), IsNear(ONE, 1e-4f));
    EXPECT_THAT(title->LocalEulerAngles(), IsNear(Vec3(0), 1e-3f));
}

}  // namespace
}  // namespace bauble
