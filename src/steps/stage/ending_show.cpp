/*
 * Stages the hand-over by filling the customer and ring slots and then driving the camera, ring
 * and customer animators with the same parameters. Play reads the kind, outcome and variant as it
 * starts, so they and the customer must be set before it.
 */
#include "steps/stage/ending_show.h"

#include "progression/customers/customer.h"
#include "shell/utilities/utils.h"

namespace bauble {

void EndingShow::Awake() {
    instance = this;
    virtualCamera->node->SetParent(cameraWrap, Keep::World);
    // Reparenting kept the world pose, so zeroing the local one is what puts the camera exactly on
    // the wrap.
    virtualCamera->node->SetLocalPosition({});
    virtualCamera->node->SetLocalRotation({});
    virtualCamera->lookAt = cameraLookAt;
}

void EndingShow::SetCustomer(Ref<Node> value) {
    const Ref<Node> copy = Instantiate(value);
    // Off at once, so that the copy never takes its place in the line before it goes.
    if (const Ref<bauble::Customer> inLine = copy->Get<bauble::Customer>()) {
        inLine->SetEnabled(false);
        inLine->DestroyComponent();
    }
    copy->SetParent(customerSlot, Keep::World);
    Utils::ResetTransform(copy);
    customer = copy;
    customerAnimator = copy->GetOrAdd<Animator>();
    customerAnimator->controller = customerAnimatorController;
}

void EndingShow::SetTarget(Ref<Node> value) {
    value->SetParent(ringSlot, Keep::World);
    Utils::ResetTransform(value);
    target = value;
}

std::vector<Ref<Animator>> EndingShow::animators() const {
    std::vector<Ref<Animator>> all{cameraAnimator, ringAnimator};
    if (customerAnimator) all.push_back(customerAnimator);
    return all;
}

Routine EndingShow::Play() {
    const Ref<EndingShow> self = this;
    for (Ref<Animator> animator : animators()) {
        animator->SetInteger(TYPE_PARAMETER, static_cast<int>(finalObjectiveType));
        animator->SetFloat(WIN_PARAMETER, isWin ? 1.f : 0.f);
        // Turns the index into a fraction: with three variants, 0, 1 and 2 give 0, 0.33 and 0.67.
        // The cast keeps the division from truncating to 0.
        animator->SetFloat(ANIMATION_INDEX_PARAMETER, static_cast<float>(animationIndex) / VARIANTS);
    }
    co_await WaitSeconds(PICK_SECONDS);
    for (Ref<Animator> animator : self->animators()) animator->SetInteger(TYPE_PARAMETER, NO_TYPE);
    co_await WaitSeconds(REACTION_SECONDS);
    self->starParticle->Play();
    // Nothing follows this wait; it keeps the routine's caller waiting for the stars, for 1 + 4 +
    // 1.5 = 6.5 seconds in all.
    co_await WaitSeconds(STARS_SECONDS);
}

void EndingShow::PlayTest(bool win) {
    isWin = win;
    StartRoutine(Play());
}

}  // namespace bauble
