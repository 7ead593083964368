/*
 * Simulates particles in the space that spaceNode picks and turns them into quads for drawing.
 * AdvanceAll steps the systems in the roster: live particles move and die first, then emitFor
 * works out from the burst and the rate how many are due, and Emit adds them. Play only sets flags
 * through begin, so its particles come with the next advance, whereas a direct call of Emit adds
 * them at once.
 */
#include "platform/particles/particle_system.h"

#include <utility>

#include "platform/base/time.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// Measures the x axis alone, so under an uneven scale sizes and gravity follow x.
float ScaleOf(const Mat4& matrix) { return glm::length(Vec3(matrix[0])); }

}  // namespace

void ParticleSystem::Play() {
    for (Ref<ParticleSystem> system : node->GetAllInChildren<ParticleSystem>()) {
        // A system without a rate is begun again even while it emits, so that playing it repeats
        // its burst. Two calls before the next advance still give one burst.
        if (!system->emitting || system->emissionRate == 0) system->begin();
    }
}

void ParticleSystem::Stop() {
    for (Ref<ParticleSystem> system : node->GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (Ref<ParticleSystem> system : node->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const Ref<Node> space = spaceNode();
    // Shapes are sampled in the node's space. A null space is the world, where the node's own
    // matrix is enough.
    const Mat4 toSpace =
        space == node ? Mat4(1) : (space ? space->WorldToLocal() : Mat4(1)) * node->LocalToWorld();
    const float scale = ScaleOf(toSpace);
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
        const std::optional<Ray> start = sampler.Sample(shape, random);
        // A failed sample still uses up one of the count, so the loop ends even if the shape never
        // yields a point.
        if (!start) continue;
        const Color shade =
            palette.empty() ? WHITE : palette[random.Range(0, static_cast<int>(palette.size()))];
        particles.push_back({.position = toSpace * Vec4(start->origin, 1),
                             .velocity = toSpace * Vec4(start->direction * draw(startSpeed), 0),
                             .acceleration = gravity * scale,
                             .size = draw(startSize) * scale,
                             .color = startColor * shade,
                             .rotation = draw(startRotation),
                             .spin = draw(spin),
                             .lifetime = draw(startLifetime)});
    }
}

Mat4 ParticleSystem::SimulationToWorld() const {
    const Ref<Node> space = spaceNode();
    return space ? space->LocalToWorld() : Mat4(1);
}

std::vector<ParticleSystem::Quad> ParticleSystem::Quads(const Mat4& worldToView) const {
    const Mat4 toView = worldToView * SimulationToWorld();
    const float scale = ScaleOf(toView);
    std::vector<Quad> quads;
    quads.reserve(particles.size());
    for (const Particle& particle : particles) {
        const float life = Clamp01(particle.age / particle.lifetime);
        const float half = particle.size * sizeOverLife.Evaluate(life) * scale / 2;
        const float turn = Radians(particle.rotation);
        const Vec2 trail = toView * Vec4(particle.velocity * stretchSeconds, 0);
        const float trailLength = glm::length(trail);
        // A trail takes over the direction from the rotation. With a half size of 1 and a trail of
        // 4, `right` is 3 long, so the quad is 6 long and still 2 wide.
        const Vec2 along = trailLength > 0 ? trail / trailLength : Vec2(std::cos(turn), std::sin(turn));
        const Vec3 right(along * (half + trailLength / 2), 0);
        const Vec3 up = Vec3(-along.y, along.x, 0) * half * std::cos(turn * tumble);
        const Vec3 middle = toView * Vec4(particle.position, 1);
        quads.push_back({{middle - right - up, middle + right - up, middle + right + up, middle - right + up},
                         particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(life))});
    }
    return quads;
}

void ParticleSystem::AdvanceAll() {
    Roster<ParticleSystem>::ForEach("a particle system",
                                    [](ParticleSystem& system) { system.advance(Time::Delta()); });
}

void ParticleSystem::OnEnable() {
    Roster<ParticleSystem>::Join(this);
    if (playOnAwake) begin();
}

void ParticleSystem::OnDisable() {
    Roster<ParticleSystem>::Leave(this);
    emitting = false;
    particles.clear();
}

// The burst waits for the frame's turn, so that whoever plays the system may still place and tint it.
void ParticleSystem::begin() {
    emitting = burstIsDue = IsActiveAndEnabled();
    roundTime = owed = 0;
}

void ParticleSystem::advance(float seconds) {
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + particle.acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // The dead go before emission, which frees their room under maxParticles. New particles are
    // added after the move, so they are first drawn where they started.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting) emitFor(seconds);
}

void ParticleSystem::emitFor(float seconds) {
    if (std::exchange(burstIsDue, false)) Emit(burstCount);
    // Fractions carry over: at 10 a second and frames of 0.25 s, the first owes 2.5 and emits 2,
    // the next owes 3 and emits 3. Without loop, the last frame counts only the time left in the
    // round.
    owed += emissionRate * (loop ? seconds : std::min(seconds, duration - roundTime));
    const float whole = std::floor(owed);
    owed -= whole;
    Emit(static_cast<int>(whole));

    roundTime += seconds;
    if (roundTime < duration) return;
    // Time past the end belongs to the next round: with a duration of 1, reaching 1.1 leaves 0.1.
    roundTime -= duration;
    emitting = burstIsDue = loop;
}

Ref<Node> ParticleSystem::spaceNode() const {
    if (simulationSpace == Space::World) return nullptr;
    if (simulationSpace == Space::Custom && customSpace) return customSpace;
    return node;
}

}  // namespace bauble
