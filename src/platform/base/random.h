#pragma once

#include <cstdint>

#include "platform/base/math.h"

namespace bauble {

// A seeded stream of random numbers that is the same on every machine.
class RandomStream {
public:
    // The seed of a stream made without one, as the game's own is when the process starts.
    static constexpr uint64_t FIRST_SEED = 1;

    explicit RandomStream(uint64_t seed = FIRST_SEED) : state(seed) {}

    // In [0, 1).
    float Value();
    // Excludes `max`; an empty range gives `min`.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    uint64_t next();

    uint64_t state;
};

// The game's own stream. Particles and content keep streams of their own, so that looks never change play.
namespace Random {

void Seed(uint64_t seed);
RandomStream& Stream();
inline float Value() { return Stream().Value(); }
inline int Range(int min, int max) { return Stream().Range(min, max); }
inline float Range(float min, float max) { return Stream().Range(min, max); }

}  // namespace Random
}  // namespace bauble
