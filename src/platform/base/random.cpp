/*
 * Draws every number from one 64-bit state, so the same seed and the same order of calls give the
 * same results.
 */
#include "platform/base/random.h"

namespace bauble {

// SplitMix64.
uint64_t RandomStream::next() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

// The top 24 bits fit a float exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(next() >> 40) / (1 << 24); }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the distance between two ints can exceed an int.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(next() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, x before y. Points outside the circle are drawn
        // again, so the number of draws varies.
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

void Random::Seed(uint64_t seed) { Stream() = RandomStream(seed); }

}  // namespace bauble
