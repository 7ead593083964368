/*
 * Prepares a piece of furniture for its entrance and plays that entrance when asked. AddComponent
 * collects the animator and the particle systems and puts them to rest, but leaves the item itself
 * as it is; PlayEffect does nothing on an item that is active, so the caller has to hide it
 * beforehand.
 */
#include "progression/upgrades/decoration_cell.h"

#include "platform/tweens/tween.h"
#include "shell/sound/sound_manager.h"

namespace bauble {

Ref<DecorationCell> DecorationCell::AddComponent(Ref<Node> item) {
    const Ref<DecorationCell> cell = item->Add<DecorationCell>();
    cell->m_animator = item->Get<Animator>();
    // The animator is optional; an item without one still gets the sound and the particles.
    if (cell->m_animator) cell->m_animator->SetEnabled(false);
    cell->m_showEffects = item->GetAllInChildren<ParticleSystem>(Search::All);
    for (Ref<ParticleSystem> effect : cell->m_showEffects) effect->node->SetActive(false);
    return cell;
}

void DecorationCell::PlayEffect() {
    if (node->IsActiveSelf()) return;
    SoundManager::Instance->PlaySFX(SoundsClip::pelk_upgrade_decoration, false);
    // The item goes active before its animator and particles start, since they do not run on an
    // inactive node.
    node->SetActive(true);
    if (m_animator) {
        m_animator->SetEnabled(true);
        m_animator->Play(m_animator->CurrentState(), 0);
    }
    for (Ref<ParticleSystem> effect : m_showEffects) {
        effect->node->SetActive(true);
        effect->Play();
    }
    // Once the entrance has had its time the animator is switched off again, the state in which
    // AddComponent left it.
    Tween::DelayedCall(node, ANIMATION_SECONDS, [this] {
        if (m_animator) m_animator->SetEnabled(false);
    });
}

}  // namespace bauble
