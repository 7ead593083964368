/*
 * Builds solids and flat figures from outlines, paths and planes. Most makers lay out rows of
 * points and let Grid join them into triangles, while Cap fills flat loops. Neither gives finished
 * shading to a rounded side, so Smoothed runs once the pieces that must shade together are joined.
 * FacetCut works differently, clipping one polygon for each plane and giving it a flat normal. A
 * count of live CoarseShapes, kept for each thread, lowers side counts through Sides, which must
 * act just once on each count.
 */
#include "content/kit/shapes.h"

#include <algorithm>

namespace bauble::kit {
namespace {

// Extrude and Cone hand this on as it is, without passing it through Sides.
constexpr int BEVEL_STEPS = 3;

// A count and not a flag, so that scopes can nest: detail returns when the last one ends. As each
// thread has its own, a CoarseShapes must be destroyed on the thread that made it.
thread_local int coarseScopes = 0;

// Lathe with the sides as they are.
Shape Revolved(const Outline& profile, int sides) {
    // Unit points, scaled by each profile radius. A profile point on the axis gives a row of equal
    // points, and the empty triangles that makes are dropped when Loft smooths.
    const Outline circle = Circle(1, sides);
    std::vector<Path> rows;
    for (Vec2 point : profile) {
        Path& row = rows.emplace_back();
        for (Vec2 around : circle) row.emplace_back(around.x * point.x, point.y, around.y * point.x);
    }
    return Loft(rows);
}

// Needs two rows and two columns or more, or the uv divides by zero, and no row shorter than the
// first. Normals are left for Smoothed to fill. Two closed rows of 4 points give 5 columns, 10
// vertices and 8 triangles.
Shape Grid(const std::vector<Path>& rows, Ends ends) {
    const size_t count = rows.front().size();
    // A closed row repeats its first point, where u reaches 1.
    const auto columns = static_cast<uint32_t>(count + (ends == Ends::Closed));
    Shape shape;
    for (uint32_t row = 0; row < rows.size(); ++row) {
        for (uint32_t column = 0; column < columns; ++column) {
            const Vec2 uv(float(column) / (columns - 1), float(row) / (rows.size() - 1));
            shape.vertices.push_back({.position = rows[row][column % count], .uv = uv});
            if (row == 0 || column == 0) continue;
            // The row before this one is the lower. With 5 columns, row 1 and column 1 give here =
            // 6 and below = 1, so the cell becomes the triangles 0, 5, 6 and 0, 6, 1.
            const uint32_t here = row * columns + column, below = here - columns;
            shape.triangles.insert(shape.triangles.end(),
                                   {below - 1, here - 1, here, below - 1, here, below});
        }
    }
    return shape;
}

Outline Wound(Outline outline, bool anticlockwise) {
    if ((SignedArea(outline) > 0) != anticlockwise) std::ranges::reverse(outline);
    return outline;
}

// The border anticlockwise and the holes clockwise, so that the solid is always to the left.
std::vector<Outline> Loops(const Outline& outline, const std::vector<Outline>& holes) {
    std::vector<Outline> loops{Wound(outline, true)};
    for (const Outline& hole : holes) loops.push_back(Wound(hole, false));
    return loops;
}

// Faces -z.
Shape Cap(const std::vector<Outline>& loops) {
    Shape shape;
    for (const Outline& loop : loops) {
        for (Vec2 point : loop) shape.vertices.push_back({Vec3(point, 0), -FORWARD});
    }
    shape.triangles = Triangulate(loops);
    // Reversing the whole list also reverses the corners within each triangle, which turns its
    // face to -z: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0.
    std::ranges::reverse(shape.triangles);
    return shape;
}

// Maps x and y to 0 to 1 across the bounds and ignores z, so the side walls of an extrusion repeat
// the uv of its edge. With x from -2 to 2, a point at 1 gets u = 0.75. The shape must have some
// width and height.
Shape MappedFlat(const Shape& shape) {
    const Bounds extent = shape.Extent();
    return shape.Mapped([&](Vec3 point) { return Vec2(point - extent.min) / Vec2(extent.Size()); });
}

Path Placed(const Outline& outline, const Mat4& matrix) {
    Path path;
    for (Vec2 point : outline) path.emplace_back(matrix * Vec4(point, 0, 1));
    return path;
}

// (inset, height) up the side of a slab whose two edges are rounded.
Outline BevelledSide(float height, float bevel, int steps) {
    // Two quarter circles with a straight wall between them. Height 2 and bevel 0.5 run from (0.5,
    // -1) to (0, -0.5), then from (0, 0.5) to (0.5, 1), in 2 * (steps + 1) points. The bevel must
    // not pass half the height, or the arcs would overlap; callers see to that.
    if (bevel <= 0) return {{0, -height / 2}, {0, height / 2}};
    Outline side;
    for (float half : {-1.f, 1.f}) {
        for (int i = 0; i <= steps; ++i) {
            const float a = PI / 2 * (float(i) / steps - (half < 0));
            side.emplace_back(bevel * (1 - std::cos(a)), half * (height / 2 - bevel) + bevel * std::sin(a));
        }
    }
    return side;
}

// The part of a convex polygon behind a plane.
Path Clipped(const Path& polygon, const Plane& plane) {
    Path kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float overA = glm::dot(a - plane.point, plane.normal),
                    overB = glm::dot(b - plane.point, plane.normal);
        if (overA <= 0) kept.push_back(a);
        // The ends lie on different sides here, so the divisor is never zero. Distances of -1 and
        // 3 cut the edge a quarter of the way along. The length of the normal cancels out, so it
        // need not be 1.
        if ((overA <= 0) != (overB <= 0)) kept.push_back(Lerp(a, b, overA / (overA - overB)));
    }
    return kept;
}

}  // namespace

CoarseShapes::CoarseShapes() { ++coarseScopes; }

CoarseShapes::~CoarseShapes() { --coarseScopes; }

// Halves, rounding up, but keeps at least 8 or the number asked for if that is less: 32 gives 16,
// 14 gives 8, 6 stays 6. Calling it twice would halve twice, so a maker that calls it goes on to
// Revolved, and one that ends in Lathe passes its sides on untouched.
int Sides(int sides) { return coarseScopes > 0 ? std::max((sides + 1) / 2, std::min(sides, 8)) : sides; }

Shape Loft(const std::vector<Path>& rows, Ends ends) { return Grid(rows, ends).Smoothed(); }

Shape Surface(int uSteps, int vSteps, const std::function<Vec3(float, float)>& pointAt) {
    // Both ends of u and v get points, hence one more than the steps, and both counts must be
    // above zero. The rows stay open even where u = 0 and u = 1 meet in space.
    std::vector<Path> rows(vSteps + 1);
    for (int v = 0; v <= vSteps; ++v) {
        for (int u = 0; u <= uSteps; ++u) rows[v].push_back(pointAt(float(u) / uSteps, float(v) / vSteps));
    }
    return Loft(rows, Ends::Open);
}

Shape Lathe(const Outline& profile, int sides) { return Revolved(profile, Sides(sides)); }

Shape Fill(const Outline& outline, const std::vector<Outline>& holes) {
    return MappedFlat(Cap(Loops(outline, holes)));
}

Shape Extrude(const Outline& outline, float depth, float bevel, const std::vector<Outline>& holes) {
    // Just under half, so that a little straight wall always remains between the two rounded
    // edges.
    bevel = std::min(bevel, 0.499f * depth);
    Shape shape;
    std::vector<Outline> faces;
    for (const Outline& loop : Loops(outline, holes)) {
        std::vector<Path> rows;
        for (Vec2 step : BevelledSide(depth, bevel, BEVEL_STEPS)) {
            rows.push_back(Placed(Inset(loop, step.x), Compose({0, 0, -step.y}, {}, ONE)));
        }
        shape += Grid(rows, Ends::Closed);
        // The first and last rows of the side are inset by this same bevel, so the faces end
        // exactly where the sides do.
        faces.push_back(Inset(loop, bevel));
    }
    // The faces stay out of the smoothing, or their long triangles would show.
    return MappedFlat(shape.Smoothed() + Cap(faces).Moved({0, 0, -depth / 2}).Doubled(2));
}

Shape ToothedDisc(float radius, float toothDepth, int teeth, float thickness, float boreRadius) {
    return Extrude(ToothedCircle(radius, toothDepth, teeth), thickness, 0.15f * thickness,
                   {Circle(boreRadius, 20)});
}

Shape Sweep(const Outline& section, const Path& path, Ends ends, const std::function<float(float)>& scaleAt) {
    const int count = static_cast<int>(path.size());
    const bool closed = ends == Ends::Closed;
    // An open path repeats its end points beyond its ends, a closed one wraps round.
    const auto at = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    // The sum of the directions in and out, which points along the bend's middle. At an open end
    // one difference is a zero vector, so Normalized has to accept one.
    const auto heading = [&](int i) { return Normalized(at(i + 1) - at(i)) + Normalized(at(i) - at(i - 1)); };
    const int last = closed ? count : count - 1;

    std::vector<Quat> turns{LookRotation(heading(0))};
    std::vector<float> gone{0};
    // Each step adds only the smallest rotation between two headings, so the section does not roll
    // about the path. For a closed path, `last` comes back to the first point, which adds the
    // closing stretch to the length.
    for (int i = 1; i <= last; ++i) {
        turns.push_back(FromToRotation(heading(i - 1), heading(i)) * turns.back());
        gone.push_back(gone.back() + glm::distance(at(i - 1), at(i)));
    }
    // A closed path may come back twisted; that is undone evenly along the way.
    const Quat twist = closed ? glm::conjugate(turns.back()) * turns.front() : Quat();
    // At t = 1 the turn times the twist equals the first turn, so a closed path ends as it began.
    // The path needs some length, since t divides by it.
    const auto frame = [&](int i) {
        const float t = gone[i] / gone.back();
        return Compose(at(i), turns[i] * Slerp(Quat(), twist, t), Vec3(Vec2(scaleAt ? scaleAt(t) : 1), 1));
    };

    const Outline clockwise = Wound(section, false);
    std::vector<Path> rows;
    for (int i = 0; i <= last; ++i) rows.push_back(Placed(clockwise, frame(i)));
    Shape shape = Grid(rows, Ends::Closed);
    if (!closed) {
        // A cap faces -z, which is backwards along the path: right for the start, while the far
        // end needs it inside out.
        const Shape cap = Cap({Wound(section, true)});
        shape += cap.Transformed(frame(0)) + cap.InsideOut().Transformed(frame(last));
    }
    // A coarse tube has 8 sides that meet at 45 degrees, beyond the usual crease angle but within
    // this 65. A cap at 90 degrees to the side keeps its edge.
    return shape.Smoothed(Shape::CREASE_ANGLE + 25);
}

Shape Tube(const Path& path, float radius, Ends ends, int sides) {
    return Sweep(Circle(radius, Sides(sides)), path, ends);
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
    radius = std::min(radius, 0.498f * std::min({size.x, size.y, size.z}));
    const Vec2 ground(size.x, size.z);
    std::vector<Path> rows;
    for (Vec2 step : BevelledSide(size.y, radius, steps)) {
        // A corner of no radius would have fewer points than the other rows.
        const float inset = std::min(step.x, 0.999f * radius);
        rows.push_back(Placed(RoundedRect(ground - 2 * inset, radius - inset, steps),
                              Compose({0, step.y, 0}, Euler(90, 0, 0), ONE)));
    }
    // Rows with all points at the centre close the bottom and top as fans. They need as many
    // points as the others for Grid to join them.
    rows.insert(rows.begin(), Path(rows.front().size(), {0, -size.y / 2, 0}));
    rows.emplace_back(rows.front().size(), Vec3(0, size.y / 2, 0));
    return Grid(rows, Ends::Closed).Smoothed(radius > 0 ? 50 : Shape::CREASE_ANGLE);
}

Shape FacetCut(const std::vector<Plane>& facets, float reach) {
    Shape shape;
    for (const Plane& facet : facets) {
        // A square to be cut down. If the plane's point is within the ball, its facet reaches at
        // most 2 * reach from there, and the square's sides are about 2.83 * reach away.
        Path polygon = Placed(Circle(4 * reach, 4), Compose(facet.point, LookRotation(facet.normal), ONE));
        for (const Plane& other : facets) {
            if (&other != &facet) polygon = Clipped(polygon, other);
        }
        // Each facet has vertices of its own and so shades flat. A plane that the others cut off
        // entirely leaves an empty polygon and adds nothing.
        const auto first = static_cast<uint32_t>(shape.vertices.size());
        for (uint32_t i = 0; i < polygon.size(); ++i) {
            shape.vertices.push_back({polygon[i], Normalized(facet.normal)});
            if (i >= 2) shape.triangles.insert(shape.triangles.end(), {first, first + i - 1, first + i});
        }
    }
    return shape;
}

std::vector<Plane> FacetRing(int count, Vec2 through, float tilt, float phase) {
    std::vector<Plane> ring;
    for (int i = 0; i < count; ++i) {
        const Quat turn = Euler(0, phase + 360.f * i / count, 0);
        // A tilt of 0 faces straight out, 90 straight up, and a negative one downwards.
        ring.push_back({turn * Vec3(through, 0), turn * Euler(0, 0, tilt) * RIGHT});
    }
    return ring;
}

Shape BrilliantCut(float radius) {
    // Cut at radius 1 and scaled at the end. The 16 upright planes at 0.98 meet in corners at 0.98
    // / cos(11.25°), about 0.999, and the lowest ring comes to a point near -0.90, all within the
    // reach of 1.1.
    std::vector<Plane> facets{{{0, 0.34f, 0}, UP}};
    for (const auto& ring : {FacetRing(8, {0.53f, 0.34f}, 69, 22.5f), FacetRing(8, {1, 0.03f}, 55),
                             FacetRing(16, {0.98f, 0.03f}, 47, 11.25f), FacetRing(16, {0.98f, 0}, 0, 11.25f),
                             FacetRing(16, {0.98f, -0.03f}, -46, 11.25f), FacetRing(8, {1, -0.03f}, -49)}) {
        facets.insert(facets.end(), ring.begin(), ring.end());
    }
    return FacetCut(facets, 1.1f).Scaled(radius);
}

Shape Quad(Vec2 size) { return Fill(RoundedRect(size, 0)); }

Shape Sphere(float radius, int sides) { return Ellipsoid(Vec3(radius), sides); }

Shape Ellipsoid(Vec3 radii, int sides) {
    sides = Sides(sides);
    const int steps = std::max(sides / 2, 2);
    Outline profile;
    for (int i = 0; i <= steps; ++i)
        profile.emplace_back(std::sin(PI * i / steps), -std::cos(PI * i / steps));
    Shape ball = Revolved(profile, sides);
    // On a unit ball the position is the exact normal, so this must come before the scaling. It
    // also hides creases where coarse steps exceed the crease angle.
    for (Shape::Vertex& vertex : ball.vertices) vertex.normal = vertex.position;
    return ball.Scaled(radii);
}

Shape Cylinder(float radius, float height, float bevel, int sides) {
    return Cone(radius, radius, height, bevel, sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    const float half = height / 2;
    // Starts and ends on the axis, so that the lathe closes the bottom and top too.
    const Outline profile{{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}};
    return Lathe(RoundCorners(profile, bevel, Ends::Open, BEVEL_STEPS), sides);
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    Outline profile = Moved(Circle(tubeRadius, Sides(tubeSides)), {radius, 0});
    // Grid closes along rows but not across them, so the profile itself has to return to its first
    // point.
    profile.push_back(profile.front());
    return Lathe(profile, sides).Smoothed(80);
}

Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    sides = Sides(sides);
    const int steps = std::max(sides / 4, 2);
    Outline profile;
    // Step and angle part by one at the top half, so 90 degrees comes twice, once for each radius,
    // and the straight side lies between. With 14 sides, steps is 3 and both i = 3 and i = 4 give
    // 90. The round ends reach beyond the two points by their radii.
    for (int i = 0; i <= 2 * steps + 1; ++i) {
        const bool top = i > steps;
        const float a = PI / 2 * (i - top) / steps;
        profile.push_back(Vec2(std::sin(a), -std::cos(a)) * (top ? toRadius : fromRadius) +
                          Vec2(0, top ? glm::distance(from, to) : 0));
    }
    return Revolved(profile, sides)
        .Smoothed(80)
        .Transformed(Compose(from, FromToRotation(UP, to - from), ONE));
}

}  // namespace bauble::kit
