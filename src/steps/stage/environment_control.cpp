/*
 * Swaps the backdrop when the ring show's begin event arrives, listening only while the component
 * is enabled. The end event just hides the stars; the material, fog colour and hidden environment
 * stay as the show left them. Apart from that, the customers' backdrop is changed through its
 * plane's own material.
 */
#include "steps/stage/environment_control.h"

#include "platform/base/time.h"
#include "platform/render/fog.h"
#include "platform/tweens/tween.h"
#include "progression/flow/level_manager.h"
#include "shell/events/event_manager.h"

namespace bauble {

using Nubi::Events::EventManager;

void EnvironmentControl::OnEnable() {
    const EventManager::Listener begin(this, &EnvironmentControl::onShowRingStepBegin);
    const EventManager::Listener end(this, &EnvironmentControl::onShowRingStepEnd);
    EventManager::AddListener(SHOW_BEGIN_EVENT, begin);
    EventManager::AddListener(SHOW_END_EVENT, end);
}

void EnvironmentControl::OnDisable() {
    // Built from the same object and methods as in OnEnable, so that they identify the listeners
    // added there.
    const EventManager::Listener begin(this, &EnvironmentControl::onShowRingStepBegin);
    const EventManager::Listener end(this, &EnvironmentControl::onShowRingStepEnd);
    EventManager::RemoveListener(SHOW_BEGIN_EVENT, begin);
    EventManager::RemoveListener(SHOW_END_EVENT, end);
}

void EnvironmentControl::onShowRingStepBegin() {
    backgroundPlane->node->SetActive(false);
    const Ref<EnvironmentControl> self = this;
    Tween::DelayedCall(node, SWAP_DELAY, [self] {
        // The component may be gone by the time the delay ends, so it is checked before its fields
        // are used.
        if (!self) return;
        self->background->Get<MeshRenderer>()->SetMaterial(self->showRingMaterial);
        if (const Ref<Fog> fog = Fog::Latest()) fog->color = self->finalBackgroundColor;
        self->environment->SetActive(false);
        self->backgroundStar->SetActive(true);
    });
}

void EnvironmentControl::onShowRingStepEnd() { backgroundStar->SetActive(false); }

void EnvironmentControl::LerpCustomerBg(int texId) {
    const Asset<Material> material = backgroundPlane1->OwnMaterial();
    material->SetFloat(TEXTURE_ID_PROPERTY, static_cast<float>(texId));
    // Ratio 1 is what remains when no blend runs; otherwise the tween below takes it from 0 to 1.
    material->SetFloat(LERP_RATIO_PROPERTY, 1);
    const Ref<LevelManager> levels = LevelManager::Instance();
    const int level = levels ? levels->currentLevel : 0;
    // Levels 0, 5 and 10 pass, while 7 does not, as 7 % 5 is 2. With no level manager the level
    // counts as 0, leaving only the time to decide.
    if (level % BLEND_EVERY_LEVELS == 0 && Time::UnscaledNow() > BLEND_AFTER_SECONDS) {
        Tween::Value(backgroundPlane1->node, 0, 1, BLEND_SECONDS,
                     [material](float ratio) { material->SetFloat(LERP_RATIO_PROPERTY, ratio); });
    }
}

void EnvironmentControl::OnShowCustomer() { showChildren(false); }

void EnvironmentControl::OnHideCustomer() { showChildren(true); }

void EnvironmentControl::showChildren(bool shown) {
    // Switches the children and not the node itself, so hiding them does not disable this
    // component or drop its listeners.
    for (Ref<Node> child : node->Children()) child->SetActive(shown);
}

}  // namespace bauble
