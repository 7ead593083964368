// The holder and the gem dragged from their trays onto a finished ring, on a small scene of their own: the
// HUD, the ring and the two steps, run one after the other as a level would.
#include "steps/assembly/tray_step.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "support/ending_level.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

constexpr int TRAY_LEVEL = 8;

// Both steps work on the one ring, so a holder landed by the first is there for the second. Run
// replaces routine each time, so a wait on it always concerns the step started last.
class TrayStepTest : public ProgressionTest {
protected:
    // The shop's camera is found by its node's name and would stay on if that name changed. The
    // model is turned a quarter about y inside the ring, while the ring's own node keeps a zero
    // rotation.
    TrayStepTest() {
        OpenDay(TRAY_LEVEL);
        for (Ref<Camera> each : Scenes::FindAll<Camera>()) {
            if (each->node->name == "Shop Camera") each->SetEnabled(false);
        }
        ring = FinishedRing();
        const Ref<Node> model = ring->GetInChildren<MeshRenderer>()->node;
        model->SetLocalEulerAngles({0, 90, 0});
        ring->SetEulerAngles({});
    }

    // The key must name a template that carries a Step. The frame run after switching it on lets a
    // test read the items before the step itself starts.
    template <class Step>
    Ref<Step> Make(const char* key) {
        const Ref<Step> step = Instantiate(Assets::LoadTemplate(key))->Get<Step>();
        step->node->SetActive(true);
        RunFrames();
        return step;
    }

    // Waits until the tray is shown and no longer moving, then sets the main camera to the step's
    // virtual one. OnScreen projects through the main camera, so points worked out before this
    // would miss the items.
    template <class Step>
    void Run(Ref<Step> step) {
        step->SetTarget(ring);
        routine = step->StartRoutine(step->StartStep());
        ASSERT_TRUE(
            RunUntil([&] { return step->IsTrayShown() && !Tween::IsTweening(step->trayObjects); }, 3));
        RunSeconds(0.3f);
        // As the rig leaves it.
        Camera::Main()->node->SetPosition(step->virtualCamera->node->Position());
        Camera::Main()->node->SetRotation(step->virtualCamera->node->Rotation());
        Camera::Main()->fieldOfView = step->virtualCamera->fieldOfView;
    }

    static Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
    // Its middle, where a finger takes it.
    static Vec2 Grip(Ref<TrayItem> item) { return OnScreen(item->model->Position() + Vec3(0, 0.005f, 0)); }

    Ref<Node> ring;
    RoutineHandle routine;
};

// Two items stand 0.08 apart, three 0.065 and four 0.05. Five or none get 0, as a single item
// does.
TEST(TraySpacingTest, TwoToFourItemsSpreadEvenlyAndAnyOtherNumberSharesOneSpot) {
    const std::pair<int, float> cases[] = {{1, 0}, {2, 0.08f}, {3, 0.065f}, {4, 0.05f}, {5, 0}, {0, 0}};
    for (auto [count, spacing] : cases) EXPECT_FLOAT_EQ(TrayStep::Spacing(count), spacing) << count;
}

TEST_F(TrayStepTest, AHolderThenAGemAreDraggedFromTheirTraysAndLandOnTheRing) {
    StartPictures();
    const Ref<PedestalStep> holders = Make<PedestalStep>(PedestalStep::TEMPLATE_KEY);
    const Ref<JewelStep> gems = Make<JewelStep>(JewelStep::TEMPLATE_KEY);
    ASSERT_EQ(holders->Items().size(), 3u);
    ASSERT_EQ(gems->Items().size(), 4u);
    // Three items 0.065 apart and centred on 0 stand at -0.065, 0 and 0.065, so the first has the
    // negative one.
    EXPECT_NEAR(holders->Items()[0]->node->LocalPosition().x, -0.065f, 1e-5f);
    EXPECT_FALSE(holders->IsTrayShown());

    Run(holders);
    TakePicture("holder_tray");
    // Let go away from the spot, the holder goes back to its place.
    const Ref<TrayItem> wrong = holders->Items()[0];
    const Vec3 home = wrong->node->Position();
    // Let go at a tenth of the screen's width and 0.15 of its height.
    Drag(Grip(wrong), Vec2(0.1f, 0.15f) * Vec2(Screen::Size()), 0.3f);
    RunSeconds(0.3f);
    EXPECT_THAT(wrong->node->Position(), IsNear(home, 1e-4f));
    EXPECT_FALSE(holders->Selected());

    const Ref<TrayItem> right = holders->Items()[1];
    Press(Grip(right));
    // The finger holds the item by its grip, but it is the item's node that has to reach the spot.
    // The distance on screen between the two is added to the target.
    MoveTo(OnScreen(holders->PedestalFinalPosition()) + (Grip(right) - OnScreen(right->node->Position())),
           0.6f);
    // The routine ends while the finger is still down, so reaching the spot is enough to land the
    // item. Release only tidies up the input for the next drag.
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 3));
    Release();
    EXPECT_TRUE(right->node->IsChildOf(ring));
    EXPECT_THAT(right->node->Position(), IsNear(holders->PedestalFinalPosition(), 1e-4f));
    EXPECT_EQ(holders->Score(), 1);
    EXPECT_FALSE(State().GetGameItem(GameItemType::Pedestal, 1)->IsNew);

    RunSeconds(0.5f);
    Run(gems);
    const Ref<TrayItem> gem = gems->Items()[3];
    Press(Grip(gem));
    // The gem aims at the holder landed before, so this half depends on the first having
    // succeeded.
    MoveTo(OnScreen(right->node->Position()) + (Grip(gem) - OnScreen(gem->node->Position())), 0.6f);
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 4));
    Release();
    EXPECT_TRUE(gem->node->IsChildOf(ring));
    EXPECT_THAT(gem->node->Position(), IsNear(right->node->Position(), 1e-4f));
    EXPECT_EQ(gems->Score(), 0);
    EXPECT_FALSE(gems->IsTrayShown());
    TakePicture("gem_landed");
}

// The empty config goes in before the copy is switched on, so that no items come from the
// template's own. The step is started by hand because Run insists on a tray being shown.
TEST_F(TrayStepTest, AnEmptyTrayEndsTheStepAtOnceWithNoScore) {
    const Ref<Node> copy = Instantiate(Assets::LoadTemplate(PedestalStep::TEMPLATE_KEY));
    copy->Get<PedestalStep>()->pedestalConfig = MakeAsset<PedestalConfig>();
    copy->SetActive(true);
    RunFrames();
    const Ref<PedestalStep> step = copy->Get<PedestalStep>();
    step->SetTarget(ring);
    routine = step->StartRoutine(step->StartStep());
    RunFrames(2);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(step->Score(), 0);
}

}  // namespace
}  // namespace bauble
