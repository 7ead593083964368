#include "steps/cut/cut_step.h"

#include "content/shell/sound.h"
#include "content/workpieces/nuts.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/storage/prefs.h"
#include "progression/hud/fail_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/windows/ui_manager.h"
#include "steps/cut/fire_shoot.h"
#include "support/hud_clearance.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

// Every loop that a saw or its cut may start.
constexpr const char* LOOPS[] = {"hand_saw_cut_loop",  "hand_saw_lift",     "hand_saw_short_cut",
                                 "chainsaw_loop",      "chainsaw_cut_loop", "electronic_knife_loop",
                                 "laser_standby_loop", "laser_cut_loop",    "hand_cut"};

class CutStepTest : public ProgressionTest {
protected:
    CutStepTest() {
        SoundFacade();
        RunFrames();
    }

    // The step on the day's HUD, with a nut of that kind, as a controller runs it.
    void Begin(int level, const char* nutKey = workpieces::NUTS[0].key) {
        // The first day's "Main", which leads to no customer, playing the given level.
        LoadMain(0);
        LevelManager::Instance()->SetLevel(level);
        hud = UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        // The step points of a nut day, as its controller shows them, the cut under way.
        hud->progressBar->node->SetActive(true);
        hud->progressBar->SetProgressMaxValue(3);
        hud->progressBar->SetProgress(0);
        RunFrames();
        step = Instantiate(Assets::LoadTemplate("CutStep"))->Get<CutStep>();
        nut = Instantiate(Assets::LoadTemplate(nutKey));
        step->node->SetActive(true);
        step->SetTarget(nut);
        run = step->StartRoutine(step->StartStep());
        RunFrames();
    }

    Vec2 OnScreen(Vec3 world) const { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }

    // Waits for the slide and then until `when`, presses, and holds until the saw is through.
    void PlayCut(const std::function<bool(const Cuttable&)>& when) {
        const Ref<Cuttable> cuttable = step->cuttable;
        ASSERT_TRUE(RunUntil([&] { return cuttable->IsMoving() || cuttable->IsPerfect(); }, 5));
        ASSERT_TRUE(RunUntil([&] { return when(*cuttable); }, 6));
        Press(OnScreen(nut->Position()));
        // On the first day a press made as the blank slides the last of the way in is taken where it stops.
        ASSERT_TRUE(RunUntil([&] { return step->cutter->LastStatus() != CutterStatus::CutDown; }, 1))
            << "The press was not taken";
        ASSERT_TRUE(RunUntil([&] { return step->cutter->LastStatus() == CutterStatus::CutDown; }, 6))
            << "The held press did not cut";
        Release();
    }
    // With the mark under the blade.
    void PlayCut() {
        PlayCut([](const Cuttable& cuttable) {
            return std::abs(cuttable.GetDistance()) < cuttable.errorRange / 2;
        });
    }

    bool AnyLoopPlays() const {
        return std::ranges::any_of(
            LOOPS, [](const char* loop) { return SoundManager::Instance->IsPlayingSFX(loop); });
    }

    float NutLength() const {
        return step->cuttable->node->GetInChildren<NutObjective>()->GetMesh()->GetBounds().Size().z;
    }

    Ref<MainWindow> hud;
    Ref<CutStep> step;
    Ref<Node> nut;
    RoutineHandle run;
};

TEST_F(CutStepTest, BothCutsPerfectByPointerLeaveARingBlankAtEitherFrameRate) {
    StartPictures();
    for (const float fps : {20.f, 144.f}) {
        SCOPED_TRACE(fps);
        frameSeconds = 1 / fps;
        Begin(1);
        const Ref<Node> copy = step->ClonedTarget();
        const Asset<Mesh> copied = copy->GetInChildren<MeshRenderer>(Search::All)->mesh;
        const Bounds before = copied->GetBounds();
        if (fps == 20) TakePicture("cut_start");

        ASSERT_TRUE(RunUntil([&] { return step->cuttable->isMarchingAntsPerfect(); }, 5));
        if (fps == 20) TakePicture("cut_mark_under_blade");
        PlayCut();
        if (fps == 20) TakePicture("cut_first");
        ASSERT_TRUE(RunUntil([&] { return step->cuttable->IsMoving(); }, 5));
        if (fps == 20) TakePicture("cut_second_slide");
        PlayCut();
        if (fps == 20) TakePicture("cut_second");
        ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 5));
        if (fps == 20) TakePicture("cut_end");

        EXPECT_TRUE(step->IsPerfect());
        EXPECT_EQ(step->Score(), 1);
        // The two cuts at the marks leave the ring's width, centred on the axis.
        EXPECT_NEAR(NutLength(), 2 * workpieces::CUT_OFFSET, 0.004f);
        EXPECT_FALSE(copy->IsActive());
        EXPECT_EQ(copied->GetBounds().Size(), before.Size());
        EXPECT_FALSE(AnyLoopPlays());
        step->node->Destroy();
        RunFrames();
        EXPECT_FALSE(copy);
    }
}

TEST_F(CutStepTest, ATapTooEarlyOrTooLateFailsAtThatCutWithTheFailWindow) {
    struct Case {
        const char* name;
        std::function<bool(const Cuttable&)> when;
    };
    const std::vector<Case> cases{
        {"early", [](const Cuttable& c) { return c.GetDistance() < 0.0075f; }},
        {"late", [](const Cuttable& c) { return c.GetDistance() < -0.0045f; }},
        // Before the blade is over the nut: no cut, no sparks, and the saw makes one pass.
        {"beside", [](const Cuttable& c) { return c.IsMoving(); }},
    };
    for (const auto& [each, fps] : {std::pair{cases[0], 20.f},
                                    {cases[0], 144.f},
                                    {cases[1], 20.f},
                                    {cases[1], 144.f},
                                    {cases[2], 60.f}}) {
        SCOPED_TRACE(fmt::format("{} at {}", each.name, fps));
        frameSeconds = 1 / fps;
        Begin(1);
        const float whole = NutLength();
        PlayCut(each.when);
        ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<FailWindow>()); }, 3));
        // Once it has popped in.
        RunSeconds(0.6f);
        EXPECT_FALSE(step->IsPerfect());
        EXPECT_TRUE(run.IsRunning());
        Tap(Scenes::Find<FailWindow>()->node->Find("Card/Replay"));
        ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 1));
        EXPECT_EQ(step->Score(), 0);
        EXPECT_FALSE(Scenes::Find<CutWindow>());
        // No second cut: the nut keeps the one that was made, if any.
        const bool cut = std::string_view(each.name) != "beside";
        if (cut) {
            EXPECT_GT(whole - NutLength(), 0.002f);
        } else {
            EXPECT_FLOAT_EQ(NutLength(), whole);
        }
        EXPECT_FALSE(AnyLoopPlays());
        step->node->Destroy();
        RunFrames();
    }
}

TEST_F(CutStepTest, AStepPutAwayMidCutLeavesNoLoopPlaying) {
    Begin(1);
    PlayCut([](const Cuttable& c) { return c.GetDistance() < 0.001f; });
    ASSERT_TRUE(RunUntil([&] { return step->cuttable->IsMoving(); }, 5));
    ASSERT_TRUE(RunUntil([&] { return std::abs(step->cuttable->GetDistance()) < 0.001f; }, 5));
    Press(OnScreen(nut->Position()));
    RunSeconds(1);
    Release();
    EXPECT_TRUE(AnyLoopPlays());
    step->node->SetActive(false);
    RunFrames();
    EXPECT_FALSE(AnyLoopPlays());
}

TEST_F(CutStepTest, TheMarkIsPerfectStrictlyWithinTheErrorRangeAndCutsOnlyInsideTheNut) {
    Begin(1);
    const Ref<Cuttable> cuttable = step->cuttable;
    cuttable->StopMove();
    RunFrames();
    const Ref<Node> carrier = cuttable->node;
    const float blade = step->cutter->node->Position().z;
    for (auto [offset, perfect] :
         {std::pair{0.00251f, false}, {0.0024f, true}, {-0.0024f, true}, {-0.00251f, false}}) {
        SCOPED_TRACE(offset);
        carrier->SetPosition(
            {carrier->Position().x, carrier->Position().y, blade + workpieces::CUT_OFFSET + offset});
        EXPECT_NEAR(cuttable->GetDistance(), offset, 1e-6f);
        EXPECT_EQ(cuttable->isMarchingAntsPerfect(), perfect);
        // The dashes signal it as the mark's pins do.
        RunFrames(1);
        EXPECT_EQ(step->marchingAntsProjector->material->MainColor(),
                  perfect ? cuttable->cutPositionColor : WHITE);
    }
    // The nut reaches 0.02 each way from its middle; a blade within 0.002 of an end does not cut.
    carrier->SetPosition({carrier->Position().x, carrier->Position().y, blade});
    for (auto [z, inside] : {std::pair{0.f, true}, {0.0175f, true}, {-0.0185f, false}, {0.03f, false}}) {
        EXPECT_EQ(cuttable->IsInside(blade + z), inside) << z;
    }

    Mesh mesh(MeshData{.vertices = {{0, 0, -0.01f}, {0, 0.01f, -0.01f}, {0, 0, 0.01f}}});
    Cuttable::doCutMesh(mesh, 0, 1, 0.001f);
    EXPECT_EQ(mesh.Data().vertices[0].z, 0.001f);
    EXPECT_EQ(mesh.Data().vertices[2].z, 0.01f);
    std::vector<Vec3> vertices = {{0, 0, 0.01f}, {0, 0.01f, 0.01f}};
    Cuttable::doCutMesh(mesh, vertices, {0, 0.005f, 0}, -1, 0.001f);
    // Only what lies above the saw.
    EXPECT_EQ(mesh.Data().vertices[0].z, 0.01f);
    EXPECT_EQ(mesh.Data().vertices[1].z, -0.001f);
}

TEST_F(CutStepTest, APressOnTheHudIsNoTapToCut) {
    Begin(1);
    const Ref<Cuttable> cuttable = step->cuttable;
    ASSERT_TRUE(RunUntil([&] { return std::abs(cuttable->GetDistance()) < 0.006f; }, 5));
    Tap(hud->node->Find("Gear"));
    RunFrames();
    EXPECT_TRUE(cuttable->IsMoving());
    EXPECT_FALSE(step->cutter->IsCutting());
    EXPECT_FALSE(Scenes::Find<FailWindow>());
    Tap(hud->node->Find("Settings/Card/Close"));
    // The cut goes on as the player taps it.
    PlayCut();
    EXPECT_TRUE(step->IsPerfect());
}

TEST_F(CutStepTest, ASawLiftedOffBesideTheNutFallsSilentWhenItIsBack) {
    Begin(1);
    ASSERT_TRUE(RunUntil([&] { return step->cuttable->IsMoving(); }, 2));
    Press(OnScreen(nut->Position()));
    RunSeconds(0.5f);
    Release();
    EXPECT_TRUE(SoundManager::Instance->IsPlayingSFX("hand_saw_lift"));
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<FailWindow>()); }, 3));
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX("hand_saw_lift"));
    EXPECT_FALSE(step->cutter->IsCutting());
}

TEST_F(CutStepTest, LiftingSendsTheSawBackFastWithItsSoundAndPressingAgainGoesOnDown) {
    Begin(1);
    const Ref<Cuttable> cuttable = step->cuttable;
    const Ref<Node> saw = step->cutter->node;
    ASSERT_TRUE(RunUntil([&] { return std::abs(cuttable->GetDistance()) < cuttable->errorRange / 2; }, 5));
    Press(OnScreen(nut->Position()));
    RunSeconds(1.5f);
    const float low = saw->Position().y;
    const Ref<ProgressBar> bar = Scenes::Find<CutWindow>()->progressBar;
    const float progress = bar->progressImageRectTransform->SizeDelta().x - bar->_minWidthValue;
    EXPECT_GT(progress, 0.1f * (bar->_maxWidthValue - bar->_minWidthValue));
    Release();
    EXPECT_TRUE(SoundManager::Instance->IsPlayingSFX("hand_saw_lift"));
    RunSeconds(0.2f);
    EXPECT_GT(saw->Position().y, low + 0.01f);
    // Back at the start, it stops and waits.
    RunSeconds(0.5f);
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX("hand_saw_lift"));
    const float top = saw->Position().y;
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(saw->Position().y, top);
    EXPECT_FALSE(step->cutter->IsCutting());
    EXPECT_EQ(bar->progressImageRectTransform->SizeDelta().x - bar->_minWidthValue, progress);

    Press(OnScreen(nut->Position()));
    EXPECT_TRUE(step->cutter->IsCutting());
    ASSERT_TRUE(RunUntil([&] { return step->cutter->LastStatus() == CutterStatus::CutDown; }, 4));
    Release();
    EXPECT_LT(std::abs(NutLength() - 0.029f), 0.003f);
    EXPECT_TRUE(step->IsPerfect());
}

TEST_F(CutStepTest, OnTheFirstDayTheMarkWaitsUnderTheBladeWithTheFirstSaw) {
    // A stored skin that the list does not have.
    Prefs::SetInt("Saw", 40);
    Begin(0);
    const Ref<Cuttable> cuttable = step->cuttable;
    EXPECT_EQ(step->cutter->sawModel->name,
              std::string(Assets::LoadTemplate("cutter_001")->name) + "(Clone)");
    const auto tipShown = [&] { return hud->_tips->node->Parent()->IsActive(); };
    // A tap while it slides is not yet taken.
    ASSERT_TRUE(RunUntil([&] { return cuttable->IsMoving(); }, 2));
    Tap(OnScreen(nut->Position()));
    EXPECT_TRUE(cuttable->IsMoving());
    EXPECT_TRUE(tipShown());
    // One as the line turns green, lifted before the blank stops, is taken where it stops; the saw then
    // waits for the press that drives it.
    ASSERT_TRUE(RunUntil([&] { return cuttable->isMarchingAntsPerfect(); }, 5));
    Tap(OnScreen(nut->Position()));
    ASSERT_TRUE(cuttable->IsMoving());
    ASSERT_TRUE(RunUntil([&] { return !cuttable->IsMoving(); }, 1));
    EXPECT_TRUE(cuttable->IsPerfect());
    EXPECT_NEAR(cuttable->GetDistance(), 0, 1e-5f);
    RunSeconds(1);
    EXPECT_FALSE(tipShown());
    EXPECT_FALSE(step->cutter->IsCutting());
    EXPECT_EQ(step->cutter->LastStatus(), CutterStatus::Origin);
    PlayCut([](const Cuttable&) { return true; });
    ASSERT_TRUE(RunUntil([&] { return cuttable->IsMoving(); }, 4));
    PlayCut([](const Cuttable& c) { return !c.IsMoving() && c.IsPerfect(); });
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 5));
    EXPECT_TRUE(step->IsPerfect());
}

TEST_F(CutStepTest, EveryNutCutsWithOnePressMadeAsTheLineTurnsGreenAndHeldThrough) {
    for (const int level : {0, 1}) {
        for (const workpieces::NutKind& kind : workpieces::NUTS) {
            SCOPED_TRACE(fmt::format("{} on level {}", kind.key, level));
            Begin(level, kind.key);
            for (int cut = 0; cut < 2; ++cut) {
                // On the first day the blank is still sliding in when the line turns green.
                PlayCut([](const Cuttable& c) { return c.IsMoving() && c.isMarchingAntsPerfect(); });
                if (cut == 0) {
                    ASSERT_TRUE(RunUntil([&] { return step->cuttable->IsMoving(); }, 4));
                }
            }
            ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 5));
            EXPECT_TRUE(step->IsPerfect());
            // Each cut within the error range of its mark.
            EXPECT_NEAR(NutLength(), 2 * workpieces::CUT_OFFSET, 2 * step->cuttable->errorRange);
            step->node->Destroy();
            RunFrames();
        }
    }
}

// Every saw, as the camera comes in, at rest above the nut and through a pass of the cut, on a tall, a common
// and a wide screen: none of it comes over the day's title or its step points.
TEST_F(CutStepTest, NoSawCoversTheDaysTitleOrItsStepPoints) {
    for (const Vec2& size : {Vec2(540, 1260), Vec2(540, 960), Vec2(720, 960)}) {
        StartPictures(int(size.x), int(size.y));
        for (int skin = 1; skin <= 6; ++skin) {
            SCOPED_TRACE(fmt::format("saw {} on {}x{}", skin, size.x, size.y));
            Prefs::SetInt("Saw", skin);
            Begin(1);
            std::string covered;
            const auto watched = [&](const std::function<bool()>& until, float seconds) {
                return RunUntil(
                    [&] {
                        if (covered.empty()) covered = CoveredByTool(*hud, step->cutter->sawModel);
                        return until();
                    },
                    seconds);
            };
            const Ref<Cuttable> cuttable = step->cuttable;
            ASSERT_TRUE(watched([&] { return cuttable->IsMoving(); }, 5));
            ASSERT_TRUE(
                watched([&] { return std::abs(cuttable->GetDistance()) < cuttable->errorRange / 2; }, 6));
            Press(OnScreen(nut->Position()));
            EXPECT_FALSE(watched([] { return false; }, 0.9f));
            TakePicture(fmt::format("cut_saw{}_{}x{}", skin, size.x, size.y));
            ASSERT_TRUE(watched([&] { return step->cutter->LastStatus() == CutterStatus::CutDown; }, 6));
            Release();
            EXPECT_EQ(covered, "");
            step->node->Destroy();
            RunFrames();
        }
    }
}

}  // namespace
}  // namespace bauble
