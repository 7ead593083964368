#pragma once

#include <array>

#include "platform/base/curve.h"
#include "platform/particles/emitter_shape.h"
#include "platform/scene/component.h"

namespace bauble {

// In its system's simulation space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 acceleration;
    float size = 1;
    Color color;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 1;
};

// Emits and moves particles, after the late updates. A ParticleRenderer or ParticleGraphic on the same node
// shows them. Lengths are in the node's own units, and hiding the node removes all particles.
class ParticleSystem : public Component {
public:
    // Each particle draws its own value.
    struct Range {
        float min = 0;
        float max = min;
    };
    enum class Space { Local, World, Custom };

    // Whenever the node is shown.
    bool playOnAwake = false;
    bool loop = false;
    float duration = 1;
    // Particles a second, and at once at the start of each round.
    float emissionRate = 0;
    int burstCount = 0;
    int maxParticles = 300;
    EmitterShape shape;

    Range startLifetime{1};
    Range startSpeed;
    Range startSize{1};
    Range startRotation;
    Range spin;
    Color startColor;
    // One of these, if there are any, multiplies the start colour.
    std::vector<Color> palette;
    // Along the axes of the simulation space.
    Vec3 gravity;
    // The rate at which speed decays, per second.
    float drag = 0;

    // What the particles move along with. Custom is `customSpace`.
    Space simulationSpace = Space::Local;
    OptionalRef<Node> customSpace;

    // Factors, over a life from 0 to 1.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    // Draws a particle longer by the way that it goes in this time, as a spark.
    float stretchSeconds = 0;
    // Turns it over this many times for each turn of its spin, as a scrap of paper.
    float tumble = 0;

    // These three reach the systems below this one too. Play leaves a system alone that is emitting a stream,
    // and Stop lets the particles live on.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool IsEmitting() const { return emitting; }
    // Until the last particle has died.
    bool IsPlaying() const { return emitting || !particles.empty(); }

    // The live ones, which may be changed.
    std::vector<Particle>& Particles() { return particles; }
    Mat4 SimulationToWorld() const;

    // A particle as it is drawn: counter-clockwise from the bottom left of its picture.
    struct Quad {
        std::array<Vec3, 4> corners;
        Color color;
    };
    // In the xy planes of the space that `worldToView` leads to.
    std::vector<Quad> Quads(const Mat4& worldToView) const;

    // For the loop.
    static void AdvanceAll();
    // For a game begun anew in the same process, as each test is: the systems made next take the seeds
    // that the first ones of the process take.
    static void RestartSeeds() { nextSeed = 1; }

    COPIED_FIELDS(Component, playOnAwake, loop, duration, emissionRate, burstCount, maxParticles, shape,
                  startLifetime, startSpeed, startSize, startRotation, spin, startColor, palette, gravity,
                  drag, simulationSpace, customSpace, sizeOverLife, alphaOverLife, stretchSeconds, tumble)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void begin();
    void advance(float seconds);
    void emitFor(float seconds);
    // Empty for the world.
    Ref<Node> spaceNode() const;
    float draw(Range range) { return random.Range(range.min, range.max); }

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstIsDue = false;
    float roundTime = 0;
    // The fraction of a particle that the rate has yet to emit.
    float owed = 0;
    RandomStream random{nextSeed++};
    ShapeSampler sampler;

    static inline uint64_t nextSeed = 1;
};

}  // namespace bauble
