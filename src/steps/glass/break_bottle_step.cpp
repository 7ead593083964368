/*
 * Runs three hammer blows against a bottle as a chain of routines. StartStep makes the hammer,
 * opens the progress window and waits on breakAll, which moves the hammer and sleeps until
 * isBreakComplete. Update feeds presses and releases to the hammer, whose events come back to
 * onBreakBottle at the hit and to onBreakComplete once it is at rest again. SetTarget has to come
 * before StartStep, since the hammer's places are read from the bottle.
 */
#include "steps/glass/break_bottle_step.h"

#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/tweens/tween.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"

namespace bauble {
namespace {

// The hammer goes from one place to the next over this long.
constexpr float PLACE_SECONDS = 0.8f;

}  // namespace

void BreakBottleStep::SetTarget(Ref<Node> value) {
    target = value;
    OnTargetChanged(value, 0);
}

void BreakBottleStep::OnTargetChanged(Ref<Node> value, float time) {
    AbstractStep::OnTargetChanged(value, time);
    brokenBottle = value->GetInChildren<bauble::BrokenBottle>(Search::All);
}

void BreakBottleStep::chooseHammer() {
    // A stored skin that the list no longer holds swings the first hammer, as the saw and the grinder do.
    const Ref<Node> copy = hammerConfig->GetSkinItem(ToolSkinId(GameItemType::Hammer))->GetModelInstance();
    copy->SetParent(hammerSlot, Keep::Local);
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    copy->SetLocalScale(ONE);
    hammer = copy->Get<bauble::Hammer>();
    StartRoutine(placeHammer(brokenBottle->HammerWraps.at(0), 0));
}

Routine BreakBottleStep::placeHammer(Ref<Node> place, float time) {
    const Ref<Node> moving = hammer->node;
    // Keeping the world pose leaves the hammer where it is seen; its local position and rotation
    // then measure the way still to go, which `apply` takes to zero. A local x of 2 is 1.5 at v =
    // 0.25.
    moving->SetParent(place, Keep::World);
    const Vec3 position = moving->LocalPosition();
    const Quat rotation = moving->LocalRotation();
    const auto apply = [moving, position, rotation](float v) {
        moving->SetLocalPosition(glm::mix(position, Vec3(), Clamp01(v)));
        moving->SetLocalRotation(glm::slerp(rotation, Quat(), v));
    };
    if (time <= 0) {
        apply(1);
        co_return;
    }
    co_await Tween::Value(moving, 0, 1, time, apply);
}

Routine BreakBottleStep::StartStep() {
    co_await WaitSeconds(1);
    chooseHammer();
    co_await NextFrame();

    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    createJewelWindow = mainWindow->LoadWindow<CreateJewelWindow>("UI_CreateJewelWindow");
    // The three blows show as the window's bar fills.
    createJewelWindow->ShowProgressBar(true);
    createJewelWindow->SetProgress(0);
    // Both handlers are in place before the hammer is enabled and touches are let through, so no
    // blow goes unheard.
    hammer->BreakBottleEvent.Add(this, &BreakBottleStep::onBreakBottle);
    hammer->BreakCompleteEvent.Add(this, &BreakBottleStep::onBreakComplete);
    co_await WaitSeconds(0.1f);

    mainWindow->ShowTips("TAP TO BREAK");
    isStarted = true;
    hammer->SetEnabled(true);
    co_await breakAll();

    hammer->BreakBottleEvent.Remove(this);
    hammer->BreakCompleteEvent.Remove(this);
    isStarted = false;
    hammer->node->SetActive(false);
    co_await WaitSeconds(1);
    createJewelWindow->Destroy();
}

Routine BreakBottleStep::breakAll() {
    for (int i = 0; i < BREAK_COUNT; ++i) {
        // Set before the hammer moves, since onBreakBottle picks its explosion point and particles
        // by it.
        currentBreakCount = i;
        co_await placeHammer(brokenBottle->HammerWraps.at(size_t(i)), i == 0 ? 0 : PLACE_SECONDS);
        co_await WaitUntil([this] { return isBreakComplete; });
        // Cleared for the next blow, which would otherwise count as done without a swing.
        isBreakComplete = false;
        createJewelWindow->SetProgress(float(i + 1) / BREAK_COUNT);
    }
}

void BreakBottleStep::Update() {
    if (!isStarted) return;
    if (Input::PointerPressed()) {
        hammer->TouchBegin();
        mainWindow->HideTips();
    } else if (Input::PointerReleased()) {
        hammer->TouchEnd();
    }
}

void BreakBottleStep::onBreakBottle() {
    const auto index = size_t(currentBreakCount);
    brokenBottle->ExplosionPoints.at(index)->Explode();
    Haptics::Play(Haptic::Success);
    brokenBottle->BreakParticles.at(index)->Play();
}

void BreakBottleStep::onBreakComplete() {
    isBreakComplete = true;
    // Also stops the event from repeating: swing raises it while isTouchBottle holds at time 0,
    // and Reset clears that flag.
    hammer->Reset();
}

}  // namespace bauble
