/*
 * Checks that panels keep clear of notches, rounded corners and the banner while backgrounds still
 * reach the screen's edges. Insets are given in pixels and turned into anchors, which are
 * fractions of the screen, so most expected values are an inset divided by the width or height.
 * SafeAreaTest builds a small canvas that stays asleep until Wake, and NotchAndBannerTest loads
 * the real main scene at several screen shapes. The simulated device, the last banner height and
 * the first banner controller are static and outlive a single object.
 */
#include "content/shell/sound.h"
#include "platform/device/device.h"
#include "platform/render/screen.h"
#include "progression/hud/fail_window.h"
#include "progression/hud/main_window.h"
#include "shell/safe_area/banner_area.h"
#include "shell/safe_area/safe_area_fitter.h"
#include "shell/windows/ui_canvas_window.h"
#include "shell/windows/ui_manager.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

// A canvas of pixels, so that fractions of it are fractions of the screen.
class SafeAreaTest : public GameTest {
protected:
    SafeAreaTest() {
        Screen::SetSize(1000, 2000);
        screen = UiRect::Create("Screen");
        screen->node->Add<Canvas>();
        // Kept inactive so that a test can set insets and modes first; a fitter that refreshes on
        // start would otherwise have read the old ones.
        screen->node->SetActive(false);
        panel = UiRect::Create("Panel", screen->node);
        panel->Stretch();
        fitter = panel->node->Add<SafeAreaFitter>();
        background = UiRect::Create("Background", panel->node);
        background->Stretch();
    }

    void Wake() {
        screen->node->SetActive(true);
        RunFrames();
    }

    Ref<UiRect> screen;
    Ref<UiRect> panel;
    Ref<SafeAreaFitter> fitter;
    Ref<UiRect> background;
};

TEST_F(SafeAreaTest, AFullScreenLeavesThePanelWhole) {
    Wake();
    EXPECT_TRUE(fitter->AlreadyRefreshed());
    EXPECT_EQ(panel->AnchorMin(), Vec2(0));
    EXPECT_EQ(panel->AnchorMax(), Vec2(1));
    EXPECT_FALSE(SafeAreaBinding::IsSafeAreaInserts());
}

TEST_F(SafeAreaTest, TheFitFollowsTheChosenEdgesAtTheChosenMoments) {
    // The first pair is left and bottom, the second right and top.
    Device::SetSafeInsets({0, 100}, {50, 200});
    fitter->_fitMode = SafeAreaFitter::Top | SafeAreaFitter::Right;
    Wake();
    EXPECT_TRUE(SafeAreaBinding::IsSafeAreaInserts());
    EXPECT_THAT(panel->AnchorMin(), IsNear(Vec2(0, 0), 1e-6f));
    // 1 - 50 / 1000 = 0.95 and 1 - 200 / 2000 = 0.9. The bottom inset of 100 has no effect because
    // that edge is not chosen.
    EXPECT_THAT(panel->AnchorMax(), IsNear(Vec2(0.95f, 0.9f), 1e-6f));

    // Fitted once on start, it no longer follows.
    Device::SetSafeInsets({}, {});
    RunFrames(2);
    EXPECT_THAT(panel->AnchorMax(), IsNear(Vec2(0.95f, 0.9f), 1e-6f));
    // Asking again for the same moment does nothing once the fitter has refreshed.
    fitter->Refresh(SafeAreaFitter::OnStart);
    EXPECT_THAT(panel->AnchorMax(), IsNear(Vec2(0.95f, 0.9f), 1e-6f));

    // A continuous one does, on every edge.
    fitter->_refreshMode = SafeAreaFitter::RefreshMode::OnUpdateContinuously;
    fitter->_fitMode = SafeAreaFitter::FIT_MODE_ALL;
    EXPECT_FALSE(fitter->ShouldRefresh(SafeAreaFitter::OnStart));
    Device::SetSafeInsets({0, 100}, {0, 0});
    RunFrames();
    // 100 / 2000 = 0.05, now that the bottom edge is included.
    EXPECT_THAT(panel->AnchorMin(), IsNear(Vec2(0, 0.05f), 1e-6f));
    EXPECT_THAT(panel->AnchorMax(), IsNear(Vec2(1, 1), 1e-6f));
}

TEST_F(SafeAreaTest, ABackgroundReachesBackToTheScreensEdges) {
    Device::SetSafeInsets({40, 100}, {60, 200});
    background->node->Add<SafeAreaChildAntiFitter>()->_antiFitMode =
        SafeAreaFitter::Left | SafeAreaFitter::Top | SafeAreaFitter::Bottom;
    Wake();
    RunFrames();
    // The panel itself stays inside the insets; only its child reaches out of it.
    EXPECT_THAT(panel->ScreenRect().min, IsNear(Vec2(40, 100), 0.01f));
    EXPECT_THAT(background->ScreenRect().min, IsNear(Vec2(0, 0), 0.01f));
    // Its right edge was left to the safe area.
    EXPECT_THAT(background->ScreenRect().max, IsNear(Vec2(940, 2000), 0.01f));
}

TEST_F(SafeAreaTest, TheBannersFitterFollowsATurnOfTheDevice) {
    const Ref<BannerSafeArea> fitted =
        UiRect::Create("Banner safe area", screen->node)->node->Add<BannerSafeArea>();
    Wake();
    // Counts the log lines, one for each time the area is applied.
    const auto applied = [&] {
        return std::ranges::count_if(
            logLines, [](const std::string& line) { return line.starts_with("New safe area"); });
    };
    EXPECT_EQ(applied(), 1);
    Screen::SetSize(2000, 1000);
    // Size and insets change before the next frame, so the turn is seen as one change. Three
    // frames add one line, since an unchanged area is not applied again.
    Device::SetSafeInsets({100, 0}, {100, 0});
    RunFrames(3);
    EXPECT_EQ(applied(), 2);
    EXPECT_THAT(fitted->Panel->AnchorMin(), IsNear(Vec2(0.05f, 0), 1e-6f));
    EXPECT_THAT(logLines,
                testing::Contains("New safe area applied to Banner safe area: x=100, y=0, w=1800, h=1000 on "
                                  "full extents w=2000, h=1000"));

    BannerSafeArea::Sim = BannerSafeArea::SimDevice::iPhoneX;
    EXPECT_THAT(BannerSafeArea::GetSafeArea().min, IsNear(Vec2(108.374388f, 56), 1e-3f));
    // Upright, the pretended notch is at the top and the home bar at the bottom.
    Screen::SetSize(1000, 2000);
    // The long side is 2000 pixels in both positions, so the notch takes the same 108.37 pixels,
    // now from the top: 2000 - 1891.63.
    EXPECT_THAT(BannerSafeArea::GetSafeArea().min, IsNear(Vec2(0, 83.74384f), 1e-3f));
    EXPECT_THAT(BannerSafeArea::GetSafeArea().max, IsNear(Vec2(1000, 1891.6256f), 1e-2f));
    // Sim is static and would otherwise carry over into later tests.
    BannerSafeArea::Sim = BannerSafeArea::SimDevice::None;
}

TEST_F(SafeAreaTest, TheStripBehindTheBannerFollowsItsHeight) {
    const Ref<Node> strip = UiRect::Create("Strip", screen->node)->node;
    strip->SetActive(false);
    screen->node->Add<BannerBackgroundController>()->backgroundImage = strip;
    Wake();
    const Ref<UiRect> rect = UiRect::Of(strip);
    // Each case is a banner height with the strip's expected height in x and its position in y.
    // The strip is 20 taller than the banner and centred at half the banner's height, so 100 gives
    // 120 and 50 and the strip ends 10 above the banner. Without a banner both are 0, not 20.
    const std::pair<int, Vec2> cases[] = {{100, {120, 50}}, {0, {0, 0}}, {50, {70, 25}}};
    for (auto [height, expected] : cases) {
        sdk.BannerStatusChanged().Raise(height);
        EXPECT_EQ(rect->Size().y, expected.x) << height;
        EXPECT_EQ(rect->AnchoredPosition().y, expected.y) << height;
    }
    EXPECT_TRUE(strip->IsActive());

    // One in a later scene gives way to the first, which keeps the last height.
    const Ref<Node> later = Node::Create("Later");
    // Inactive until its picture is set, so that the second controller wakes complete and meets
    // the first one already in place.
    later->SetActive(false);
    later->Add<BannerBackgroundController>()->backgroundImage = UiRect::Create("Other", later)->node;
    later->SetActive(true);
    RunFrames();
    EXPECT_FALSE(later);
    EXPECT_EQ(BannerBackgroundController::backgroundLastHeight, 50);
    EXPECT_EQ(BannerBackgroundController::Instance->backgroundImage, strip);
}

// "Main" on a phone with a notch at the top, a rounded bottom and a banner.
class NotchAndBannerTest : public ProgressionTest, public testing::WithParamInterface<Vec2> {
protected:
    // The notch and the chin are fractions of the screen's height, while the banner is in pixels.
    static constexpr float NOTCH = 0.045f;
    static constexpr float CHIN = 0.02f;
    static constexpr int BANNER = 84;

    NotchAndBannerTest() {
        const Vec2 size = GetParam();
        StartPictures(static_cast<int>(size.x), static_cast<int>(size.y));
        Device::SetSafeInsets({0, std::round(CHIN * size.y)}, {0, std::round(NOTCH * size.y)});
        // Set before the scene loads, so that the banner has its height when the scene asks for
        // it.
        sdk.bannerHeight = BANNER;
        SoundFacade();
        Scenes::Load("Scenes/Loading");
        // Waits for both conditions, as the main scene can be active while the loading scene is
        // still there. Fatal assertions cannot be used in a constructor, hence EXPECT.
        EXPECT_TRUE(
            RunUntil([] { return Scenes::Active() == "Scenes/Main" && !Scenes::IsLoaded("Loading"); }));
        RunFrames();
    }

    std::string name(std::string_view what) const {
        // For example safe_area_hud_540x1260, so the pictures of different screens do not
        // overwrite each other.
        return fmt::format("safe_area_{}_{}x{}", what, GetParam().x, GetParam().y);
    }
};

TEST_P(NotchAndBannerTest, WindowsStayClearOfBothWhileBackgroundsReachTheEdges) {
    const Ref<UiRect> content = UICanvasWindow::Instance()->content;
    const Rect safe = Device::SafeArea();
    EXPECT_NEAR(content->ScreenRect().max.y, safe.max.y, 1);
    // The bottom inset is 25 pixels at most on these screens, so the banner's 84 decide. The 1
    // allows for rounding.
    EXPECT_GE(content->ScreenRect().min.y, std::max<float>(safe.min.y, BANNER) - 1);
    const Ref<Node> strip = BannerBackgroundController::Instance->backgroundImage;
    EXPECT_TRUE(strip->IsActive());
    // The strip overlaps the banner's upper edge by 10 pixels, which gives 94.
    EXPECT_NEAR(UiRect::Of(strip)->ScreenRect().max.y, BANNER + 10, 1);

    const Ref<MainWindow> hud = UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    hud->SetLevelText("DAY 3");
    hud->ShowTips("Drag the saw across the nut");
    hud->ShowSlideGesture(true, "Slide to grind");
    RunSeconds(1);
    for (Ref<Text> text : hud->node->GetAllInChildren<Text>()) {
        const Rect box = text->GetRect()->ScreenRect();
        // Checked for each text, with its path in the message, so one run names every label out of
        // place.
        EXPECT_LE(box.max.y, safe.max.y + 1) << text->node->Path();
        EXPECT_GE(box.min.y, BANNER - 1) << text->node->Path();
    }
    TakePicture(name("hud"));

    const Ref<FailWindow> fail = hud->LoadWindow<FailWindow>("UI_CutFailWindow");
    RunSeconds(1);
    const Ref<Node> shade = fail->node->Find("Shade");
    // The shade lies inside a window that is kept clear, yet must cover the screen from edge to
    // edge.
    EXPECT_LE(UiRect::Of(shade)->ScreenRect().min.y, 0);
    EXPECT_GE(UiRect::Of(shade)->ScreenRect().max.y, Screen::Height());
    TakePicture(name("fail"));
}

INSTANTIATE_TEST_SUITE_P(Screens, NotchAndBannerTest,
                         testing::Values(Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)),
                         [](const testing::TestParamInfo<Vec2>& size) {
                             // Test names may hold only letters, digits and underscores; the sizes
                             // are whole numbers, so no decimal point gets in.
                             return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
}  // namespace bauble
