// Charms dropped onto a finished ring and handled by pointer, under the level's HUD.
#include "steps/decoration/decoration_step.h"

#include "content/shell/sound.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "shell/windows/ui_manager.h"
#include "steps/decoration/part_control.h"
#include "support/ending_level.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

// The day on which the charms are open.
constexpr int DECORATION_LEVEL = 4;
// A drop and its landing.
constexpr float LANDING_SECONDS = 2 * PartControl::DROP_SECONDS + 0.1f;

class DecorationStepTest : public ProgressionTest {
protected:
    DecorationStepTest() {
        SoundFacade();
        RunFrames();
    }

    void StartStep() {
        LoadMain(DECORATION_LEVEL);
        UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
        ring = FinishedRing();
        // As the grind leaves the nut's own model: on the layer of what is cut, its bore along the
        // workpiece's x.
        const Ref<Node> model = ring->GetInChildren<MeshRenderer>()->node;
        model->layer = Layer::Cuttable;
        model->SetLocalEulerAngles({0, 90, 0});
        ring->SetEulerAngles({});
        step = Instantiate(Assets::LoadTemplate(DecorationStep::TEMPLATE_KEY))->Get<DecorationStep>();
        step->node->SetActive(true);
        step->SetTarget(ring);
        routine = step->StartRoutine(step->StartStep());
        ASSERT_TRUE(RunUntil([&] { return bool(Window()); }, 2));
        RunSeconds(0.8f);
    }

    static Ref<DecorationWiindow> Window() {
        const std::vector<Ref<DecorationWiindow>> windows = Scenes::FindAll<DecorationWiindow>();
        return windows.empty() ? nullptr : windows.front();
    }

    void TapCharm(int id) {
        for (Ref<ScrollMenuItem> entry : Window()->GetMenu()->menuItemList) {
            if (entry->MenuItemData().Id == id) return Tap(entry->node);
        }
        ADD_FAILURE() << "no charm " << id;
    }

    std::vector<Ref<BoxCollider>> Charms() const { return ring->GetAllInChildren<BoxCollider>(); }
    bool HandleShown() const { return Window() && Window()->partControlUI->node->IsShown(); }
    static Vec2 OnScreen(Vec3 world) { return Vec2(Camera::Main()->WorldToScreenPoint(world)); }
    static Vec2 Middle(Ref<Node> node) { return UiRect::Of(node)->ScreenRect().Center(); }

    Ref<Node> ring;
    Ref<DecorationStep> step;
    RoutineHandle routine;
};

TEST_F(DecorationStepTest, ACharmLandsOnTheRingAndIsMovedSizedTurnedAndRemovedByItsHandle) {
    StartPictures();
    StartStep();
    TapCharm(1);
    EXPECT_FALSE(HandleShown());
    RunSeconds(LANDING_SECONDS);
    ASSERT_EQ(Charms().size(), 1u);
    const Ref<Node> charm = Charms()[0]->node;
    EXPECT_TRUE(charm->IsChildOf(ring));
    EXPECT_EQ(PartControl::Instance->CurrentPart(), charm);
    EXPECT_TRUE(HandleShown());
    EXPECT_NEAR(charm->LocalScale().x, PartControl::LANDED_SCALE, 1e-4f);
    // On the band, facing out of it.
    const Vec3 axisPoint = ring->Position();
    const Vec3 outward = charm->Position() - axisPoint -
                         glm::dot(charm->Position() - axisPoint, ring->Right()) * ring->Right();
    EXPECT_GT(glm::dot(glm::normalize(outward), charm->Forward()), 0.9f);
    EXPECT_NEAR(glm::length(outward), workpieces::RING_RADIUS, 0.002f);
    EXPECT_FALSE(State().GetGameItem(GameItemType::Decoration, 1)->IsNew);
    TakePicture("charm_landed");

    // A drag of the charm slides it over the band.
    const Vec3 before = charm->Position();
    const Vec2 at = OnScreen(before);
    Drag(at, at + Vec2(-30, 12), 0.3f);
    EXPECT_GT(glm::distance(charm->Position(), before), 0.002f);
    EXPECT_EQ(PartControl::Instance->CurrentPart(), charm);

    // The corner sizes it within its bounds and turns it.
    const Ref<StickerControl> handle = Window()->partControlUI->node->Get<StickerControl>();
    const Ref<Node> corner = Window()->partControlUI->node->Find("Corner");
    const Vec2 middle = Middle(Window()->partControlUI->node);
    Drag(Middle(corner), middle + 3.f * (Middle(corner) - middle), 0.3f);
    EXPECT_NEAR(charm->LocalScale().x, handle->sizeScope.y, 1e-4f);
    Drag(Middle(corner), middle + Vec2(0, -1), 0.3f);
    EXPECT_NEAR(charm->LocalScale().x, handle->sizeScope.x, 1e-4f);
    // A quarter turn anticlockwise round the middle turns the handle and the charm with it.
    const float handleBefore = handle->m_rotateOffset;
    const float charmBefore = charm->LocalEulerAngles().z;
    const Vec2 out = Middle(corner) - middle;
    Drag(Middle(corner), middle + Vec2(-out.y, out.x), 0.3f);
    EXPECT_NEAR(DeltaAngle(handleBefore, handle->m_rotateOffset), 90, 3);
    EXPECT_NEAR(std::abs(DeltaAngle(charmBefore, charm->LocalEulerAngles().z)), 90, 3);

    Tap(handle->m_RemoveButton->node);
    RunFrames(2);
    EXPECT_TRUE(Charms().empty());
    EXPECT_FALSE(HandleShown());

    Tap(Window()->doneButton->node);
    ASSERT_TRUE(RunUntil([&] { return !routine.IsRunning(); }, 1));
    EXPECT_THAT(MiniLevels(),
                testing::ElementsAre("miniLevelStarted Decoration", "miniLevelCompleted Decoration"));
}

TEST_F(DecorationStepTest, ACharmDroppedOnAnotherMovesOnAndUndoTakesThemAllWithTheHandle) {
    StartStep();
    TapCharm(1);
    RunSeconds(LANDING_SECONDS);
    // A press on the menu lets the first go, so the second can be made at the same start.
    TapCharm(2);
    RunSeconds(LANDING_SECONDS);
    ASSERT_EQ(Charms().size(), 2u);
    const Vec3 first = Charms()[0]->node->Position();
    const Vec3 second = Charms()[1]->node->Position();
    EXPECT_GT(glm::distance(first, second), 0.005f);
    EXPECT_TRUE(HandleShown());

    Tap(Window()->node->Find("Undo"));
    RunFrames(2);
    EXPECT_TRUE(Charms().empty());
    EXPECT_FALSE(HandleShown());
    EXPECT_FALSE(PartControl::Instance->CurrentPart());
}

// Undo, a press elsewhere or Done while a charm is still landing leaves nothing working on what is gone.
TEST_F(DecorationStepTest, WhatEndsADropBeforeItLandsLeavesNoHandleAndNoFault) {
    StartStep();
    TapCharm(1);
    RunSeconds(0.1f);
    Tap(Window()->node->Find("Undo"));
    RunSeconds(LANDING_SECONDS);
    EXPECT_TRUE(Charms().empty());
    EXPECT_FALSE(HandleShown());

    TapCharm(2);
    RunSeconds(0.1f);
    Tap(Vec2(10, 0.5f * Screen::Height()));
    RunSeconds(LANDING_SECONDS);
    EXPECT_EQ(Charms().size(), 1u);
    EXPECT_FALSE(HandleShown());
    EXPECT_FALSE(PartControl::Instance->CurrentPart());

    TapCharm(3);
    RunSeconds(0.1f);
    Tap(Window()->doneButton->node);
    RunSeconds(LANDING_SECONDS);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(Window());
    EXPECT_EQ(Charms().size(), 2u);
}

}  // namespace
}  // namespace bauble
