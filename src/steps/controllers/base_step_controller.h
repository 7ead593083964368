#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "progression/unlocks/mechanic_type.h"
#include "steps/framework/abstract_step.h"

namespace bauble {

class MainWindow;
class PackStep;
class RingShowStep;
class TakePhotoStep;

// Runs a ring level: after the subclass's opening (the choice, the cut and the grind), the scene's list of
// finishing steps that are unlocked, the ring show and the photo; then it tells the game flow the stars. It
// loads the level's HUD when it starts.
class BaseStepController : public Component {
public:
    // Steps whose classes come with the finishing steps; until then only their common base is known.
    OptionalRef<AbstractStep> chooseColorPaintStep;
    OptionalRef<AbstractStep> sprayColorStep;
    OptionalRef<AbstractStep> marbleStep;
    OptionalRef<AbstractStep> signatureStep;
    OptionalRef<AbstractStep> chooseDecorationStep;
    OptionalRef<AbstractStep> placeHolderJewelStep;
    OptionalRef<AbstractStep> pedestalStep;
    OptionalRef<AbstractStep> jewelStep;
    Ref<RingShowStep> ringShowStep;
    // No day packs its jewel yet.
    OptionalRef<PackStep> packStep;
    Ref<TakePhotoStep> takePhotoStep;
    // The finishing steps, in play order.
    std::vector<Ref<AbstractStep>> Steps;

    COPIED_FIELDS(Component, chooseColorPaintStep, sprayColorStep, marbleStep, signatureStep,
                  chooseDecorationStep, placeHolderJewelStep, pedestalStep, jewelStep, ringShowStep, packStep,
                  takePhotoStep, Steps)

    // The workpiece that every finishing step is given.
    Ref<Node> target;
    Ref<bauble::MainWindow> mainWindow;

    virtual bauble::MechanicType MechanicType() const = 0;

    // The progress points passed; the HUD's row follows.
    int CurrentStep() const { return currentStep; }
    void SetCurrentStep(int value);
    // The level's stars less one, never below 0.
    int Score() const { return score; }
    void SetScore(int value) { score = value < 0 ? 0 : value; }

protected:
    using StepRoutine = Routine (BaseStepController::*)();

    void Start() override;
    // The number of progress points.
    virtual int getStepCount() const { return 0; }
    // The level; a subclass runs its opening and then this.
    virtual Routine startGame();

    // Gives the kind its routine, which then runs at most once in the scene.
    void Register(EStep kind, Routine routine) { routines.insert_or_assign(kind, std::move(routine)); }

    bool isStepUnlocked(EStep step) const;
    bool isSignaltureStepUnlocked() const;
    bool isColorPaintStepUnlocked() const;
    bool isChooseDecorationStepUnlock() const;

    // Shows the "BetweenStages" interstitial when one is ready, and waits for its end.
    Routine betweenSteps();
    // Activates the step, hands it the workpiece and waits for its end.
    Routine runStep(Ref<AbstractStep> step, Ref<Node> workpiece);
    // One step of the list, with its optional events and score line, and a progress point.
    Routine runListed(Ref<AbstractStep> step, const char* eventName, const char* fieldName);

    Routine startChooseColorPaintStep();
    Routine startSprayStep();
    Routine startMarbleStep();
    Routine startSignatureStep();
    Routine startChooseDecorationStep();
    Routine startPlaceHolderJewelStep();
    Routine startPedestalStep();
    Routine startJewelStep();
    Routine showRingStep();
    Routine startShowRingStep() { return showRingStep(); }
    Routine StartTakePhotoStep();
    Routine StartPackStep();

private:
    int currentStep = 0;
    int score = 2;
    std::map<EStep, Routine> routines;
};

}  // namespace bauble
