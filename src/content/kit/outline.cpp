/*
 * Makes and reshapes flat point lists, and fills them with triangles. The closed figures run
 * anticlockwise, so their filled side lies to the left of each edge, and Inset and Triangulate
 * build on that. Triangulate lets BridgeHole cut each hole into the border, which leaves a single
 * loop of indices, then clips ears from it until two corners remain. On that path the sign of Turn
 * answers which side a point is on.
 */
#include "content/kit/outline.h"

#include <algorithm>
#include <glm/gtx/spline.hpp>
#include <limits>
#include <numeric>

namespace bauble::kit {
namespace {

using Loop = std::vector<uint32_t>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Twice the triangle's signed area: above 0 if c lies left of the way from a to b, and 0 if the
// three are in line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - a); }
Vec2 LeftOf(Vec2 direction) { return Normalized(Vec2(-direction.y, direction.x)); }

// `point` is given the angle from the top, anticlockwise, in radians.
template <class Point>
Outline Around(int sides, Point point) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(point(2 * PI * i / sides));
    return outline;
}

bool Crosses(Vec2 a, Vec2 b, const Outline& points, const Loop& loop) {
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 c = points[loop[i]], d = points[loop[(i + 1) % loop.size()]];
        // Each segment must have its ends strictly on both sides of the other. Sharing an end
        // gives a product of 0 and does not count, or no cut could start at a corner of the loop
        // itself.
        if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
    }
    return false;
}

// Whether `target` lies on the filled side of the loop's corner `at`.
bool OpensTowards(const Outline& points, const Loop& loop, size_t at, Vec2 target) {
    const Vec2 before = points[loop[(at + loop.size() - 1) % loop.size()]];
    const Vec2 corner = points[loop[at]], after = points[loop[(at + 1) % loop.size()]];
    const bool leftOfFirst = Turn(before, corner, target) > 0, leftOfSecond = Turn(corner, after, target) > 0;
    // At a convex corner the target must be left of both edges; at a reflex one the filled side
    // spans more than half a turn, so either is enough.
    return Turn(before, corner, after) >= 0 ? leftOfFirst && leftOfSecond : leftOfFirst || leftOfSecond;
}

// Joins the last hole to the border by the shortest cut that crosses nothing.
void BridgeHole(const Outline& points, Loop& border, std::vector<Loop>& holes) {
    Loop hole = holes.back();
    float shortest = std::numeric_limits<float>::max();
    size_t onBorder = 0, onHole = 0;
    for (size_t i = 0; i < border.size(); ++i) {
        for (size_t j = 0; j < hole.size(); ++j) {
            const Vec2 a = points[border[i]], b = points[hole[j]];
            // An earlier cut leaves border points that occur twice at one place; the second test
            // picks the corner that faces the hole.
            if (glm::distance(a, b) >= shortest || !OpensTowards(points, border, i, b)) continue;
            const auto crossed = [&](const Loop& loop) { return Crosses(a, b, points, loop); };
            if (crossed(border) || std::ranges::any_of(holes, crossed)) continue;
            shortest = glm::distance(a, b);
            onBorder = i;
            onHole = j;
        }
    }
    // With border B0 B1 B2, hole H0 H1 H2 and a cut from B1 to H2, the border becomes B0 B1 H2 H0
    // H1 H2 B1 B2: the cut is walked there and back.
    std::rotate(hole.begin(), hole.begin() + onHole, hole.end());
    hole.push_back(hole.front());
    hole.push_back(border[onBorder]);
    border.insert(border.begin() + onBorder + 1, hole.begin(), hole.end());
    holes.pop_back();
}

// An ear is a convex corner with no other point in its triangle or on the rim. Points are compared
// by place, not index, since the second copies that BridgeHole leaves would otherwise block ears
// beside a cut.
bool IsEar(const Outline& points, const Loop& loop, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, c) > 0 && std::ranges::none_of(loop, [&](uint32_t index) {
               const Vec2 p = points[index];
               return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                      Turn(c, a, p) >= 0;
           });
}

}  // namespace

Outline Circle(float radius, int sides) { return Ellipse(Vec2(radius), sides); }

Outline Ellipse(Vec2 radii, int sides) {
    return Around(sides, [&](float a) { return radii * Vec2(-std::sin(a), std::cos(a)); });
}

Outline RoundedRect(Vec2 size, float radius, int steps) {
    // Just short of a half, so that no two points fall together.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    const Vec2 inner = size * 0.5f - radius;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Outline outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Without a radius each corner is one point; otherwise it has steps + 1, so the default 5
        // gives 24 in all.
        for (int i = 0; i <= (radius > 0 ? steps : 0); ++i) {
            const float a = PI / 2 * (corner + float(i) / steps);
            outline.push_back(corners[corner] * inner + radius * Vec2(std::cos(a), std::sin(a)));
        }
    }
    return outline;
}

Outline Star(int points, float outerRadius, float innerRadius) {
    Outline outline = Circle(1, points * 2);
    for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

Outline ToothedCircle(float radius, float depth, int count) {
    Outline outline;
    for (int i = 0; i < count; ++i) {
        // Each tooth rises slowly and drops steeply. With radius 10, depth 2 and 12 teeth, the
        // first starts at 0 degrees, peaks at 22.5 with radius 12 and is down to 10.7 at 27.
        const float step = glm::two_pi<float>() / count, a = i * step;
        outline.push_back(radius * Vec2(std::cos(a), std::sin(a)));
        const float tip = a + 0.75f * step;
        outline.push_back((radius + depth) * Vec2(std::cos(tip), std::sin(tip)));
        const float back = a + 0.9f * step;
        outline.push_back((radius + 0.35f * depth) * Vec2(std::cos(back), std::sin(back)));
    }
    return outline;
}

Outline ToothedEdge(Vec2 from, Vec2 to, float depth, int count) {
    const Vec2 along = (to - from) / float(count);
    // From (0,0) to (4,0) with 2 teeth of depth 1, this is (0,-1) and the first tip is (1.4,-1).
    // The two ends must differ, since the length divides.
    const Vec2 out = depth * Vec2(along.y, -along.x) / glm::length(along);
    Outline outline;
    for (int i = 0; i < count; ++i) {
        const Vec2 base = from + float(i) * along;
        outline.push_back(base);
        outline.push_back(base + 0.7f * along + out);
    }
    return outline;
}

Outline Heart(float width, int sides) {
    return Around(sides, [&](float a) {
        const float sine = -std::sin(a);
        // The second term of x opens the two cusps, which could not be bevelled.
        const float x = 13 * sine * sine * sine + 3 * sine;
        const float y =
            13 * std::cos(a) - 5 * std::cos(2 * a) - 1.8f * std::cos(3 * a) - 0.6f * std::cos(4 * a);
        // At its widest x is 16 to either side, hence the 32. The curve's y runs from about -16.8
        // to 11.4, so adding 2.5 roughly centres it.
        return Vec2(x, y + 2.5f) * (width / 32);
    });
}

Outline Teardrop(Vec2 size, int sides) {
    return Around(sides, [&](float a) {
        // The sine of half the angle is 0 at the top, which thins it into a point. Dividing by 0.8
        // brings the widest place back to about the full width.
        const float width = -std::sin(a) * (0.2f + 0.8f * std::sin(a / 2)) / 0.8f;
        return size * 0.5f * Vec2(width, std::cos(a));
    });
}

Outline Moved(Outline outline, Vec2 offset) {
    for (Vec2& point : outline) point += offset;
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    // Keeps a sharp corner from shooting far out.
    constexpr float MIN_MITRE = 0.4f;
    const size_t count = outline.size();
    Outline inset;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = LeftOf(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 middle = Normalized(before + LeftOf(outline[(i + 1) % count] - outline[i]));
        // A right angle moves by about 1.41 times the distance, and the limit allows at most 2.5
        // times. Each point gives one point, so the two outlines match index by index.
        inset.push_back(outline[i] + middle * (distance / std::max(glm::dot(middle, before), MIN_MITRE)));
    }
    return inset;
}

Outline RoundCorners(const Outline& outline, float reach, Ends ends, int steps) {
    const size_t count = outline.size();
    Outline rounded;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 corner = outline[i];
        if (reach <= 0 || (ends == Ends::Open && (i == 0 || i == count - 1))) {
            rounded.push_back(corner);
            continue;
        }
        const Vec2 back = outline[(i + count - 1) % count] - corner, on = outline[(i + 1) % count] - corner;
        // Less than half of each edge, so that cuts from its two ends cannot meet: reach 3 with
        // edges of 2 and 10 gives 0.98.
        const float cut = std::min({reach, 0.49f * glm::length(back), 0.49f * glm::length(on)});
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            rounded.push_back(corner + cut * (Normalized(back) * (1 - t) * (1 - t) + Normalized(on) * t * t));
        }
    }
    return rounded;
}

Path Spline(const Path& points, Ends ends, int steps) {
    const int count = static_cast<int>(points.size());
    const bool closed = ends == Ends::Closed;
    // Each piece also needs the point before and the point after it: a closed path wraps round, an
    // open one repeats its end.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // A piece leaves its end to the next one, so no point is doubled. Four points with 6 steps
        // give 24 when closed, and 19 when open with the last one added below.
        for (int step = 0; step < steps; ++step) {
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / steps));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

Outline Spline2D(const Outline& points, Ends ends, int steps) {
    Path path;
    for (Vec2 point : points) path.emplace_back(point, 0);
    const Path curve = Spline(path, ends, steps);
    return {curve.begin(), curve.end()};
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<uint32_t> Triangulate(const std::vector<Outline>& outlines) {
    Outline points;
    std::vector<Loop> holes;
    for (const Outline& outline : outlines) {
        Loop& loop = holes.emplace_back(outline.size());
        std::iota(loop.begin(), loop.end(), static_cast<uint32_t>(points.size()));
        points.insert(points.end(), outline.begin(), outline.end());
    }
    Loop border = holes.front();
    holes.erase(holes.begin());
    while (!holes.empty()) BridgeHole(points, border, holes);

    std::vector<uint32_t> triangles;
    // `misses` counts the corners passed since the last cut; after a full round without an ear one
    // goes regardless, so the loop ends. A square with a square hole has 8 points, 10 border
    // entries once bridged, and so 8 triangles.
    for (size_t at = 0, misses = 0; border.size() >= 3;) {
        const size_t count = border.size();
        at %= count;
        const uint32_t a = border[(at + count - 1) % count], b = border[at], c = border[(at + 1) % count];
        // An outline that touches itself may have no ear left; any corner goes then.
        if (IsEar(points, border, points[a], points[b], points[c]) || ++misses > count) {
            triangles.insert(triangles.end(), {a, b, c});
            border.erase(border.begin() + at);
            misses = 0;
        }
        // After a cut this also passes over `c`, which spreads the triangles round the border
        // instead of fanning them from one corner.
        ++at;
    }
    return triangles;
}

}  // namespace bauble::kit
