/*
 * Models a customer's body and clothes from simple solids, tinted mostly with the colours of a
 * Look. One curve gives the torso's radius at each height, and the torso, stripes, buttons,
 * braces, sash and the fur round the cape's neck are placed through it, so a change to the curve
 * moves them together. Skirts have a surface function of their own, which the dots share. Limbs
 * are made for one side only, and the caller places them on both.
 */
#include "content/progression/customers/clothes.h"

#include "content/kit/shapes.h"
#include "content/progression/customers/skeleton.h"
#include "platform/base/curve.h"

namespace bauble::people {
namespace {

using namespace kit;

// The torso is a turned shape, flattened from front to back.
const Vec3 FLATTENED{1, 1, 0.76f};
constexpr float WAIST = 0.73f;
constexpr float NECKLINE = 1.075f;

float TorsoRadius(float height) {
    // The pairs give height first and radius second, the reverse of the points that Band hands to
    // Lathe.
    static const Curve profile = Curve::Linear(Spline2D({{0.68f, 0.14f},
                                                         {0.76f, 0.132f},
                                                         {0.9f, 0.154f},
                                                         {1.0f, 0.152f},
                                                         {1.05f, 0.115f},
                                                         {NECKLINE, 0.06f}}));
    return profile.Evaluate(height);
}

// `around` runs from the breastbone to the right.
Vec3 OnTorso(float around, float height, float lift = 0) {
    // The lift is added before the flattening, so it counts in full at the sides but only by 0.76
    // at the front: 0.012 becomes about 0.009 there.
    const float a = Radians(around), radius = TorsoRadius(height) + lift;
    return FLATTENED * Vec3(std::sin(a) * radius, height, std::cos(a) * radius);
}

Shape Band(float from, float to, float lift) {
    const int STEPS = Sides(14);
    Outline profile;
    for (int i = 0; i <= STEPS; ++i) {
        // The sine crowds the steps towards the upper end, where the shoulders curve into the
        // neck: halfway through the steps the height is already 71% of the way up.
        const float height = Lerp(from, to, std::sin(PI / 2 * i / STEPS));
        profile.emplace_back(TorsoRadius(height) + lift, height);
    }
    return Lathe(profile, 24).Scaled(FLATTENED);
}

// A point of a pleated skirt, `down` running from 0 at the waist to 1 at the hem.
Vec3 OnSkirt(float around, float down, Vec2 hem) {
    // Angle 0 points to the side here, not to the front as in OnTorso. The cosine makes ten pleats
    // that are flat at the waist and deepest at the hem, where a radius of 0.26 swings between
    // about 0.244 and 0.276.
    const float a = Radians(around);
    const float radius =
        Lerp(0.13f, hem.x, std::pow(Clamp01(down), 0.62f)) * (1 + 0.06f * down * std::cos(10 * a));
    return {std::cos(a) * radius, Lerp(WAIST, hem.y, down), std::sin(a) * radius * Lerp(0.76f, 0.92f, down)};
}

// The radius and the height of each.
const Vec2 SKIRT_HEM{0.26f, 0.36f};
const Vec2 GOWN_HEM{0.33f, 0.07f};

Shape Skirt(const Look& look, Vec2 hem) {
    constexpr int SIDES = 50;
    Path edge;
    // Its pleats keep all their steps.
    for (int i = 0; i < SIDES; ++i) edge.push_back(OnSkirt(360.f * i / SIDES, 1, hem));
    const Shape cloth =
        Surface(SIDES, 8, [&](float u, float v) { return OnSkirt(360 * u, (1 - v) * (1 - v), hem); });
    return (cloth + cloth.InsideOut()).Tinted(look.bottom) +
           Tube(edge, 0.016f, Ends::Closed, 6).Tinted(look.trim);
}

Shape Cuff(float radius, float height, Color color) {
    return Torus(radius, 0.011f, 14, 6).Moved({0, height, 0}).Tinted(color);
}

}  // namespace

Shape Torso(const Look& look) {
    Shape torso =
        Band(0.7f, NECKLINE, 0).Tinted(look.top) +
        Limb({0, 1.04f, 0}, {0, 1.16f, 0}, 0.056f, 0.048f).Tinted(look.skin) +
        Torus(0.062f, 0.012f, 18, 6).Scaled({1, 1, 0.9f}).Moved({0, NECKLINE, 0}).Tinted(look.trim) +
        Cylinder(0.144f, 0.045f, 0.012f).Scaled(FLATTENED).Moved({0, WAIST, 0}).Tinted(look.trim);
    if (look.legwear == Legwear::Trousers)
        return torso + Limb({0.05f, 0.66f, 0}, LEG_JOINT, 0.095f, 0.085f).Doubled(0).Tinted(look.bottom);
    return torso + Skirt(look, look.legwear == Legwear::Gown ? GOWN_HEM : SKIRT_HEM);
}

Shape Leg(const Look& look) {
    // The leg hangs from its joint, so heights above the floor have LEG_JOINT.y taken off. The
    // shoe's centre comes 0.05 above the floor, and with a half height of 0.05 its sole just
    // touches it.
    const float ankle = 0.09f - LEG_JOINT.y;
    const Shape shoe =
        Ellipsoid({0.058f, 0.05f, 0.098f}, 14).Moved({0, ankle - 0.04f, 0.03f}).Tinted(look.shoes);
    if (look.legwear == Legwear::Trousers)
        return shoe + Limb({}, {0, ankle + 0.03f, 0}, 0.08f, 0.056f).Tinted(look.bottom) +
               Cuff(0.052f, ankle + 0.01f, look.trim);
    return shoe + Limb({}, {0, ankle, 0}, 0.06f, 0.038f).Tinted(look.skin) +
           Cuff(0.038f, ankle + 0.015f, look.trim);
}

Shape UpperArm(const Look& look) {
    const Vec3 elbow{0, -UPPER_ARM_LENGTH, 0};
    if (look.sleeves == Sleeves::Long) return Limb({}, elbow, 0.054f, 0.044f).Tinted(look.top);
    const Shape sleeve = look.sleeves == Sleeves::Puffed ? Sphere(0.068f, 16).Moved({0, -0.022f, 0})
                                                         : Limb({}, {0, -0.06f, 0}, 0.054f, 0.052f);
    return Limb({}, elbow, 0.04f, 0.036f).Tinted(look.skin) + sleeve.Tinted(look.top) +
           Cuff(0.042f, -0.085f, look.trim);
}

Shape Forearm(const Look& look) {
    const Vec3 wrist{0, -FOREARM_LENGTH, 0};
    if (look.sleeves != Sleeves::Long) return Limb({}, wrist, 0.036f, 0.028f).Tinted(look.skin);
    return Limb({}, wrist * 0.88f, 0.044f, 0.036f).Tinted(look.top) +
           Cuff(0.031f, wrist.y + 0.01f, look.trim);
}

Shape Hand(const Look& look) {
    Shape hand = Ellipsoid({0.048f, 0.056f, 0.024f}, 14).Moved({0, -0.046f, 0}) +
                 Limb({-0.028f, -0.032f, 0}, {-0.072f, -0.07f, -0.008f}, 0.017f, 0.013f, 8);
    for (Vec2 tip :
         {Vec2(-0.042f, -0.132f), Vec2(-0.013f, -0.145f), Vec2(0.017f, -0.14f), Vec2(0.046f, -0.12f)})
        hand += Limb({tip.x * 0.68f, -0.068f, 0}, {tip, -0.004f}, 0.014f, 0.012f, 8);
    return hand.Tinted(look.skin);
}

Shape OnChest(const Shape& shape, Vec2 at) {
    // The distance across the chest, at.x, becomes an angle through the arcsine, so it must not
    // exceed the torso's radius at that height. The shape is moved but not turned, and keeps
    // facing +z.
    return shape.Moved(OnTorso(Degrees(std::asin(at.x / TorsoRadius(at.y))), at.y, 0.012f));
}

Shape Buttons() {
    Shape buttons;
    for (float height : {0.8f, 0.87f, 0.94f})
        buttons += OnChest(Ellipsoid({0.014f, 0.014f, 0.008f}, 8), {0, height});
    return buttons;
}

Shape Collar() {
    return Ellipsoid({0.055f, 0.04f, 0.012f}, 12)
        .Turned({-42, 18, 20})
        .Moved({0.05f, 1.048f, 0.08f})
        .Doubled(0);
}

Shape Braces() {
    Path path;
    for (float height : {WAIST, 0.82f, 0.9f, 1.0f}) path.push_back(OnTorso(32, height));
    path.push_back(OnTorso(50, 1.05f));
    path.push_back(OnTorso(90, 1.062f));
    // One strap is drawn from the front of the waist to the top of the shoulder. Mirroring it from
    // front to back and then from side to side makes the whole pair.
    return Tube(Spline(path, Ends::Open, 2), 0.015f, Ends::Open, 6).Doubled(2).Doubled(0);
}

Shape Stripes() {
    Shape stripes;
    for (float height : {0.79f, 0.86f, 0.93f, 1.0f}) stripes += Band(height, height + 0.028f, 0.002f);
    return stripes;
}

Shape SkirtDots() {
    Shape dots;
    for (int row = 0; row < 3; ++row) {
        // Ten dots stand 36 degrees apart, and each row is shifted by half a step against the
        // last. Drawing them in to 0.97 sinks them partly into the cloth.
        for (int i = 0; i < 10; ++i)
            dots += Sphere(0.017f, 6).Moved(OnSkirt(36 * i + 18 * row, 0.25f + 0.27f * row, SKIRT_HEM) *
                                            Vec3(0.97f, 1, 0.97f));
    }
    return dots;
}

Shape Sash(Color color) {
    const Shape ribbon = Surface(32, 2, [](float u, float v) {
        const float around = -360 * u;
        return OnTorso(around, 0.86f + 0.13f * std::sin(Radians(around)) + 0.07f * v, 0.008f);
    });
    return ribbon.Tinted(color) +
           OnChest(Extrude(Star(5, 0.058f, 0.028f), 0.024f, 0.005f).Tinted(GOLD), {-0.045f, 0.85f});
}

Shape Cape(Color color) {
    // Here u runs across the back and v from the hem up to the neck. Angles from 195 to 345
    // degrees have a negative sine, which keeps the cloth behind the body.
    const auto at = [](float u, float v) {
        const float a = Radians(Lerp(195.f, 345.f, u));
        const float radius = Lerp(0.42f, 0.14f, v * v) * (1 + 0.04f * std::cos(14 * a));
        return Vec3(std::cos(a) * radius, Lerp(0.2f, 1.07f, v), std::sin(a) * radius * 0.9f);
    };
    const Shape cloth = Surface(24, 8, at).Tinted(color);
    Shape fur;
    for (int around = 52; around <= 308; around += 16)
        fur += Sphere(0.045f, 6).Moved(OnTorso(float(around), 1.045f, 0.015f) + UP * 0.01f);
    for (int i = 0; i <= 20; ++i) fur += Sphere(0.036f, 6).Moved(at(i / 20.f, 0));
    return cloth + cloth.InsideOut() + fur.Tinted(WHITE);
}

}  // namespace bauble::people
