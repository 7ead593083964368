// The spray step played by pointer on the finished ring, with the level's HUD.
#include "steps/spray/spray_color_step.h"

#include <functional>

#include "content/shell/sound.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "shell/windows/ui_manager.h"
#include "support/ending_level.h"
#include "support/hud_clearance.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

constexpr int PAINTS = 22;

class SprayColorStepTest : public ProgressionTest {
protected:
    SprayColorStepTest() {
        StartPictures();
        SoundFacade();
        RunFrames();
        // The first day has no customer in view; every paint is unlocked, as later on.
        LoadMain(0);
        for (int id = 0; id < PAINTS; ++id) State().GetGameItem(GameItemType::Spray, id)->IsUnlocked = true;
        hud = UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        Begin();
    }

    // The step begun afresh on a tall, a common and a wide screen, each checked in turn.
    void OnEveryShape(const std::function<void(Vec2, const Ref<SprayWindow>&)>& check) {
        for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)}) {
            SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
            StartPictures(int(size.x), int(size.y));
            Begin();
            check(size, step->Window());
        }
    }

    // A fresh ring and step, with the step's window showing.
    void Begin() {
        if (step) {
            step->Window()->node->Destroy();
            step->node->Destroy();
            ring->Destroy();
            RunFrames();
        }
        ring = FinishedRing();
        // As the grind leaves it: the bore along the workpiece's x.
        ring->Get<NutObjective>()->Model()->SetLocalEulerAngles({0, 90, 0});
        step = Instantiate(Assets::LoadTemplate("SprayColorStep"))->Get<SprayColorStep>();
        step->node->SetActive(true);
        step->SetTarget(ring);
        routine = step->StartRoutine(step->StartStep());
        EXPECT_TRUE(
            RunUntil([&] { return step->Window() && step->Window()->doneButton->node->IsShown(); }, 3));
        RunSeconds(1);
    }

    Ref<ScrollMenuItem> Entry(int id) const {
        for (Ref<ScrollMenuItem> item : step->Window()->sprayMenu->menuItemList) {
            if (item->MenuItemData().Id == id) return item;
        }
        return nullptr;
    }

    // Round and round the ring's band, as a player sprays, calling `watch` at each move.
    void Spray(
        float seconds, const std::function<void()>& watch = [] {}) {
        const Ref<Camera> camera = Camera::Main();
        const Vec2 centre = Vec2(camera->WorldToScreenPoint(ring->Position()));
        const float band =
            std::abs(camera->WorldToScreenPoint(ring->Position() + Vec3(0, 0.034f, 0)).y - centre.y);
        Press(centre + Vec2(band, 0));
        constexpr int STEPS = 48;
        for (int i = 1; i <= STEPS; ++i) {
            const float angle = 4 * PI * static_cast<float>(i) / STEPS;
            MoveTo(centre + band * Vec2(std::cos(angle), std::sin(angle)), seconds / STEPS);
            watch();
        }
        Release();
        step->Counter()->UpdateNow();
    }

    // How much of the mask lets glitter through, from 0 to 1.
    float GlitterShare() const {
        const std::vector<Color> mask = step->GlitterMask()->GetPixels();
        const auto through = std::ranges::count_if(mask, [](const Color& c) { return c.b > 0.5f; });
        return static_cast<float>(through) / static_cast<float>(mask.size());
    }

    Ref<MainWindow> hud;
    Ref<Node> ring;
    Ref<SprayColorStep> step;
    RoutineHandle routine;
};

TEST_F(SprayColorStepTest, SprayingColoursTheRingUnderTheFingerAndClearWipesIt) {
    TakePicture("spray_start");
    EXPECT_EQ(step->Counter()->Count(), 0);
    Spray(3);
    TakePicture("spray_painted");
    EXPECT_GT(step->Counter()->Ratio(), 0.05f);
    // The paint is the chosen one, where it lies: the default, the newest paint, first in the menu.
    const Color chosen = step->spray->SprayData()->mainColor;
    const std::vector<Color> colors = step->ColorTexture()->Current()->GetPixels();
    const auto painted = std::ranges::count_if(
        colors, [&](const Color& c) { return c.a > 0.5f && ColorDistance(c.WithAlpha(1), chosen) < 0.05f; });
    EXPECT_GT(painted, 0);

    Tap(step->Window()->node->Find("Clear"));
    step->Counter()->UpdateNow();
    EXPECT_EQ(step->Counter()->Count(), 0);
    EXPECT_TRUE(routine.IsRunning());
}

// Turning, the ring shows the camera its band, where the paint lands, beside its face: its bore lies neither
// along the view nor across it.
TEST_F(SprayColorStepTest, TheRingShowsItsBandAsItTurns) {
    const Ref<Node> model = ring->Get<NutObjective>()->Model();
    for (int i = 0; i < 3; ++i) {
        // The nut ring's bore runs along its mesh's z.
        const Vec3 bore = glm::normalize(model->Rotation() * Vec3(0, 0, 1));
        const float away = glm::degrees(std::acos(std::abs(glm::dot(bore, Camera::Main()->node->Forward()))));
        EXPECT_GT(away, 20) << i;
        EXPECT_LT(away, 60) << i;
        RunSeconds(0.7f);
    }
}

// At rest, round the ring and dragged down as far as the finger goes, on a tall, a common and a wide screen,
// the can never comes over the paint menu, its title, Clear or Done.
TEST_F(SprayColorStepTest, TheCanStaysClearOfTheMenuAndItsButtonsOnEveryShape) {
    OnEveryShape([&](Vec2 size, const Ref<SprayWindow>& window) {
        std::vector<Ref<Node>> controls{window->sprayMenu->node, window->doneButton->node,
                                        window->node->Find("Clear")};
        if (window->sprayMenu->titleContainer) controls.emplace_back(window->sprayMenu->titleContainer);
        std::string covered = CoveredByTool(*hud, step->spray->node, controls);
        EXPECT_EQ(covered, "") << "at rest";
        Spray(1.5f, [&] {
            if (covered.empty()) covered = CoveredByTool(*hud, step->spray->node, controls);
        });
        EXPECT_EQ(covered, "") << "round the ring";
        TakePicture(fmt::format("spray_clear_{}x{}", size.x, size.y));
        // Straight down from the ring to the bottom of the screen: the can stops above the controls.
        const Vec2 ringOnScreen(Camera::Main()->WorldToScreenPoint(ring->Position()));
        Press(ringOnScreen);
        MoveTo({ringOnScreen.x, 2}, 0.5f);
        RunFrames(2);
        covered = CoveredByTool(*hud, step->spray->node, controls);
        Release();
        EXPECT_EQ(covered, "") << "dragged down";
        EXPECT_GT(step->Counter()->Ratio(), 0.02f) << "the ring was painted";
    });
}

// Done sits above the paint menu's title, not on it, on a tall, a common and a wide screen.
TEST_F(SprayColorStepTest, DoneStandsClearOfTheMenusTitleOnEveryShape) {
    OnEveryShape([&](Vec2, const Ref<SprayWindow>& window) {
        ASSERT_TRUE(window->sprayMenu->titleContainer && window->sprayMenu->titleContainer->IsActive());
        const Rect title = window->sprayMenu->titleContainer->Get<UiRect>()->ScreenRect();
        const Rect done = window->doneButton->node->Get<UiRect>()->ScreenRect();
        EXPECT_GT(done.min.y, title.max.y) << "Done's foot against the title's top";
    });
}

TEST_F(SprayColorStepTest, GlitterShowsOnlyWhereGlitteryPaintLies) {
    // The menu's first three: the newest paints, glittery violet, glowing red and glittery gold.
    const std::vector<Ref<ScrollMenuItem>>& entries = step->Window()->sprayMenu->menuItemList;
    const auto isGlittery = [&](int entry) {
        return step->sprayConfig->GetItemById(entries.at(entry)->MenuItemData().Id)->paintParam1.z > 0;
    };
    ASSERT_TRUE(isGlittery(0));
    ASSERT_FALSE(isGlittery(1));

    Tap(entries[1]->node);
    Spray(2);
    RunSeconds(0.3f);
    EXPECT_EQ(GlitterShare(), 0) << "glowing paint";
    EXPECT_EQ(step->spray->sprayMeshRenderer->materials[1]->GetFloat("_ToggleSwitch"), 1);

    Tap(entries[0]->node);
    Spray(2);
    RunSeconds(0.3f);
    EXPECT_GT(GlitterShare(), 0.01f);
    EXPECT_TRUE(step->goldParticle->node->IsActive());
    EXPECT_EQ(step->spray->sprayMeshRenderer->materials[1]->GetFloat("_ToggleSwitch"), 0);
    TakePicture("spray_glitter");
}

TEST_F(SprayColorStepTest, EveryThirdPickComesBehindAnInterstitialAndMarksThePaintSeen) {
    EXPECT_TRUE(State().GetGameItem(GameItemType::Spray, step->spray->SprayData()->Id)->IsNew)
        << "the automatic pick";
    // Three entries in view, tapped in turn twice over.
    const std::vector<Ref<ScrollMenuItem>>& entries = step->Window()->sprayMenu->menuItemList;
    for (int i = 0; i < 6; ++i) {
        Tap(entries.at(1 + i % 3)->node);
        RunFrames(2);
        EXPECT_EQ(sdk.CallsOf("interstitial").size(), i < 2 ? 0u : i < 5 ? 1u : 2u) << "tap " << i + 1;
    }
    EXPECT_EQ(step->ColorButtonClickCount(), 7);
    EXPECT_FALSE(State().GetGameItem(GameItemType::Spray, entries[2]->MenuItemData().Id)->IsNew);
    EXPECT_EQ(step->spray->SprayData()->Id, entries[3]->MenuItemData().Id);
}

TEST_F(SprayColorStepTest, DoneEndsTheStepAndLeavesThePaintOnTheRing) {
    Spray(1.5f);
    Tap(step->Window()->doneButton->node);
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 2));
    EXPECT_FALSE(step->spray->node->IsActive());
    EXPECT_FALSE(ring->Get<SprayRotate>());
    const Asset<Texture> paint = step->ColorTexture()->Renderer()->materials[1]->GetTexture("_MainTex");
    const auto painted = [&] {
        const std::vector<Color> texels = paint->GetPixels();
        return std::ranges::count_if(texels, [](const Color& c) { return c.a > 0.5f; });
    };
    const auto before = painted();
    EXPECT_GT(before, 0);
    // The step's scene is put away, and the ring goes on to the show.
    step->node->SetActive(false);
    ring->SetParent(nullptr);
    RunFrames(2);
    EXPECT_EQ(step->ColorTexture()->Renderer()->materials[1]->GetTexture("_MainTex"), paint);
    EXPECT_EQ(painted(), before);
}

}  // namespace
}  // namespace bauble
