/*
 * Drives the main window and the windows opened from it as a player would, with taps and elapsed
 * time, and checks both what is on screen and what is stored in Prefs. OpenHud loads a level and
 * then the main window into hud, which the tests use from there on. Stored settings have to be
 * written before that call. Some steps also take pictures in several screen shapes.
 */
#include "content/shell/sound.h"
#include "platform/input/haptics.h"
#include "progression/hud/fail_window.h"
#include "progression/hud/main_window.h"
#include "progression/hud/set_window.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

class HudTest : public ProgressionTest {
protected:
    HudTest() {
        SoundFacade();
        RunFrames();
    }

    // May be called more than once in a test: each call loads the level again and points hud at
    // the newly loaded window.
    void OpenHud(int level = 0) {
        LoadMain(level);
        hud = UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        RunFrames();
    }

    Ref<MainWindow> hud;
};

TEST_F(HudTest, ASwitchSavedAsOffComesOnWithItsFirstTap) {
    Prefs::SetInt("IsHaptics", 0);
    OpenHud();
    Tap(hud->node->Find("Gear"));
    RunSeconds(0.5f);
    const Ref<SetWindow> settings = Scenes::Find<SetWindow>();
    EXPECT_TRUE(settings->haptics->node->Find("Off")->IsActive());
    // From a tall phone to a tablet shape: height over width is about 2.33, 1.78 and 1.33.
    for (auto [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        StartPictures(width, height);
        TakePicture(fmt::format("settings_{}x{}", width, height));
    }

    Tap(settings->haptics->node);
    Tap(settings->music->node);
    EXPECT_EQ(Prefs::GetInt("IsHaptics"), 1);
    EXPECT_TRUE(Haptics::IsEnabled());
    // The default of 1 means this passes only if the tap stored a 0.
    EXPECT_EQ(Prefs::GetInt("IsBGM", 1), 0);
    // The effects switch was not tapped, so neither opening the settings nor using the other
    // switches may write its key.
    EXPECT_FALSE(Prefs::HasKey("IsSFX"));
    Tap(settings->node->Find("Card/Close"));
    EXPECT_FALSE(settings->node->IsActive());
}

TEST_F(HudTest, ARatingIsAskedForOnceOnTheThirdDay) {
    const auto requests = [&] { return std::ranges::count(logLines, "QZPRateUs::Popup"); };
    OpenHud(1);
    EXPECT_EQ(requests(), 0);
    // Level 2 is the third level counting from 0. It is opened twice to show that the stored
    // RATE_US flag holds back a second request.
    OpenHud(2);
    OpenHud(2);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(Prefs::GetInt("RATE_US"), 1);
}

TEST_F(HudTest, PraiseGoesHomeEvenWhenRepeatedAndNeverUsesTheLastPicture) {
    OpenHud();
    // Read before the first praise, while the picture is still at rest. The other pictures are
    // held to the same spot at the end.
    const Vec2 home = hud->wowImages[0]->GetRect()->AnchoredPosition();
    // Calls come 0.3 seconds apart, so a repeat may arrive while an earlier praise is still
    // moving. The last picture is checked after each of the twenty.
    for (int i = 0; i < 20; ++i) {
        hud->ShowWow();
        RunSeconds(0.3f);
        EXPECT_FALSE(hud->wowImages.back()->node->IsActive());
    }
    RunSeconds(1);
    for (Ref<Image> picture : hud->wowImages) {
        EXPECT_FALSE(picture->node->IsActive());
        EXPECT_THAT(picture->GetRect()->AnchoredPosition(), IsNear(home, 0.01f));
    }
}

TEST_F(HudTest, HintsLetTouchesThroughAndAFailWindowAnswersItsButton) {
    StartPictures();
    OpenHud();
    hud->progressBar->SetProgressMaxValue(4);
    hud->progressBar->SetProgress(1);
    hud->ShowTips("TAP TO CUT\nAT RIGHT TIME");
    hud->ShowSlideGesture(true, "SWIPE TO SPRAY");
    RunSeconds(0.2f);
    for (auto [width, height] : {std::pair{540, 1260}, {540, 960}, {720, 960}}) {
        StartPictures(width, height);
        TakePicture(fmt::format("hud_{}x{}", width, height));
    }
    // Returns to the default picture size after the three shapes, before screen positions are
    // worked out.
    StartPictures();
    // A hint lies over the play area, so a touch at its origin must not count as a touch on the
    // UI, or the cut or swipe it asks for would be blocked.
    for (Ref<Node> hint : {hud->tips()->node, hud->slideGesture}) {
        EXPECT_FALSE(UIUtils::IsPointerOverUIObject(UiRect::Of(hint)->LocalToScreen({})));
    }
    hud->HideTips();
    hud->ShowSlideGesture(false, "");
    hud->ShowWow();
    RunSeconds(0.5f);
    TakePicture("praise");

    for (const char* key : {"UI_CutFailWindow", "UI_GrindFailWindow"}) {
        const Ref<FailWindow> window = hud->LoadWindow<FailWindow>(key);
        // A fresh flag for each window, so the first window's tap cannot pass for the second's.
        const Flag replayed;
        window->SetReplayButtonAction(replayed.Setter());
        RunSeconds(0.5f);
        TakePicture(key);
        Tap(window->node->Find("Card/Replay"));
        EXPECT_TRUE(replayed.IsSet());
        // Removed before the next key is loaded, so the two fail windows do not stand over each
        // other.
        window->Destroy();
    }
}

}  // namespace
}  // namespace bauble
