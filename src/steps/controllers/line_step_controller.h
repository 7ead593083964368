#pragma once

#include "steps/controllers/cut_grind_controller.h"

namespace bauble {

class ChooseLineStep;
class LineAbraseStep;
class LineBendStep;
class LineCutStep;

// The spoon ring: the choice of a spoon, then its cut and its grind, each tried again on a fresh copy until
// it is perfect, at a star a failure; then the base's list, which begins with the bend.
class LineStepController : public CutGrindController {
public:
    static constexpr const char* CUT_STEP_KEY = "CutLineStep";
    static constexpr const char* ABRASE_STEP_KEY = "LineAbraseStep";

    Ref<ChooseLineStep> chooseLineObjectiveStep;
    // Each retry replaces these with a new instance of its template.
    Ref<LineCutStep> lineCutStep;
    Ref<LineAbraseStep> lineAbraseStep;
    Ref<LineBendStep> lineBendStep;

    COPIED_FIELDS(CutGrindController, chooseLineObjectiveStep, lineCutStep, lineAbraseStep, lineBendStep)

    bauble::MechanicType MechanicType() const override { return MechanicType::Spoon; }
    // How many of the cut and the grind scored; no one asks.
    int GetScore() const;

protected:
    void Start() override;
    int getStepCount() const override;

    Routine startChooseLineObjectiveStep();
    Routine startCutLineStep(Ref<Node> attempt, bool isRetry);
    Routine startLineAbraseStep(Ref<Node> attempt, bool isRetry);
    Routine startLineBendStep();

    Routine runChoice() override { return startChooseLineObjectiveStep(); }
    Ref<Node> chosenWorkpiece() const override;
    Routine runCut(Ref<Node> attempt, bool isRetry) override { return startCutLineStep(attempt, isRetry); }
    Routine runGrind(Ref<Node> attempt, bool isRetry) override;
    bool cutPassed() const override;
    bool grindPassed() const override;
    void renewCut() override;
    void renewGrind() override;
    // Asks the SDK to show one; with none to show, it goes on at once.
    Routine tryAgain(bool isCut) override;
};

}  // namespace bauble
