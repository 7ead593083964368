#include "shell/effects/particle_fly_effect.h"

#include "platform/tweens/tween.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class ParticleFlyEffectTest : public GameTest {
protected:
    ParticleFlyEffectTest() {
        Ref<Node> holder = Node::Create("Effect");
        holder->SetActive(false);
        effect = holder->Add<ParticleFlyEffect>();
        effect->m_particles = Node::Create("Diamonds", holder)->Add<ParticleSystem>();
        effect->m_particles->burstCount = 5;
        effect->m_particles->startLifetime = {10};
        effect->m_particles->startSpeed = {1};
        effect->m_particles->startSize = {0.2f};
        effect->m_target = Node::Create("Counter");
        effect->m_target->SetPosition({1, 2, 3});
        effect->m_curve = Curve::Linear({{0, 0}, {1, 1}});
        effect->m_moveTime = 1;
        effect->m_delayTime = 0.1f;
        effect->m_particleMoveDuration = 0.1f;
        effect->m_particleCount = 4;
        effect->size = 0.05f;
        effect->OnParticleStartPlay.Add(effect, [this] { ++starts; });
        effect->OnParticleEndPlay.Add(effect, [this] { ++ends; });
        holder->SetActive(true);
    }

    std::vector<Particle>& Flying() { return effect->m_particles->Particles(); }

    Ref<ParticleFlyEffect> effect;
    int starts = 0;
    int ends = 0;
};

TEST_F(ParticleFlyEffectTest, TheParticlesGatherOnTheTargetOneAfterAnother) {
    EXPECT_FALSE(effect->m_particles->node->IsActiveSelf());
    effect->FlyDiamond();
    RunSeconds(0.5f);
    // A second flight gives up the first.
    effect->FlyDiamond();
    EXPECT_EQ(starts, 2);
    // The burst stops at the count; the flight takes a second once the delay is over, and the flight's
    // measure runs from -0.4 to 1.4. The first particle sets off at once and arrives at 0.56 s, the last
    // sets off at 0.17 s and arrives at 0.72 s.
    RunSeconds(0.2f);
    ASSERT_EQ(Flying().size(), 4u);
    EXPECT_LT(glm::length(Flying()[0].position), 0.8f * glm::length(Flying()[3].position));
    RunSeconds(0.5f);
    EXPECT_THAT(Flying()[0].position, IsNear(Vec3(), 1e-6f));
    EXPECT_FLOAT_EQ(Flying()[0].size, 0.05f);
    EXPECT_EQ(ends, 0);

    RunSeconds(0.15f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->m_particles->node->IsActiveSelf());
    EXPECT_FALSE(Tween::IsTweening(effect->node));
    RunSeconds(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(ParticleFlyEffectTest, WithNothingToFlyItEndsAtOnce) {
    effect->m_particles->burstCount = 0;
    effect->FlyDiamond();
    RunSeconds(0.1f);
    EXPECT_EQ(ends, 0);
    RunFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(effect->m_particles->node->IsActiveSelf());
}

TEST_F(ParticleFlyEffectTest, ACurveThatStopsShortEndsWithTheFlight) {
    effect->m_curve = Curve::Constant(0.5f);
    effect->FlyDiamond();
    RunSeconds(1.05f);
    EXPECT_EQ(ends, 0);
    RunSeconds(0.1f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace bauble
