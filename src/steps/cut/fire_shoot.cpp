/*
 * Switches the sparks of the set that m_GameType picks, ties the metal set's shake to the saw
 * model, and tints sprays. The type is read at each call, so it has to be set before Play or
 * ChangeColor and stay the same until StopPlay.
 */
#include "steps/cut/fire_shoot.h"

#include "platform/scene/scenes.h"
#include "platform/tweens/tween.h"
#include "steps/cut/cutter.h"

namespace bauble {

void FireShootCtrl::Start() {
    if ((isHardWare() && useSaw) || (!isHardWare() && useSaw_2)) {
        // setFeedBack looks for the saw model once, after this delay, and does not try again if
        // none is loaded by then.
        Tween::DelayedCall(node, 0.05f, [this] { setFeedBack(); });
    }
}

void FireShootCtrl::setFeedBack() {
    Log::Info("FireShootCtrl game type {}", isHardWare() ? "HardWare" : "Culinary");
    if (!isHardWare()) return;
    const Ref<Cutter> cutter = Scenes::Find<Cutter>();
    if (!cutter || !cutter->sawModel) return;
    saw = cutter->sawModel;
    if (sawAnim_Feedbacks) sawAnim_Feedbacks->SetAnimatedTarget(cutter->sawModel);
}

void FireShootCtrl::Play() { play(true); }

void FireShootCtrl::StopPlay() { play(false); }

void FireShootCtrl::play(bool on) {
    const auto& players = isHardWare() ? feedbacks : feedbacks_2;
    if (!players.empty()) {
        on ? FeedbackPlayer::PlayAll(players) : FeedbackPlayer::StopAll(players);
    } else if (const OptionalRef<ParticleSystem>& main = isHardWare() ? mainParticle : mainParticle_2) {
        on ? main->Play() : main->Stop();
    }
}

void FireShootCtrl::ChangeColor(Color color) {
    for (Ref<ParticleSystem> particles : isHardWare() ? changeParticles : changeParticles_2) {
        particles->startColor = color;
    }
}

void FireShootColor::Start() {
    // Kept in step with MatelSpray by index, with null for an empty entry, which the tinting
    // skips.
    renderers.assign(MatelSpray.size(), nullptr);
    for (size_t i = 0; i < MatelSpray.size(); ++i) {
        if (MatelSpray[i]) renderers[i] = MatelSpray[i]->node->Get<ParticleRenderer>();
    }
    ChangeMatelSprayColor(selectColor);
}

void FireShootColor::ChangeMatelSprayColor(int index) {
    // An index outside the palette leaves the colours as they are.
    if (index < 0 || index >= std::ssize(changeColor)) return;
    for (const OptionalRef<ParticleRenderer>& renderer : renderers) {
        if (renderer) renderer->material->SetMainColor(changeColor[size_t(index)]);
    }
}

}  // namespace bauble
