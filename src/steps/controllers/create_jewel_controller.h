#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "progression/unlocks/mechanic_type.h"
#include "steps/framework/abstract_step.h"
#include "steps/items/item_lists.h"

namespace bauble {

class BreakBottleStep;
class ChooseBottleStep;
class JewelHolder;
class JewelObjective;
class LaserCutStep;
class MainWindow;
class PackStep;
class PlaceJewelStep;
class PolishJewelStep;
class RingShowStep;
class TakePhotoStep;

// Runs the glass necklace: every listed step in turn, each handed what the one before it holds or made, then
// the show and the photo, and always three stars. There are no retries.
class CreateJewelController : public Component {
public:
    Ref<ChooseBottleStep> chooseBottleStep;
    Ref<BreakBottleStep> breakBottleStep;
    Ref<LaserCutStep> laserCutStep;
    Ref<PolishJewelStep> polishJewelStep;
    Ref<PlaceJewelStep> placeJewelStep;
    Ref<RingShowStep> ringShowStep;
    // No day reaches the packing.
    OptionalRef<PackStep> packStep;
    Ref<TakePhotoStep> takePhotoStep;
    // In play order.
    std::vector<Ref<AbstractStep>> steps;
    Asset<NecklaceConfig> necklaceConfig;
    // The glass workpiece, with its JewelObjective; each later step gets the one before's Target instead.
    Ref<Node> target;

    COPIED_FIELDS(Component, chooseBottleStep, breakBottleStep, laserCutStep, polishJewelStep, placeJewelStep,
                  ringShowStep, packStep, takePhotoStep, steps, necklaceConfig, target)

    static Ref<CreateJewelController> Instance() { return instance; }
    OptionalRef<bauble::JewelHolder> JewelHodler() const { return nullptr; }
    bauble::MechanicType MechanicType() const { return MechanicType::Bottle; }

    // The progress points passed; the HUD's bar follows.
    int CurrentStep() const { return currentStep; }
    void SetCurrentStep(int value);
    // The number of listed steps that count as progress points.
    int getStepCount() const;
    int GetScore() const { return 2; }

protected:
    void Start() override;

private:
    // Mounts the first necklace's glass piece in the workpiece.
    void initWithConfig();
    Routine startGame();
    // Shows the "BetweenStages" interstitial when one is ready, and waits for its end.
    Routine betweenSteps();
    // One listed step, with its events when it has a name.
    Routine runListed(Ref<AbstractStep> step, const char* eventName);
    Routine startChooseBottleStep() { return runListed(stepOf(chooseBottleStep), "Choose Bottle"); }
    Routine startBreakBottleStep() { return runListed(stepOf(breakBottleStep), "Break Bottle"); }
    Routine startLaserCutStep() { return runListed(stepOf(laserCutStep), "Laser Cut"); }
    Routine startPolishJewelStep() { return runListed(stepOf(polishJewelStep), "Polish Jewel"); }
    Routine startPlaceJewelStep() { return runListed(stepOf(placeJewelStep), "Place Jewel"); }
    Routine ShowNecklaceStep() { return runListed(stepOf(ringShowStep), nullptr); }
    Routine startShowRingStep();
    Routine StartTakePhotoStep();
    Routine StartPackStep();
    template <class Step>
    static Ref<AbstractStep> stepOf(Ref<Step> step);

    static inline Ref<CreateJewelController> instance;
    std::map<EStep, Routine> routines;
    OptionalRef<bauble::MainWindow> mainWindow;
    int currentStep = 0;
    OptionalRef<JewelObjective> objective;
};

}  // namespace bauble
