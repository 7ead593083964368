/*
 * Plays the choice, then the cut and the grind as two retry loops over copies of an inactive
 * workpiece. The copy that passes the cut becomes the grind's workpiece, and the one that passes
 * the grind becomes the base's target.
 */
#include "steps/controllers/cut_grind_controller.h"

namespace bauble {

Routine CutGrindController::startGame() {
    co_await runChoice();
    // Never worked on itself: every attempt works on a copy.
    Ref<Node> workpiece = target = chosenWorkpiece();
    workpiece->SetActive(false);

    bool isRetry = false;
    Ref<Node> attempt;
    while (true) {
        // Where the chosen workpiece stands.
        attempt = Instantiate(workpiece);
        attempt->SetActive(true);
        co_await runCut(attempt, isRetry);
        if (cutPassed()) break;
        co_await tryAgain(true);
        attempt->Destroy();
        renewCut();
        isRetry = true;
        // The floor in SetScore holds: from 2, one failed cut and two failed grinds give 1, 0 and
        // 0.
        SetScore(Score() - 1);
    }
    SetCurrentStep(CurrentStep() + 1);
    co_await betweenSteps();
    workpiece->Destroy();
    workpiece = target = attempt;
    workpiece->SetActive(false);
    Vec3 position = workpiece->Position();
    Quat rotation = workpiece->Rotation();

    isRetry = false;
    while (true) {
        // A retry starts where the failed copy was left.
        attempt = Instantiate(workpiece);
        attempt->SetPosition(position);
        attempt->SetRotation(rotation);
        attempt->SetActive(true);
        co_await runGrind(attempt, isRetry);
        if (grindPassed()) break;
        co_await tryAgain(false);
        // Read before Destroy, for the next copy.
        position = attempt->Position();
        rotation = attempt->Rotation();
        attempt->Destroy();
        renewGrind();
        isRetry = true;
        SetScore(Score() - 1);
    }
    SetCurrentStep(CurrentStep() + 1);
    co_await betweenSteps();
    workpiece->Destroy();
    // The old target was just destroyed, and the base's steps read this member.
    target = attempt;
    co_await BaseStepController::startGame();
}

}  // namespace bauble
