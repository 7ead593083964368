#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "progression/flow/delivery_type.h"
#include "progression/flow/level_data.h"
#include "progression/unlocks/unlock_config.h"
#include "steps/framework/abstract_step.h"

namespace bauble {

class DeliveryStep;
class MainWindow;
class RingShowStep;

// Runs every shaping step of both rings and the two tray steps on one workpiece that stands in the scene:
// the scene's list in order, each with its analytics and a progress point, adding up the steps' scores; at
// the end it raises the saved level. It loads the level's HUD when it starts. No day leads to it.
class GameStepController : public Component {
public:
    static constexpr const char* SCENE = "Scenes/Levels/SingleScene";

    // The steps that the scene holds; a kind whose step is not in the scene is never listed.
    OptionalRef<AbstractStep> chooseObjectiveStep;
    OptionalRef<AbstractStep> chooseLineObjectiveStep;
    OptionalRef<AbstractStep> cutStep;
    OptionalRef<AbstractStep> lineCutStep;
    OptionalRef<AbstractStep> abraseStep;
    OptionalRef<AbstractStep> lineAbraseStep;
    OptionalRef<AbstractStep> lineBendStep;
    OptionalRef<AbstractStep> sprayColorStep;
    OptionalRef<AbstractStep> pedestalStep;
    OptionalRef<AbstractStep> jewelStep;
    OptionalRef<RingShowStep> ringShowStep;
    OptionalRef<DeliveryStep> deliveryStep;
    // In play order.
    std::vector<Ref<AbstractStep>> Steps;
    // The unlocks' icons, which the level does not show.
    Asset<UnlockConfig> unlockConfig;
    // What the level makes, which it does not read either.
    Asset<LevelConfig> levelConfig;
    // Every step works on it, and it is never replaced.
    Ref<Node> target;
    // The first kind to play: the routines of the kinds before it skip their steps, though they still
    // count their points and scores. A developer's shortcut.
    EStep startStep = EStep::ChooseObjective;

    COPIED_FIELDS(Component, chooseObjectiveStep, chooseLineObjectiveStep, cutStep, lineCutStep, abraseStep,
                  lineAbraseStep, lineBendStep, sprayColorStep, pedestalStep, jewelStep, ringShowStep,
                  deliveryStep, Steps, unlockConfig, levelConfig, target, startStep)

    OptionalRef<bauble::MainWindow> mainWindow;
    // The sum of the scores of the steps passed.
    float totalScore = 0;

    // The progress points passed; the HUD's row follows.
    int CurrentStep() const { return currentStep; }
    void SetCurrentStep(int value);

    // The listed steps that count.
    int getStepCount() const;
    // From 0.75 when no counted step scored to 1 when all did; 0 when no step counts.
    float GetScore(float correctStepCount) const;
    // Whether the total score reaches the threshold for the number of counted steps, of two to seven.
    bool isWin() const;

    // The level: each listed step in turn, then the saved level is raised.
    Routine startGame();
    // The ring show, scored by the steps passed.
    Routine showRingStep();
    // The customer's show with the workpiece, beside this scene, unless there is no delivery or no customer.
    Routine startDeliveryStep(DeliveryType type);
    // Waits a frame.
    Routine unlockWindow();

protected:
    void Start() override;

private:
    // Runs the step unless its kind is before `startStep`, then puts it away; with `scoreName` it logs
    // the score under that name, adds it and passes a progress point.
    Routine runStep(OptionalRef<AbstractStep> step, const char* eventName, const char* scoreName);

    int currentStep = 0;
    // One routine a kind; each runs at most once in the scene.
    std::map<EStep, Routine> routines;
};

}  // namespace bauble
