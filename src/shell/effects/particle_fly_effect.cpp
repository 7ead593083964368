/*
 * Lets a particle burst run for a delay, then takes over its particles and moves them by a tween
 * until the last one arrives. `FlyDiamond` drives the stages, and `endFlight` closes them. The
 * moved particles live in `flying`, which is written back to the system at each step.
 */
#include "shell/effects/particle_fly_effect.h"

#include "platform/tweens/tween.h"

namespace bauble {

void ParticleFlyEffect::FlyDiamond() {
    m_stopSound = false;
    OnParticleStartPlay.Raise();
    // Drops the waiting call or the flight of an earlier start, which then raises no
    // `OnParticleEndPlay`.
    Tween::CancelAll(node);
    m_particles->maxParticles = m_particleCount;
    m_particles->node->SetActive(false);
    m_particles->node->SetActive(true);
    m_particles->Play();
    SetTarget(m_particles);
    Tween::DelayedCall(node, m_delayTime, [this] { PlayFly(); });
}

void ParticleFlyEffect::SetTarget(Ref<ParticleSystem> particleSystem) {
    particleSystem->simulationSpace = ParticleSystem::Space::Custom;
    // In the target's own space the target is the origin, which is why `PlayFly` passes a zero
    // `targetPos`.
    particleSystem->customSpace = m_target;
}

void ParticleFlyEffect::PlayFly() {
    flying = m_particles->Particles();
    flying.resize(std::min<size_t>(flying.size(), std::max(0, m_particles->maxParticles)));
    const int count = static_cast<int>(flying.size());
    m_startFxSize.clear();
    // Kept index for index with `flying`, since the sizes there are overwritten as the flight goes
    // on.
    for (const Particle& particle : flying) m_startFxSize.push_back(particle.size);

    // The measure starts low enough for the first particle to begin at 0. With 10 particles and a
    // share of 0.05 it runs from -0.5 to 1.5; the first travels from -0.5 to 0.5, the last from
    // -0.05 to 0.95.
    const float lead = m_particleMoveDuration * static_cast<float>(count);
    const Tween flight = Tween::Value(node, -lead, lead + 1, m_moveTime, [this, count](float f) {
        SetParticlePositions(count, flying, m_particles, Vec3(), f);
        // The last particle to set off arrives last. A curve that stops short of 1 ends with the flight.
        const float last = count == 0 ? 1 : m_curve.Evaluate(Clamp01(m_particleMoveDuration + f));
        // With no particles the flight ends at its first step.
        if (last >= 1) endFlight();
    });
    flight.OnComplete([this] { endFlight(); });
}

void ParticleFlyEffect::SetParticlePositions(int particleCount, std::vector<Particle>& particles,
                                             Ref<ParticleSystem> particleSystem, Vec3 targetPos, float f) {
    for (int i = 0; i < particleCount; ++i) {
        Particle& particle = particles[i];
        const float t = Clamp01(m_particleMoveDuration * static_cast<float>(particleCount - i) + f);
        const float b = m_curve.Evaluate(t);
        // The position closes a share of what is left, so it builds on the step before, while the
        // size is blended afresh from the starting size.
        particle.position += Clamp01(b) * (targetPos - particle.position);
        particle.velocity = {};
        particle.size = Lerp(m_startFxSize[i], size, b);
    }
    particleSystem->Particles().assign(particles.begin(), particles.begin() + particleCount);
}

void ParticleFlyEffect::endFlight() {
    m_particles->node->SetActive(false);
    OnParticleEndPlay.Raise();
    Tween::CancelAll(node);
}

}  // namespace bauble
