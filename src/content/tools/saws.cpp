// The saw skins. Painted parts are one part tinted by vertex, metal another.
#include "content/kit/parts.h"
#include "content/tools/tools.h"
#include "steps/items/item_lists.h"

namespace bauble::tools {
namespace {

using namespace kit;

// A closed outline with a tooth on each edge, pointing out.
Outline Serrated(const Outline& outline, float depth) {
    Outline teeth;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Outline tooth = ToothedEdge(outline[i], outline[(i + 1) % outline.size()], depth, 1);
        teeth.insert(teeth.end(), tooth.begin(), tooth.end());
    }
    return teeth;
}

// A stadium of `count` evenly spaced points, anticlockwise, centred on the origin and long along x.
Outline Stadium(float length, float radius, int count) {
    const float straight = length - 2 * radius, perimeter = 2 * straight + glm::two_pi<float>() * radius;
    Outline outline;
    for (int i = 0; i < count; ++i) {
        float s = perimeter * i / count;
        if (s < straight) {
            outline.emplace_back(-straight / 2 + s, -radius);
            continue;
        }
        s -= straight;
        if (s < glm::pi<float>() * radius) {
            const float a = -glm::half_pi<float>() + s / radius;
            outline.push_back(Vec2(straight / 2, 0) + radius * Vec2(std::cos(a), std::sin(a)));
            continue;
        }
        s -= glm::pi<float>() * radius;
        if (s < straight) {
            outline.emplace_back(straight / 2 - s, radius);
            continue;
        }
        s -= straight;
        const float a = glm::half_pi<float>() + s / radius;
        outline.push_back(Vec2(-straight / 2, 0) + radius * Vec2(std::cos(a), std::sin(a)));
    }
    return outline;
}

// A screw head or rivet through a part `depth` thick, at a place in the xy plane.
Shape Rivets(const std::vector<Vec2>& places, float radius, float depth) {
    Shape shape;
    for (Vec2 place : places) {
        shape += Cylinder(radius, depth, radius * 0.4f, 12).Turned({90, 0, 0}).Moved({place, 0});
    }
    return shape;
}

struct Saw {
    Ref<Node> root;
    void Paint(std::string name, const Shape& shape, float roughness = 0.35f) {
        AddPart(root, std::move(name), shape, kit::Paint(WHITE, roughness));
    }
    void Steel(std::string name, const Shape& shape, float roughness = 0.16f) {
        AddPart(root, std::move(name), shape, Metal(STEEL_METAL, roughness));
    }
};

Saw Begin(const char* key) {
    Saw saw{Node::Create(key)};
    AddNode(saw.root, "SparkPoint");
    return saw;
}

// An electric carving knife: twin serrated blades out of a motor grip.
Ref<Node> ElectricKnife() {
    Saw saw = Begin(SAWS[0]);
    constexpr float D = 0.004f;
    Outline blade = ToothedEdge({-0.105f, D}, {0.08f, D}, D, 34);
    blade.insert(blade.end(), {{0.08f, D}, {0.08f, 0.026f}, {-0.092f, 0.026f}, {-0.108f, 0.016f}});
    const Shape blades = Extrude(blade, 0.0012f, 0.0004f);
    saw.Steel("Blades", blades.Moved({0, 0, 0.0011f}) + blades.Moved({0, 0, -0.0011f}));
    const Shape grip = Limb({0.085f, 0.03f, 0}, {0.205f, 0.05f, 0}, 0.021f, 0.025f, 20);
    const Shape collar = Torus(0.02f, 0.006f, 24, 10).Turned({0, 0, 90}).Moved({0.085f, 0.027f, 0});
    const Shape button =
        RoundedBox({0.03f, 0.01f, 0.014f}, 0.004f).Turned({0, 0, -9}).Moved({0.14f, 0.06f, 0});
    const Shape cord = Tube(Spline({{0.225f, 0.052f, 0}, {0.26f, 0.05f, 0}, {0.29f, 0.02f, 0.01f}}), 0.004f);
    saw.Paint("Body", grip.Tinted(SKY) + collar.Tinted(CREAM) + button.Tinted(GOLD) + cord.Tinted(INK), 0.3f);
    return saw.root;
}

// A panel saw with a wooden-looking closed grip.
Ref<Node> HandSaw() {
    Saw saw = Begin(SAWS[1]);
    constexpr float D = 0.006f;
    Outline blade = ToothedEdge({-0.11f, D}, {0.1f, D}, D, 30);
    blade.insert(blade.end(), {{0.1f, D}, {0.1f, 0.07f}, {-0.1f, 0.046f}, {-0.11f, 0.038f}});
    saw.Steel("Blade", Extrude(blade, 0.0016f, 0.0005f));
    const Outline grip = RoundCorners({{0.09f, -0.004f},
                                       {0.15f, -0.016f},
                                       {0.175f, 0.03f},
                                       {0.168f, 0.095f},
                                       {0.128f, 0.108f},
                                       {0.09f, 0.082f}},
                                      0.014f, Ends::Closed, 4);
    const Outline hole = RoundCorners(
        {{0.113f, 0.022f}, {0.148f, 0.012f}, {0.155f, 0.066f}, {0.122f, 0.072f}}, 0.01f, Ends::Closed, 4);
    saw.Paint("Grip",
              Extrude(grip, 0.02f, 0.005f, {hole}).Tinted(BERRY) +
                  Rivets({{0.1f, 0.03f}, {0.1f, 0.062f}}, 0.0045f, 0.023f).Tinted(GOLD),
              0.4f);
    return saw.root;
}

// A chainsaw: a toothed chain round a bar, out of a motor with two handles.
Ref<Node> Chainsaw() {
    Saw saw = Begin(SAWS[2]);
    constexpr float LENGTH = 0.2f, RADIUS = 0.017f, CENTRE_X = -0.01f, CENTRE_Y = RADIUS + 0.006f;
    const Outline chain =
        Moved(Serrated(Stadium(LENGTH + 0.006f, RADIUS + 0.002f, 64), 0.004f), {CENTRE_X, CENTRE_Y});
    const Outline bar = Moved(Stadium(LENGTH - 0.004f, RADIUS - 0.002f, 40), {CENTRE_X, CENTRE_Y});
    saw.Steel("Chain", Extrude(chain, 0.004f, 0.0008f, {bar}), 0.2f);
    AddPart(saw.root, "Bar", Extrude(bar, 0.003f, 0.0008f), Metal(Darker(STEEL_METAL, 0.35f), 0.3f));
    const Shape body = RoundedBox({0.12f, 0.08f, 0.05f}, 0.014f).Moved({0.15f, 0.046f, 0});
    // The top handle lies low over the motor, so that the saw stands no taller than SAW_HEIGHT.
    const Shape handle =
        Tube(Spline({{0.1f, 0.07f, 0}, {0.122f, 0.102f, 0}, {0.19f, 0.1f, 0}, {0.222f, 0.06f, 0}}), 0.008f,
             Ends::Closed, 12);
    const Shape guard = Extrude(RoundCorners({{0.085f, 0.02f}, {0.095f, 0.02f}, {0.1f, 0.1f}, {0.09f, 0.1f}},
                                             0.004f, Ends::Closed, 2),
                                0.05f, 0.004f);
    const Shape cap = Cylinder(0.016f, 0.054f, 0.004f, 18).Turned({90, 0, 0}).Moved({0.17f, 0.05f, 0});
    saw.Paint("Body", body.Tinted(TANGERINE) + handle.Tinted(INK) + guard.Tinted(INK) + cap.Tinted(CREAM),
              0.3f);
    return saw.root;
}

// A trim saw: a small bare toothed disc, its motor and handle off to one side, clear of the work.
Ref<Node> CircularSaw() {
    Saw saw = Begin(SAWS[3]);
    constexpr float RADIUS = 0.043f, TEETH = 0.005f, CENTRE = RADIUS + TEETH;
    // A thin arbor washer, no thicker than the kerf's lips, that the disc carries through the work.
    const Shape hub = Cylinder(0.008f, 0.004f, 0.001f, 6).Turned({90, 0, 0}).Moved({0, CENTRE, 0});
    saw.Steel("Disc", ToothedDisc(RADIUS, TEETH, 28, 0.0022f, 0.005f).Moved({0, CENTRE, 0}) + hub, 0.12f);
    const Shape motor =
        Cylinder(0.026f, 0.04f, 0.008f, 24).Turned({90, 0, 0}).Moved({SAW_CLEAR_X + 0.035f, 0.05f, 0.008f});
    const Shape handle = Tube(Spline({{0.075f, 0.062f, 0.008f},
                                      {0.1f, 0.08f, 0.008f},
                                      {0.145f, 0.076f, 0.008f},
                                      {0.158f, 0.04f, 0.008f}}),
                              0.008f, Ends::Closed, 12);
    saw.Paint("Body", motor.Tinted(SKY) + handle.Tinted(BERRY), 0.3f);
    return saw.root;
}

// A laser torch: a fan of light from a finned head held off to the side of the work, its edge hot where it
// cuts. Only the light stands over the work, so that nothing of the torch rises above it.
Ref<Node> Laser() {
    Saw saw = Begin(SAWS[4]);
    // Where the light leaves the nozzle, and the head's axis, which points at the middle of the cut.
    const Vec2 source(SAW_CLEAR_X + 0.01f, 0.055f);
    const Vec2 along = glm::normalize(source - Vec2(0, 0.002f));
    const Shape fan = Extrude(
        {{-0.062f, 0.001f}, {0.062f, 0.001f}, source + Vec2(0.002f, -0.002f), source + Vec2(-0.002f, 0.002f)},
        0.0008f, 0);
    const Shape edge = Limb({-0.062f, 0.0014f, 0}, {0.062f, 0.0014f, 0}, 0.0014f, 0.0014f, 8);
    const Shape core = Limb({0, 0.002f, 0}, {source, 0}, 0.0018f, 0.0018f, 10);
    Asset<Material> light = Unlit(Color{1, 1, 1, 0.7f});
    light->cull = Cull::None;
    AddPart(saw.root, "Beam", fan.Tinted(PINK) + (edge + core).Tinted(Lighter(CORAL, 0.5f)), light);
    const auto on = [&](float distance) { return Vec3(source + along * distance, 0); };
    saw.Steel("Nozzle", Limb(on(0), on(0.012f), 0.004f, 0.009f, 20), 0.1f);
    const Shape head = Limb(on(0.012f), on(0.05f), 0.013f, 0.012f, 28);
    Shape fins;
    const Vec3 tilt(0, 0, glm::degrees(std::atan2(along.y, along.x)) - 90);
    for (float distance : {0.022f, 0.031f, 0.04f})
        fins += Torus(0.014f, 0.002f, 28, 8).Turned(tilt).Moved(on(distance));
    const Shape cap = Sphere(0.012f, 20).Moved(on(0.05f));
    const Shape cable =
        Tube(Spline({on(0.055f), on(0.055f) + Vec3(0.03f, -0.01f, 0), {0.16f, 0.01f, 0.01f}}), 0.005f);
    saw.Paint("Body", (head + cap).Tinted(LILAC) + fins.Tinted(GRAPE) + cable.Tinted(INK), 0.25f);
    AddPart(saw.root, "Lens", Torus(0.0045f, 0.0015f, 16, 6).Turned(tilt).Moved(on(0.001f)), Glow(PINK));
    return saw.root;
}

// A hacksaw: a fine blade held taut in a bow frame.
Ref<Node> Hacksaw() {
    Saw saw = Begin(SAWS[5]);
    constexpr float D = 0.003f;
    Outline blade = ToothedEdge({-0.115f, D}, {0.115f, D}, D, 52);
    blade.insert(blade.end(), {{0.115f, D}, {0.115f, 0.013f}, {-0.115f, 0.013f}});
    saw.Steel("Blade", Extrude(blade, 0.001f, 0.0003f));
    Path bow;
    // A thin steel bow, its top no higher than the work needs, so that it stays under what the screen shows
    // above it.
    for (Vec2 point : RoundCorners({{-0.118f, 0.008f}, {-0.12f, 0.0968f}, {0.12f, 0.0968f}, {0.118f, 0.008f}},
                                   0.03f, Ends::Open, 6)) {
        bow.emplace_back(point, 0);
    }
    const Shape frame = Tube(bow, 0.0017f, Ends::Open, 12);
    const Shape pins = Rivets({{-0.117f, 0.008f}, {0.117f, 0.008f}}, 0.005f, 0.014f);
    const Shape grip = Limb({0.125f, 0.015f, 0}, {0.175f, -0.035f, 0}, 0.011f, 0.014f, 16);
    const Shape wing =
        Extrude(RoundedRect({0.012f, 0.026f}, 0.005f), 0.004f, 0.0015f).Moved({-0.128f, 0.008f, 0});
    saw.Paint("Frame", frame.Tinted(CORAL) + pins.Tinted(GOLD) + grip.Tinted(GRAPE) + wing.Tinted(GOLD),
              0.3f);
    return saw.root;
}

Asset<SawConfig> Saws() {
    Asset<SawConfig> config = MakeAsset<SawConfig>();
    for (int i = 0; i < std::ssize(SAWS); ++i) config->SawItems.push_back({i, SAWS[i], {}});
    return config;
}

const Registration content([] {
    Assets::AddTemplate(SAWS[0], ElectricKnife);
    Assets::AddTemplate(SAWS[1], HandSaw);
    Assets::AddTemplate(SAWS[2], Chainsaw);
    Assets::AddTemplate(SAWS[3], CircularSaw);
    Assets::AddTemplate(SAWS[4], Laser);
    Assets::AddTemplate(SAWS[5], Hacksaw);
    Assets::Add<SawConfig>(SawConfig::KEY, Saws);
});

}  // namespace
}  // namespace bauble::tools
