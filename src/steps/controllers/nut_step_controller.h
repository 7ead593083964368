#pragma once

#include "steps/controllers/cut_grind_controller.h"

namespace bauble {

class AbraseStep;
class ChooseObjectiveStep;
class CutStep;

// The nut ring: the choice of a nut, then the cut and the grind, each tried again on a fresh copy of the nut
// until it is perfect, at a star a failure; then the finishing steps of the base.
class NutStepController : public CutGrindController {
public:
    static constexpr const char* CUT_STEP_KEY = "CutStep";
    static constexpr const char* ABRASE_STEP_KEY = "AbraseStep";

    Ref<ChooseObjectiveStep> chooseObjectiveStep;
    // Each retry replaces these with a new instance of its template.
    Ref<CutStep> cutStep;
    Ref<AbraseStep> abraseStep;

    COPIED_FIELDS(CutGrindController, chooseObjectiveStep, cutStep, abraseStep)

    bauble::MechanicType MechanicType() const override { return MechanicType::Nut; }

protected:
    void Start() override;
    int getStepCount() const override;

    Routine startChooseObjectiveStep();
    Routine startCutStep(Ref<Node> attempt, bool isRetry);
    Routine startAbraseStep(Ref<Node> attempt, bool isRetry);

    Routine runChoice() override { return startChooseObjectiveStep(); }
    Ref<Node> chosenWorkpiece() const override;
    Routine runCut(Ref<Node> attempt, bool isRetry) override { return startCutStep(attempt, isRetry); }
    Routine runGrind(Ref<Node> attempt, bool isRetry) override;
    bool cutPassed() const override;
    bool grindPassed() const override;
    void renewCut() override;
    void renewGrind() override;
    // Only when one is ready; the cut's callback logs too.
    Routine tryAgain(bool isCut) override;
};

}  // namespace bauble
