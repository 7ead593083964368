#pragma once

#include "platform/scene/assets.h"
#include "steps/controllers/base_step_controller.h"

namespace bauble {

// What the nut ring and the spoon ring share: the choice of a workpiece, then the cut and the grind, each
// tried again on a fresh copy of the workpiece until it is perfect, at a star a failure; then the finishing
// steps of the base. A subclass names its steps through the hooks below.
class CutGrindController : public BaseStepController {
protected:
    Routine startGame() override;

    // The choice, run on its own rather than through the routine table; its target is the workpiece.
    virtual Routine runChoice() = 0;
    virtual Ref<Node> chosenWorkpiece() const = 0;
    // One attempt at a stage on a copy of the workpiece, with its analytics; the step is deactivated after.
    virtual Routine runCut(Ref<Node> attempt, bool isRetry) = 0;
    virtual Routine runGrind(Ref<Node> attempt, bool isRetry) = 0;
    virtual bool cutPassed() const = 0;
    virtual bool grindPassed() const = 0;
    // Replaces the failed step by a new instance of its template.
    virtual void renewCut() = 0;
    virtual void renewGrind() = 0;
    // The "TryAgain" interstitial before a retry; `isCut` tells which stage failed.
    virtual Routine tryAgain(bool isCut) = 0;

    // A fresh instance of a step's template, in the place of the one that failed, kept inactive.
    template <class Step>
    static Ref<Step> Renew(Ref<Step> failed, const char* key) {
        const Ref<Node> parent = failed->node->Parent();
        failed->node->Destroy();
        const Ref<Node> copy = Instantiate(Assets::LoadTemplate(key), parent);
        copy->SetActive(false);
        return copy->template Get<Step>();
    }
};

}  // namespace bauble
