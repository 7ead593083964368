/*
 * Tests two stage components, each built by its fixture from plain nodes instead of a loaded
 * scene: one enables a virtual camera per step and turns custom blends off and on, the other swaps
 * and blends backdrops. Both fixtures fill in the component's references while its root is
 * inactive and activate it last, so that the component finds them set when it wakes. The
 * environment tests drive their component by raised events as well as direct calls, and read the
 * outcome from materials, fog and the activity of nodes.
 */
#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "platform/base/time.h"
#include "platform/render/fog.h"
#include "platform/tweens/tween.h"
#include "progression/flow/level_manager.h"
#include "shell/events/event_manager.h"
#include "steps/stage/camera_manager.h"
#include "steps/stage/environment_control.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using Nubi::Events::EventManager;

class CameraManagerTest : public GameTest {
protected:
    CameraManagerTest() {
        Ref<Node> root = Node::Create("Stage Cameras");
        root->SetActive(false);
        manager = root->Add<CameraManager>();
        // These are the addresses of the manager's own fields, so the loop fills the fields and
        // the fixture's list alike. Their order gives each position in the tests' expected vectors
        // its meaning.
        for (Ref<VirtualCamera>* camera :
             {&manager->cutVirtualCamera, &manager->abraseVirtualCamera, &manager->sprayVirtualCamera,
              &manager->pedestalVirtualCamera, &manager->jewelVirtaulCamera}) {
            *camera = Node::Create("Camera", root)->Add<VirtualCamera>();
            cameras.push_back(*camera);
        }
        root->SetActive(true);
    }

    std::vector<bool> Enabled() const {
        std::vector<bool> enabled;
        for (const Ref<VirtualCamera>& camera : cameras) enabled.push_back(camera->IsEnabled());
        return enabled;
    }

    Ref<CameraManager> manager;
    std::vector<Ref<VirtualCamera>> cameras;
};

TEST_F(CameraManagerTest, TurnsOnOnlyTheStepsCameraAndNoneForOtherSteps) {
    EXPECT_EQ(CameraManager::Instance(), manager);
    // The cases run on one manager, so each row after the first also shows that the previous
    // step's camera is turned off. RingShow has no camera here and leaves all five off.
    const std::pair<EStep, std::vector<bool>> cases[] = {
        {EStep::Cut, {true, false, false, false, false}},
        {EStep::Abrase, {false, true, false, false, false}},
        {EStep::Spray, {false, false, true, false, false}},
        {EStep::Pedestal, {false, false, false, true, false}},
        {EStep::Jewel, {false, false, false, false, true}},
        {EStep::RingShow, {false, false, false, false, false}}};
    for (const auto& [step, expected] : cases) {
        manager->SwitchCameraByStep(step, true);
        EXPECT_EQ(Enabled(), expected) << static_cast<int>(step);
    }
    EXPECT_TRUE(CameraRig::UsesCustomBlends());
}

// The switches come at 0 and 0.6 s, and each holds the default blend for a second. At 1.2 s the
// first second is over but the second switch still holds until 1.6 s; at 1.7 s custom blends are
// back. If the first switch's timer still counted, it would turn them on at 1.0 s and the middle
// check would fail.
TEST_F(CameraManagerTest, ASwitchWithoutItsBlendTakesTheDefaultForASecondEvenWhenThoseOverlap) {
    manager->SwitchCameraByStep(EStep::Cut, false);
    EXPECT_FALSE(CameraRig::UsesCustomBlends());
    RunSeconds(0.6f);
    manager->SwitchCameraByStep(EStep::Abrase, false);
    RunSeconds(0.6f);
    EXPECT_FALSE(CameraRig::UsesCustomBlends());
    RunSeconds(0.5f);
    EXPECT_TRUE(CameraRig::UsesCustomBlends());
}

class EnvironmentControlTest : public GameTest {
protected:
    EnvironmentControlTest() {
        Ref<Node> root = Node::Create("Environment Control");
        root->SetActive(false);
        control = root->Add<EnvironmentControl>();
        const auto plane = [&](const char* name) {
            Ref<MeshRenderer> renderer = Node::Create(name, root)->Add<MeshRenderer>();
            renderer->materials = {kit::Matte()};
            return renderer;
        };
        control->backgroundPlane = plane("Rug");
        control->backgroundPlane1 = plane("Backdrop");
        control->background = plane("Background")->node;
        control->environment = Node::Create("Room", root);
        control->backgroundStar = Node::Create("Stars", root);
        control->backgroundStar->SetActive(false);
        control->showRingMaterial = kit::Unlit(kit::PINK);
        control->finalBackgroundColor = kit::LILAC;
        // The fog lies outside the control's root and is not handed to it, so the control has to
        // find it by itself to change its colour.
        fog = Node::Create("Fog")->Add<Fog>();
        root->SetActive(true);
    }

    // Looks up the material at each call, so the reading stays right if the renderer is given
    // another one.
    float Ratio() const {
        return control->backgroundPlane1->materials[0]->GetFloat(EnvironmentControl::LERP_RATIO_PROPERTY);
    }

    Ref<EnvironmentControl> control;
    Ref<Fog> fog;
};

TEST_F(EnvironmentControlTest, TheRingShowSwapsTheBackdropAfterATenthOfASecondWhileEnabled) {
    EventManager::Raise(EnvironmentControl::SHOW_BEGIN_EVENT);
    EXPECT_FALSE(control->backgroundPlane->node->IsActive());
    EXPECT_TRUE(control->environment->IsActive());
    // The extra 0.02 s is a little over one frame. With a delay of 0.1 s, 0.12 s rounds to 7
    // frames, or about 0.117 s, just past the swap.
    RunSeconds(EnvironmentControl::SWAP_DELAY + 0.02f);
    EXPECT_EQ(control->background->Get<MeshRenderer>()->materials[0], control->showRingMaterial);
    EXPECT_EQ(fog->color.ToVec4(), kit::LILAC.ToVec4());
    EXPECT_FALSE(control->environment->IsActive());
    EXPECT_TRUE(control->backgroundStar->IsActive());
    EventManager::Raise(EnvironmentControl::SHOW_END_EVENT);
    EXPECT_FALSE(control->backgroundStar->IsActive());

    control->SetEnabled(false);
    // Shown again by hand, so that its staying active proves the disabled control ignored the
    // event.
    control->backgroundPlane->node->SetActive(true);
    EventManager::Raise(EnvironmentControl::SHOW_BEGIN_EVENT);
    EXPECT_TRUE(control->backgroundPlane->node->IsActive());
}

TEST_F(EnvironmentControlTest, BlendsTheCustomersBackdropInOnlyEveryFifthLevelOnceTheAppHasRunAWhile) {
    Ref<LevelManager> levels = Node::Create("LevelManager")->Add<LevelManager>();
    levels->currentLevel = 10;
    control->LerpCustomerBg(3);
    // Too soon after the start.
    EXPECT_EQ(Ratio(), 1);
    EXPECT_EQ(control->backgroundPlane1->materials[0]->GetFloat(EnvironmentControl::TEXTURE_ID_PROPERTY), 3);
    RunSeconds(EnvironmentControl::BLEND_AFTER_SECONDS + 0.5f);

    levels->currentLevel = 7;
    control->LerpCustomerBg(2);
    // Had a blend started, the ratio would be near 0 after this frame; that it is still 1 shows
    // that level 7 does not blend.
    RunFrames();
    EXPECT_EQ(Ratio(), 1);

    levels->currentLevel = 10;
    // The blend takes about a second: one frame in, the ratio is just above 0; after 30 more
    // frames a linear blend stands at 31/60, about 0.52; after another 0.6 s it has ended at
    // exactly 1.
    control->LerpCustomerBg(1);
    RunFrames();
    EXPECT_LT(Ratio(), 0.1f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Ratio(), 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(Ratio(), 1);
}

TEST_F(EnvironmentControlTest, HidesAndShowsWhatItHolds) {
    control->OnShowCustomer();
    for (Ref<Node> child : control->node->Children()) EXPECT_FALSE(child->IsActive()) << child->name;
    // The fixture hides the stars at first, so this shows every child rather than restoring what
    // was visible before.
    control->OnHideCustomer();
    for (Ref<Node> child : control->node->Children()) EXPECT_TRUE(child->IsActive()) << child->name;
}

}  // namespace
}  // namespace bauble
