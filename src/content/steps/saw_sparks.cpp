/*
 * Builds one node under the saw that carries two looping emitters, their feedbacks and a
 * FireShootCtrl, which the caller gets back. The emitters and the shake are the same for either
 * tool; the set decides only which of the controller's two groups of fields receives them.
 */
#include "content/steps/saw_sparks.h"

#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "platform/feedback/particles_feedback.h"

namespace bauble {

using namespace kit;

// Streaks that fly off the blade along its plane, with a few slower embers; the shake of the saw plays with
// them.
Ref<FireShootCtrl> AddSawSparks(Ref<Node> saw, SparkSet set) {
    Ref<Node> node = AddNode(saw, "Sparks", {{-0.03f, 0.002f, 0}, {0, -90, 0}});
    Ref<FireShootCtrl> control = node->Add<FireShootCtrl>();
    Ref<ParticleSystem> streaks = AddParticles(node, "Streaks", "");
    streaks->loop = true;
    // With lifetimes of 0.18 to 0.4 seconds, 160 a second keeps at most about 64 streaks in the
    // air; the embers, 18 a second for up to 0.6, stay near 11.
    streaks->emissionRate = 160;
    streaks->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.002f, .angle = 35};
    streaks->startLifetime = {0.18f, 0.4f};
    streaks->startSpeed = {0.35f, 0.8f};
    streaks->startSize = {0.0012f, 0.002f};
    streaks->gravity = {0, -2.5f, 0};
    streaks->stretchSeconds = 0.025f;
    // Sparks already in flight keep their own path when the saw moves on, instead of being dragged
    // along with it.
    streaks->simulationSpace = ParticleSystem::Space::World;
    streaks->alphaOverLife = Curve::Smooth({{0, 1}, {0.7f, 0.9f}, {1, 0}});
    Ref<ParticleSystem> embers = AddParticles(node, "Embers", "ui/sparkle");
    embers->loop = true;
    embers->emissionRate = 18;
    embers->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.003f, .angle = 50};
    embers->startLifetime = {0.3f, 0.6f};
    embers->startSpeed = {0.05f, 0.18f};
    embers->startSize = {0.004f, 0.008f};
    embers->spin = {-200, 200};
    embers->simulationSpace = ParticleSystem::Space::World;
    embers->sizeOverLife = Curve::Smooth({{0, 0.4f}, {0.2f, 1}, {1, 0}});

    Ref<FeedbackPlayer> player = node->Add<FeedbackPlayer>();
    // A feedback holds one emitter, so each gets its own, on the same node as the player.
    for (Ref<ParticleSystem> particles : {streaks, embers})
        node->Add<ParticlesFeedback>()->particles = particles;
    Ref<PositionFeedback> shake = node->Add<PositionFeedback>();
    shake->amplitude = {0.0008f, 0.0006f, 0};
    shake->frequency = 24;
    // Only the chosen group is filled. The game type is set for the kitchenware alone, so the
    // hardware relies on the controller's default.
    if (set == SparkSet::HardWare) {
        control->mainParticle = streaks;
        control->changeParticles = {streaks, embers};
        control->feedbacks = {player};
        control->sawAnim_Feedbacks = shake;
        control->useSaw = true;
    } else {
        control->m_GameType = FireShootCtrl::GameType::Culinary;
        control->mainParticle_2 = streaks;
        control->changeParticles_2 = {streaks, embers};
        control->feedbacks_2 = {player};
        control->sawAnim_Feedbacks_2 = shake;
        control->useSaw_2 = true;
    }
    return control;
}

}  // namespace bauble
