/*
 * Builds a customer's head, faces, hair and headwear about the head's centre. Two mappings do the
 * placing on its surface: OnFace lifts a flat drawing point onto the front of the head's
 * ellipsoid, for eyes, brows and mouths, and OnScalp turns two angles into a point anywhere on it,
 * for hair and the hairband. Both follow HEAD_RADII, so those parts keep to the head if its size
 * changes, while glasses, earrings, hats and crowns stand at fixed distances and would need
 * fitting by hand.
 */
#include "content/progression/customers/head.h"

#include "content/kit/materials.h"
#include "content/kit/shapes.h"

namespace bauble::people {
namespace {

using namespace kit;

constexpr Color PUPIL = Color::Hex(0x24142E);
constexpr Color MOUTH = Color::Hex(0x8E2442);
constexpr Color BLUSH = Color::Hex(0xFF6F86);
constexpr float EYE_SPACING = 0.088f;

Vec3 OnFace(Vec2 point, float lift = 0) {
    const Vec2 unit = point / Vec2(HEAD_RADII);
    // Solves the ellipsoid for z. Beyond the head's outline the term under the root would be
    // negative, so it is clamped, and such points land at z = lift. The lift goes along z, not
    // square to the surface.
    return {point, HEAD_RADII.z * std::sqrt(Clamp01(1 - glm::dot(unit, unit))) + lift};
}

// A shape made about the xy plane, bent onto the face.
Shape Painted(const Shape& shape, Vec2 at, float lift) {
    return shape.Deformed([&](Vec3 p) { return OnFace(Vec2(p) + at, p.z + lift); });
}

// A flat patch of paint: rings of points, so that it follows the face's curve.
Shape Spot(Vec2 at, Vec2 radii, float lift, Color color) {
    static const Shape disc = Lathe({{1, 0}, {0.5f, 0}, {0, 0}}, 14).Turned({90, 0, 0});
    return Painted(disc.Scaled({radii.x, radii.y, 1}), at, lift + 0.002f).Tinted(color);
}

Shape Stroke(const Outline& through, float radius, Color color, float lift = 0.002f) {
    Path path;
    for (Vec2 point : Spline2D(through, Ends::Open, 4)) path.push_back(OnFace(point, lift));
    const Shape tip = Sphere(radius, 6);
    return (Tube(path, radius, Ends::Open, 6) + tip.Moved(path.front()) + tip.Moved(path.back()))
        .Tinted(color);
}

// `around` runs from the nose and `down` from the crown of the head.
Vec3 OnScalp(float around, float down) {
    // A positive `around` goes towards -x, the opposite of OnTorso. A negative `down` comes out on
    // the far side of the crown, which Hairband uses to cross the head in one run.
    const float a = Radians(around), d = Radians(down);
    return HEAD_RADII * Vec3(-std::sin(a) * std::sin(d), std::cos(d), std::cos(a) * std::sin(d));
}

// How far down the forehead the hair comes.
float Hairline(Fringe fringe, float around) {
    switch (fringe) {
        case Fringe::Straight: return 62 + 4 * std::abs(std::sin(Radians(around * 7.5f)));
        case Fringe::Parted: return 40 + 5.2f * std::sqrt(std::abs(around));
        // The parting lies at 24 degrees, where the hairline is highest at 42. At 0 it has come
        // down to about 59, and at 44 to 60.
        case Fringe::Swept: return 42 + (around > 24 ? 0.9f * (around - 24) : 3.4f * std::sqrt(24 - around));
        case Fringe::High: break;
    }
    return 48 + 0.004f * around * around;
}

// Hair over the scalp. Beside and behind the face it reaches `sideDown` and `napeDown`, and what lies below
// the ears is drawn down by `drop`.
Shape HairShell(Fringe fringe, float sideDown, float napeDown, float drop) {
    // Each column of points runs from the edge up to the crown. Row 0 is tucked in, row 1 is the
    // edge itself and the others climb the head, so the vector holds two more than ROWS.
    const int COLUMNS = Sides(60), ROWS = Sides(12);
    std::vector<Path> rows(ROWS + 2);
    for (int column = 0; column < COLUMNS; ++column) {
        const float around = 360.f * column / COLUMNS - 180, away = std::abs(around);
        // Up to 52 degrees from the nose the fringe sets the edge, and from 74 on this value does,
        // with a soft change between. Behind the ears it passes in turn from sideDown to napeDown.
        const float behind = Lerp(sideDown, napeDown, glm::smoothstep(95.f, 130.f, away));
        const float edge = Lerp(Hairline(fringe, around), behind, glm::smoothstep(52.f, 74.f, away));
        const auto at = [&](float down, float swell) {
            Vec3 point = OnScalp(around, down) * swell;
            point.y -= drop * InverseLerp(85, napeDown, down);
            return point;
        };
        const float wave = 0.022f * std::abs(std::sin(Radians(around * 7.5f)));
        // Hair that hangs free is drawn in to 0.6, which closes it from below. Elsewhere the edge
        // just dips under the scalp at 0.97, leaving no gap along it.
        rows[0].push_back(at(edge, drop > 0 && edge > 95 ? 0.6f : 0.97f));
        rows[1].push_back(at(edge + 1, 1.07f));
        for (int row = 0; row < ROWS; ++row) {
            const float down = (edge - 5) * (1 - float(row) / (ROWS - 1));
            // In the last row `down` is 0 and so is the wave, so every column ends in the same
            // point on the crown.
            rows[row + 2].push_back(at(down, 1.13f + wave * Clamp01(down / 40)));
        }
    }
    return Loft(rows).Smoothed(80);
}

}  // namespace

Shape Skull(const Look& look) {
    const Color rosy = Lerp(look.skin, BLUSH, 0.42f);
    const Shape skull = Ellipsoid(HEAD_RADII, 32).Tinted([&](Vec3 p) {
        const float fromCheek = glm::distance(Vec3(std::abs(p.x), p.y, p.z), OnFace({0.135f, -0.08f}));
        return Lerp(rosy, look.skin, glm::smoothstep(0.015f, 0.06f, fromCheek));
    });
    const Shape ear = Ellipsoid({0.026f, 0.042f, 0.022f}, 10).Moved({0.235f, -0.035f, 0.015f});
    const Shape nose = Ellipsoid({0.021f, 0.016f, 0.018f}, 12).Moved(OnFace({0, -0.058f}));
    return skull + ear.Doubled(0).Tinted(look.skin) + nose.Tinted(Lerp(look.skin, BLUSH, 0.2f));
}

Shape Eyes(const Look& look) {
    Shape eyes;
    for (float side : {LEFT_SIDE, RIGHT_SIDE}) {
        const auto at = [&](float x, float y) { return Vec2(side * (EYE_SPACING + x), EYE_LEVEL + y); };
        // Each patch has a greater lift than the one beneath it, from 0.001 for the white to 0.008
        // for the glint, so that none of them sinks into another.
        eyes += Spot(at(0, 0), {0.041f, 0.046f}, 0.001f, WHITE);
        eyes += Spot(at(-0.004f, 0), {0.031f, 0.04f}, 0.003f, look.eyes);
        eyes += Spot(at(-0.004f, 0.003f), {0.02f, 0.027f}, 0.005f, PUPIL);
        // The added offset is not mirrored with the side, so both glints sit towards +x, as if lit
        // by one light.
        eyes += Spot(at(-0.004f, 0.017f) + Vec2(0.011f, 0), {0.01f, 0.011f}, 0.008f, WHITE);
        eyes += Stroke({at(-0.039f, 0.014f), at(-0.02f, 0.04f), at(0.014f, 0.043f), at(0.041f, 0.014f)},
                       look.lashes ? 0.006f : 0.004f, PUPIL, 0.004f);
        if (look.lashes)
            eyes += Stroke({at(0.034f, 0.024f), at(0.046f, 0.028f), at(0.054f, 0.038f)}, 0.0045f, PUPIL);
    }
    return eyes;
}

Shape Expression(const Look& look, Mood mood) {
    const auto brows = [&](float inner, float middle, float outer) {
        return Stroke({{0.052f, inner}, {0.088f, middle}, {0.124f, outer}}, look.lashes ? 0.0055f : 0.009f,
                      look.brows)
            .Doubled(0);
    };
    const auto lips = [](float halfWidth, float corners, float middle) {
        const float between = Lerp(middle, corners, 0.25f);
        return Stroke({{-halfWidth, corners},
                       {-halfWidth / 2, between},
                       {0, middle},
                       {halfWidth / 2, between},
                       {halfWidth, corners}},
                      0.006f, MOUTH);
    };
    if (mood == Mood::Content) return brows(0.062f, 0.071f, 0.06f) + lips(0.046f, -0.098f, -0.12f);
    if (mood == Mood::Cross) return brows(0.032f, 0.05f, 0.066f) + lips(0.036f, -0.13f, -0.11f);

    // A disc turned upright. Its upper half is pressed to 4% of its height, leaving a half-moon,
    // and the 3 * x * x term lifts the corners: by 0.0075 at x = 0.05.
    const Shape grin = Ellipsoid({0.052f, 0.002f, 0.056f}, 20).Turned({90, 0, 0}).Deformed([](Vec3 p) {
        return Vec3(p.x, (p.y > 0 ? p.y * 0.04f : p.y) + 3 * p.x * p.x, p.z);
    });
    return brows(0.07f, 0.08f, 0.068f) + Painted(grin, {0, -0.1f}, 0.002f).Tinted(MOUTH) +
           Spot({0, -0.106f}, {0.036f, 0.008f}, 0.005f, WHITE) +
           Spot({0, -0.141f}, {0.025f, 0.012f}, 0.005f, BLUSH);
}

Shape CroppedHair(Fringe fringe) { return HairShell(fringe, 90, 128, 0); }

Shape LooseHair(Fringe fringe, float length) { return HairShell(fringe, 118, 120, length - 0.12f); }

Shape Curls(float volume) {
    constexpr int COUNT = 70;
    constexpr float GOLDEN_ANGLE = 137.508f;
    Shape curls = CroppedHair(Fringe::High);
    const Shape curl = Sphere(0.05f + volume * 0.12f, 8);
    // Even steps in the cosine of `down` spread the curls evenly over the scalp, and the golden
    // angle keeps them from lining up: curl 0 is on the crown, curl 35 at about 73 degrees. The
    // test then leaves out those that would cover the face, from 46 degrees down in front.
    for (int i = 0; i < COUNT; ++i) {
        const float around = DeltaAngle(0, i * GOLDEN_ANGLE), down = Degrees(std::acos(1 - 1.4f * i / COUNT));
        if (down < Lerp(46.f, 115.f, InverseLerp(35, 105, std::abs(around))))
            curls += curl.Moved(OnScalp(around, down) * (1.05f + volume * 0.7f));
    }
    return curls;
}

Shape Bun(Vec3 at, float radius) {
    return Ellipsoid(Vec3(0.8f, 0.9f, 0.6f) * radius, 8)
        .Moved({radius * 0.25f, 0, 0})
        .RepeatedAround(7)
        .Moved(at);
}

Shape Tress(const std::vector<Vec3>& through, float radius) {
    // The radius begins at about 0.48 of the full one, is widest some two fifths of the way along
    // and ends at 0.03, almost a point.
    return Sweep(Circle(radius, 12), Spline(through), Ends::Open,
                 [](float t) { return 0.03f + std::sin(PI * Lerp(0.15f, 1.f, t)); })
        .Smoothed(80);
}

Shape Braid(const std::vector<Vec3>& through) {
    const Path path = Spline(through, Ends::Open, 4);
    Shape braid;
    for (size_t i = 0; i < path.size(); ++i) {
        const float radius = Lerp(0.052f, 0.03f, float(i) / path.size());
        braid += Sphere(radius, 8).Moved(path[i] + RIGHT * (i % 2 ? 0.011f : -0.011f));
    }
    return braid;
}

Shape Moustache() {
    return Tress({OnFace({0, -0.078f}), OnFace({0.04f, -0.086f}, 0.01f), OnFace({0.09f, -0.066f}, 0.01f)},
                 0.017f)
        .Doubled(0);
}

Shape Glasses() {
    const Shape rim = Torus(0.064f, 0.007f, 24, 6).Turned({90, 0, 0}).Turned({0, 14, 0});
    const Shape arm =
        Tube({{0.152f, 0, 0.2f}, {0.215f, 0.005f, 0.12f}, {0.24f, 0.005f, 0.02f}}, 0.006f, Ends::Open, 6);
    const Shape bridge = Limb({0, 0.008f, 0.23f}, {0.028f, 0.002f, 0.23f}, 0.006f, 0.006f, 6);
    return (rim.Moved({EYE_SPACING + 0.002f, EYE_LEVEL, 0.216f}) + arm + bridge).Doubled(0);
}

Shape Hairband() {
    Path path;
    for (int down = -90; down <= 90; down += 10)
        path.push_back(OnScalp(90, down) * Lerp(1.15f, 1.02f, InverseLerp(60, 90, std::abs(down))));
    return Tube(path, 0.018f).Turned({22, 0, 0});
}

Shape Earrings() {
    return Torus(0.032f, 0.007f, 16, 6).Turned({90, 0, 0}).Moved({0.24f, -0.1f, 0.03f}).Doubled(0);
}

Shape Hat(Color felt, Color band, float brim, float height) {
    const Shape hat = Cylinder(brim, 0.022f, 0.01f, 32).Tinted(felt) +
                      Cylinder(0.205f, height, 0.04f).Moved({0, height / 2 - 0.02f, 0}).Tinted(felt) +
                      Cylinder(0.212f, 0.055f, 0.006f).Moved({0, 0.035f, 0}).Tinted(band);
    // The hat is raised first and tilted after, so it swings about the centre of the head and
    // stays seated on it.
    return hat.Moved({0, 0.165f, 0}).Turned({-14, 0, 6});
}

Shape Crown(int points, float height, Color stones) {
    constexpr float RADIUS = 0.135f;
    const Shape point = Cone(0.045f, 0.006f, height, 0, 10).Scaled({1, 1, 0.4f}).Moved({0, height / 2, 0}) +
                        Sphere(0.018f, 10).Moved({0, height, 0});
    const Shape stone = Ellipsoid({0.02f, 0.024f, 0.014f}, 8).Faceted().Moved({0, 0.005f, 0.014f});
    const Shape ray = (point.Tinted(GOLD_METAL) + stone.Tinted(stones)).Turned({14, 0, 0});
    const Shape crown = Cylinder(RADIUS + 0.008f, 0.06f, 0.012f).Tinted(GOLD_METAL) +
                        ray.Moved({0, 0.01f, RADIUS}).RepeatedAround(points);
    return crown.Moved({0, 0.235f, 0}).Turned({4, 0, -7});
}

Shape Bow(float width) {
    const Shape loop = Limb({0.05f, 0, 0}, {0.32f, 0, 0}, 0.06f, 0.21f, 12).Scaled({1, 1.15f, 0.5f});
    return (loop.Doubled(0) + Sphere(0.12f, 10)).Scaled(width);
}

Shape Flower(float radius, Color petals) {
    const Shape petal = Ellipsoid({0.36f, 0.48f, 0.16f}, 8).Moved({0, 0.56f, 0}).Tinted(petals);
    // The flower is built at unit size and scaled last. Repeating the petal about FORWARD lays the
    // flower in the xy plane, as OnChest expects of a shape.
    return (petal.RepeatedAround(5, FORWARD) + Sphere(0.28f, 8).Tinted(GOLD)).Scaled(radius);
}

}  // namespace bauble::people
