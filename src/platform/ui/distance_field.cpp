/*
 * Turns a finely sampled coverage bitmap into a smaller field of signed distances to its outline.
 * The coverage is copied into a padded grid, pixels at the outline get a short edge piece, and
 * sweeps hand these pieces on to the other pixels. The distances are then averaged for each texel,
 * with the inside above the middle value and the outside below it.
 */
#include "platform/ui/distance_field.h"

#include <algorithm>
#include <cmath>

#include "platform/base/math.h"

namespace bauble {
namespace {

// Pixels start with a piece this far off, so that a real one wins as soon as it is offered.
constexpr float FAR_AWAY = 1e4f;

// A piece of the outline, about a pixel long.
struct Edge {
    static constexpr float HALF_LENGTH = 0.7f;

    float DistanceTo(Vec2 point) const {
        const Vec2 offset = point - middle;
        // With no normal, the formula below would give 0 for every point.
        if (normal == Vec2()) return glm::length(offset);
        // Distance to a segment: with normal (1, 0) and offset (3, 1.7), it is 3 across and 1.7 -
        // 0.7 = 1 past the end, so about 3.16.
        const float along = std::abs(offset.x * normal.y - offset.y * normal.x);
        return glm::length(Vec2(glm::dot(offset, normal), std::max(along - HALF_LENGTH, 0.0f)));
    }

    Vec2 middle{FAR_AWAY};
    Vec2 normal;
};

template <class T>
struct Grid {
    Grid(int width, int height, T value)
        : width(width), height(height), cells(size_t(width) * height, value) {}
    T& operator()(int x, int y) { return cells[size_t(y) * width + x]; }

    int width, height;
    std::vector<T> cells;
};

// For each pixel on the outline, the piece of it there: along the coverage's slope, by as much
// as the pixel is more or less than half covered.
Grid<Edge> FindOutline(Grid<float>& covered) {
    Grid<Edge> nearest(covered.width, covered.height, Edge());
    // The border is left out because the slope reads all eight neighbours.
    for (int y = 1; y + 1 < covered.height; ++y) {
        for (int x = 1; x + 1 < covered.width; ++x) {
            const auto at = [&](int dx, int dy) { return covered(x + dx, y + dy); };
            const auto across = [&](int dx, int dy) { return (at(dx, dy) >= 0.5f) != (at(0, 0) >= 0.5f); };
            if (!across(1, 0) && !across(-1, 0) && !across(0, 1) && !across(0, -1)) continue;
            // Of two pixels on either side of the outline, a wholly covered or empty one knows less.
            const auto knowsMore = [&](int dx, int dy) {
                return !across(dx, dy) || std::abs(at(0, 0) - 0.5f) <= std::abs(at(dx, dy) - 0.5f);
            };
            // Ties pass, so at a hard step from 0 to 1 the pixels on both sides get a piece.
            if (!knowsMore(1, 0) || !knowsMore(-1, 0) || !knowsMore(0, 1) || !knowsMore(0, -1)) continue;
            const Vec2 slope(2 * (at(1, 0) - at(-1, 0)) + at(1, 1) - at(-1, 1) + at(1, -1) - at(-1, -1),
                             2 * (at(0, 1) - at(0, -1)) + at(1, 1) - at(1, -1) + at(-1, 1) - at(-1, -1));
            const Vec2 normal = Normalized(slope);
            // The normal points towards more coverage. For a step between x = 4 (empty) and x = 5
            // (full), both pixels put the outline at 4.5: 4 + 0.5 and 5 - 0.5.
            nearest(x, y) = {Vec2(x, y) + normal * (0.5f - at(0, 0)), normal};
        }
    }
    return nearest;
}

// Hands the nearest piece of the outline on from pixel to pixel, in one sweep up the grid and one down.
void Spread(Grid<Edge>& nearest) {
    const auto offer = [&](int x, int y, int dx, int dy) {
        // Compares distances to the middles of the pieces, squared, which is enough to tell the
        // nearer one.
        const Vec2 mine = nearest(x, y).middle - Vec2(x, y);
        const Vec2 theirs = nearest(x + dx, y + dy).middle - Vec2(x, y);
        if (glm::dot(theirs, theirs) < glm::dot(mine, mine)) nearest(x, y) = nearest(x + dx, y + dy);
    };
    // A row first takes pieces from the neighbouring row already swept, then passes them right and
    // left along itself, as the nearest may lie on either side.
    const auto sweepRow = [&](int y, int doneRow) {
        for (int x = 1; x + 1 < nearest.width; ++x) {
            for (int dx : {-1, 0, 1}) offer(x, y, dx, doneRow);
            offer(x, y, -1, 0);
        }
        for (int x = nearest.width - 2; x >= 0; --x) offer(x, y, 1, 0);
    };
    for (int y = 1; y < nearest.height; ++y) sweepRow(y, -1);
    for (int y = nearest.height - 2; y >= 0; --y) sweepRow(y, 1);
}

}  // namespace

DistanceField MakeDistanceField(const FontFile::Coverage& coverage, int range) {
    constexpr int STEP = DistanceField::OVERSAMPLING;
    // Rounded up so that a partly filled last texel is kept, with `range` texels of margin on each
    // side for the distances to fall off in. If STEP were 4, a width of 10 with range 3 would give
    // 3 + 6 = 9.
    DistanceField field{(coverage.width + STEP - 1) / STEP + 2 * range,
                        (coverage.height + STEP - 1) / STEP + 2 * range};

    Grid<float> covered(field.width * STEP, field.height * STEP, 0);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < coverage.width; ++x) {
            covered(x + range * STEP, y + range * STEP) =
                float(coverage.pixels[size_t(y) * coverage.width + x]) / 255;
        }
    }
    Grid<Edge> nearest = FindOutline(covered);
    Spread(nearest);

    Grid<float> sums(field.width, field.height, 0);
    for (int y = 0; y < covered.height; ++y) {
        for (int x = 0; x < covered.width; ++x) {
            const float distance = nearest(x, y).DistanceTo(Vec2(x, y));
            sums(x / STEP, y / STEP) += covered(x, y) >= 0.5f ? distance : -distance;
        }
    }
    for (float sum : sums.cells) {
        // Two factors average the fine pixels of a texel, and the third turns their unit into
        // texels.
        const float texelsInside = sum / (STEP * STEP * STEP);
        // `range` must be above 0. With range 4, the outline itself gives 128, 2 texels inside
        // gives 0.5 + 2 / 8 = 0.75, stored as 191, and anything 4 or more texels outside gives 0.
        field.texels.push_back(uint8_t(std::lround(255 * Clamp01(0.5f + texelsInside / float(2 * range)))));
    }
    return field;
}

}  // namespace bauble
