/*
 * Registers a builder under the controller's scene key and assembles the scene: sound, stage and
 * workbench first, then the controller with its nut, its steps and its settings. Each step is an
 * inactive copy held in a field of its own, while Steps lists those to be worked through, in
 * order.
 */
#include "content/steps/single_scene.h"

#include "content/kit/parts.h"
#include "content/shell/main_scene.h"
#include "content/shell/sound.h"
#include "content/stage/stage.h"
#include "content/steps/ring_scene.h"
#include "content/workpieces/nuts.h"
#include "progression/flow/level_manager.h"
#include "steps/abrase/abrase_step.h"
#include "steps/assembly/tray_step.h"
#include "steps/controllers/nut_step_controller.h"
#include "steps/cut/cut_step.h"
#include "steps/show/ring_show_step.h"
#include "steps/spray/spray_color_step.h"

namespace bauble {
namespace {

using namespace kit;

// Where the nut choice stands a nut: on the mat, turned to show its face.
constexpr float NUT_REST_HEIGHT = stage::BENCH_TOP + 0.0435f;
// Degrees about the vertical axis.
constexpr float NUT_TURN = 62;

// Drops the controller that AddSingleScene returns, which is of use only to a caller that goes on
// to change it.
void SingleScene() { AddSingleScene(); }

const Registration content([] { Assets::AddScene(GameStepController::SCENE, SingleScene); });

}  // namespace

Ref<GameStepController> AddSingleScene() {
    SoundFacade();
    AddMainStage();
    AddCopy(nullptr, stage::WORKBENCH);

    const Ref<GameStepController> controller = Node::Create("GameStepController")->Add<GameStepController>();
    // The first nut in the table stands in as the workpiece, since no nut choice is among the
    // steps here.
    controller->target = Instantiate(Assets::LoadTemplate(workpieces::NUTS[0].key));
    controller->target->SetPosition({0, NUT_REST_HEIGHT, 0});
    controller->target->SetEulerAngles({0, NUT_TURN, 0});

    controller->cutStep = AddStep<CutStep>(NutStepController::CUT_STEP_KEY);
    controller->abraseStep = AddStep<AbraseStep>(NutStepController::ABRASE_STEP_KEY);
    controller->sprayColorStep = AddStep<SprayColorStep>("SprayColorStep");
    controller->pedestalStep = AddStep<PedestalStep>(PedestalStep::TEMPLATE_KEY);
    controller->jewelStep = AddStep<JewelStep>(JewelStep::TEMPLATE_KEY);
    // The show is reached through its field alone; it is left out of Steps below.
    controller->ringShowStep = AddStep<RingShowStep>(RingShowStep::TEMPLATE_KEY);
    controller->Steps = {controller->cutStep, controller->abraseStep, controller->sprayColorStep,
                         controller->pedestalStep, controller->jewelStep};
    controller->unlockConfig = Assets::Load<UnlockConfig>(UnlockConfig::KEY);
    controller->levelConfig = LevelManager::GetLevelConfig(1);
    // Names the same step that stands first in Steps, so a change to either should keep the two in
    // line.
    controller->startStep = EStep::Cut;
    return controller;
}

}  // namespace bauble
