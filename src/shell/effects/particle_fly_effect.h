#pragma once

#include <vector>

#include "platform/base/event.h"
#include "platform/particles/particle_system.h"

namespace bauble {

// Particles that burst out and then gather onto a target, one after another, growing or shrinking to `size`
// on the way. The particles' node is hidden but during a flight.
class ParticleFlyEffect : public Component {
public:
    Ref<ParticleSystem> m_particles;
    Ref<Node> m_target;
    // From a particle's start of flight at 0 to its arrival at 1: the share of the remaining way that it goes
    // in each update.
    Curve m_curve;
    // The whole flight, after the burst has had `m_delayTime` seconds.
    float m_moveTime = 0;
    float m_delayTime = 0;
    // How much later each particle sets off than the one before, as a share of the flight's measure.
    float m_particleMoveDuration = 0;
    int m_particleCount = 0;
    float size = 1;

    Event<> OnParticleStartPlay;
    Event<> OnParticleEndPlay;
    bool m_stopSound = false;

    // Starts a flight; one that runs is given up.
    void FlyDiamond();
    // The stages of a flight.
    void SetTarget(Ref<ParticleSystem> particleSystem);
    void PlayFly();
    // Moves the first `particleCount` of `particles` on towards `targetPos`, in the system's space, for the
    // flight's measure `f`, and hands them to the system.
    void SetParticlePositions(int particleCount, std::vector<Particle>& particles,
                              Ref<ParticleSystem> particleSystem, Vec3 targetPos, float f);

    COPIED_FIELDS(Component, m_particles, m_target, m_curve, m_moveTime, m_delayTime, m_particleMoveDuration,
                  m_particleCount, size, OnParticleStartPlay, OnParticleEndPlay)

protected:
    void Awake() override { m_particles->node->SetActive(false); }

private:
    void endFlight();

    std::vector<float> m_startFxSize;
    // The particles as the flight moves them.
    std::vector<Particle> flying;
};

}  // namespace bauble
