/*
 * Starts the game's opening scenes as a player would meet them and checks what is on screen, what
 * sounds and what is stored. Two tests let the loading and launcher scenes lead on to the main
 * scene by themselves. The last one builds a still life and a window over the bench from the kits,
 * photographs them and presses the button.
 */
#include "content/kit/widgets.h"
#include "content/stage/stage.h"
#include "platform/audio/audio.h"
#include "platform/storage/prefs.h"
#include "shell/sound/sound_manager.h"
#include "shell/startup/loading.h"
#include "shell/windows/ui_canvas_window.h"
#include "support/game_test.h"
#include "support/pictures.h"
#include "support/pointer.h"

namespace bauble {
namespace {

using namespace kit;
class StartScenesTest : public PointerTest {
protected:
    StartScenesTest() { QuietLevels(); }
};

TEST_F(StartScenesTest, TheLoadingScreenFillsItsBarAndGivesWayToTheWorkbench) {
    StartPictures();
    Scenes::Load("Scenes/Loading");
    RunSeconds(0.3f);
    // At 0.3 seconds the bar stands at 0.6; at a steady pace it would be full after half a second,
    // inside the further second allowed below.
    EXPECT_NEAR(Scenes::Find<Loading>()->progImg->fillAmount, 0.6f, 0.05f);
    const Asset<Texture> loading = TakePicture("loading");

    ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "Scenes/Main"; }, 1));
    EXPECT_EQ(Prefs::GetInt("v0.1.9clear"), 1);
    const Asset<Texture> bench = TakePicture("workbench");
    // A pixel near the corner must change, which shows that the loading picture no longer covers
    // the screen.
    EXPECT_GT(ColorDistance(loading->GetPixel(20, 20), bench->GetPixel(20, 20)), 0.05f);
}

TEST_F(StartScenesTest, ReloadingMainKeepsOneSoundFacadeAndTheMusic) {
    Scenes::Load("Scenes/Launcher");
    ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "Scenes/Main"; }, 1));
    // This second load of the scene is where another SoundManager or another music loop would turn
    // up. Both checks below ask for exactly one.
    Scenes::Load("Main");
    RunFrames(2);
    EXPECT_THAT(Scenes::FindAll<SoundManager>(), testing::SizeIs(1));
    EXPECT_THAT(Audio::SoundingLoops(), testing::ElementsAre("bgm"));
}

// The picture that this saves is the measure of the game's look.
TEST_F(StartScenesTest, TheKitsMakeAStillLifeWithAWindowThatCanBePressed) {
    StartPictures();
    Scenes::Load("Main");
    RunFrames();

    // Ends::Closed also rounds the corner where the outline meets itself. The first point is then
    // repeated, so that the turned band has all its sides.
    Outline band = RoundCorners(
        {{0.031f, -0.0075f}, {0.037f, -0.0075f}, {0.037f, 0.0075f}, {0.031f, 0.0075f}}, 0.003f, Ends::Closed);
    band.push_back(band.front());
    // Starts on the axis, which closes the bottom, and ends 0.009 away from it, which leaves the
    // mouth open.
    const Outline bottle = RoundCorners({{0, 0},
                                         {0.036f, 0},
                                         {0.036f, 0.11f},
                                         {0.013f, 0.145f},
                                         {0.013f, 0.185f},
                                         {0.017f, 0.186f},
                                         {0.017f, 0.197f},
                                         {0.009f, 0.197f}},
                                        0.016f);
    // Raised by the band's outer radius, 0.037, so that the ring stands on the bench.
    AddPart(nullptr, "Ring", Lathe(band, 64), Metal(GOLD_METAL),
            {{0, stage::BENCH_TOP + 0.037f, 0.078f}, {90, 50, 0}});
    AddPart(nullptr, "Gem", BrilliantCut(0.034f), Gem(BERRY),
            {{-0.01f, stage::BENCH_TOP + 0.023f, -0.072f}, {0, 25, 41}});
    AddPart(nullptr, "Bottle", Lathe(bottle, 48), Glass(SKY), {{0.09f, stage::BENCH_TOP + 0.001f, 0}});

    Ref<Node> window = AddRect(UICanvasWindow::Instance()->content->node, "Window")->node;
    AddLabel(window, "Title", Top({0, -120}, {700, 140}), "DAY 1", TITLE);
    AddFillBar(window, "Progress", Top({0, -250}, {560, 60}))->fillAmount = 0.6f;
    AddIconButton(window, "Settings", At({0, 1}, {110, -120}, ROUND_BUTTON_SIZE), "ui/gear");
    Ref<Node> card = AddCard(window, "Card", Bottom({0, 250}, {920, 380}))->node;
    AddLabel(card, "Text", Top({0, -85}, {800, 90}), "Turn <color=#FF5C9D>junk</color> into jewels!",
             HEADING);
    Ref<Button> done = AddButton(card, "Done", Bottom({0, 135}, BUTTON_SIZE), "DONE");
    int clicks = 0;
    // The handler holds a reference to clicks, so clicks must live as long as the button can be
    // pressed.
    done->onClick.Add(window, [&] { ++clicks; });
    // Lets the new window be laid out before its picture is taken and its places on screen are
    // read.
    RunFrames();

    const Asset<Texture> picture = TakePicture("still_life");
    // A bare patch of the card, beside the button and below the text, so the pixel shows the
    // card's own cream.
    const Vec2 onCard = UiRect::Of(card)->LocalToScreen({-400, -60});
    EXPECT_LT(ColorDistance(picture->GetPixel(int(onCard.x), int(onCard.y)), CREAM), 0.05f);
    Tap(done->node);
    // Exactly one: a tap that is missed or counted twice fails.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace bauble
