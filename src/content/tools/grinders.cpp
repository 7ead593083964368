// The grinder skins. Their wheels turn about x and face the camera, which looks along +x at the ring.
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/tools/tools.h"
#include "steps/abrase/abraser_effects.h"
#include "steps/items/item_lists.h"

namespace bauble::tools {
namespace {

using namespace kit;

constexpr float W = GRINDER_WHEEL_WIDTH;

// A shape that stands along y, turned to run along x.
Shape AlongX(const Shape& shape) { return shape.Turned({0, 0, 90}); }

// A wheel of this radius on the origin, as every grinder has it.
Shape Wheel(float radius, int sides = 32) {
    return AlongX(Cylinder(radius, W, 0.003f, sides)).Moved({W / 2, radius, 0});
}

// An arc of a band round x, from `from` to `to` degrees (0 is +z, 90 is up), `depth` along x from x = `at`.
Shape Hood(float inner, float outer, float from, float to, float depth, float at, float height) {
    Outline band;
    constexpr int STEPS = 18;
    for (int i = 0; i <= STEPS; ++i) {
        const float a = glm::radians(glm::mix(from, to, float(i) / STEPS));
        band.push_back(outer * Vec2(std::cos(a), std::sin(a)));
    }
    for (int i = STEPS; i >= 0; --i) {
        const float a = glm::radians(glm::mix(from, to, float(i) / STEPS));
        band.push_back(inner * Vec2(std::cos(a), std::sin(a)));
    }
    // Extruded along z, then turned so that its x becomes -z and its z becomes x.
    return Extrude(band, depth, std::min(0.003f, 0.3f * (outer - inner)))
        .Turned({0, 90, 0})
        .Moved({at + depth / 2, height, 0});
}

struct Grinder {
    Ref<Node> root;
    void Paint(std::string name, const Shape& shape, float roughness = 0.3f) {
        AddPart(root, std::move(name), shape, kit::Paint(WHITE, roughness));
    }
    void Steel(std::string name, const Shape& shape, float roughness = 0.18f) {
        AddPart(root, std::move(name), shape, Metal(STEEL_METAL, roughness));
    }
    void Stone(std::string name, const Shape& shape, Color color) {
        AddPart(root, std::move(name), shape, kit::Paint(color, 0.85f));
    }
};

Grinder Begin(const char* key) {
    Grinder grinder{Node::Create(key)};
    AddNode(grinder.root, "SparkPoint", {{W / 2, 0, 0}});
    return grinder;
}

// A bench grinder: a stone wheel under a guard, with an eye shield.
Ref<Node> BenchGrinder() {
    Grinder grinder = Begin(GRINDERS[0]);
    constexpr float R = 0.032f;
    grinder.Stone("Wheel", Wheel(R), Color::Hex(0xA7A3B5));
    grinder.Steel("Flange", AlongX(Cylinder(0.011f, 0.004f, 0.001f, 20)).Moved({-0.002f, R, 0}) +
                                AlongX(Cylinder(0.005f, 0.007f, 0.001f, 6)).Moved({-0.005f, R, 0}));
    const Shape guard = Hood(R + 0.003f, R + 0.012f, -25, 205, W + 0.008f, -0.004f, R);
    const Shape cover = AlongX(Cylinder(R - 0.002f, 0.006f, 0.002f, 32)).Moved({W + 0.006f, R, 0});
    const Shape motor = AlongX(Cylinder(0.03f, 0.06f, 0.01f, 28)).Moved({W + 0.04f, R + 0.012f, 0});
    const Shape post = RoundedBox({0.02f, 0.07f, 0.03f}, 0.006f).Moved({W + 0.04f, R + 0.07f, 0});
    // The eye shield: a pane of glass in a frame, held over the guard by an arm at each end; the frame and
    // the arms are of the body, and drawn with it.
    const auto overGuard = [&](const Shape& part) {
        return part.Turned({0, 0, -35}).Moved({-0.012f, 2 * R + 0.018f, 0});
    };
    Shape frame, arms;
    for (float side : {-1.f, 1.f}) {
        frame += RoundedBox({0.0035f, 0.003f, 0.064f}, 0.001f).Moved({0, side * 0.0115f, 0});
        frame += RoundedBox({0.0035f, 0.026f, 0.003f}, 0.001f).Moved({0, 0, side * 0.0315f});
        arms += Limb({-0.0186f, 2 * R + 0.0086f, side * 0.0315f}, {0, 2 * R - 0.002f, side * 0.03f}, 0.0016f,
                     0.002f);
    }
    grinder.Paint("Body", guard.Tinted(GO_GREEN) + cover.Tinted(GO_GREEN) + motor.Tinted(INK) +
                              post.Tinted(INK) + overGuard(frame).Tinted(INK) + arms.Tinted(INK));
    AddPart(grinder.root, "Shield", overGuard(RoundedBox({0.002f, 0.022f, 0.06f}, 0.001f, 1)),
            Glass(SKY, 0.2f));
    return grinder.root;
}

// A flap wheel on an angle grinder that rises above it.
Ref<Node> FlapGrinder() {
    Grinder grinder = Begin(GRINDERS[1]);
    constexpr float R = 0.03f;
    const Shape flap =
        RoundedBox({W, 0.017f, 0.0075f}, 0.0012f, 1).Turned({24, 0, 0}).Moved({W / 2, R - 0.0085f, 0});
    Shape flaps;
    for (int i = 0; i < 26; ++i) flaps += flap.Turned({360.f * i / 26, 0, 0});
    grinder.Stone("Flaps", flaps.Moved({0, R, 0}), Color::Hex(0xD9A86C));
    grinder.Steel("Hub", AlongX(Cylinder(0.013f, W + 0.004f, 0.002f, 20)).Moved({W / 2, R, 0}));
    const Shape head = RoundedBox({0.034f, 0.044f, 0.044f}, 0.01f).Moved({W + 0.02f, R + 0.006f, 0});
    const Shape motor = Cylinder(0.021f, 0.1f, 0.008f, 24).Moved({W + 0.02f, R + 0.075f, 0});
    const Shape vents =
        Torus(0.0215f, 0.002f, 24, 6).Moved({W + 0.02f, R + 0.09f, 0}).Repeated(4, {0, 0.008f, 0});
    const Shape handle = Limb({W + 0.02f, R + 0.01f, 0.02f}, {W + 0.02f, R + 0.02f, 0.075f}, 0.009f, 0.011f);
    const Shape guard = Hood(R + 0.003f, R + 0.008f, 20, 160, 0.006f, W + 0.001f, R);
    grinder.Paint("Body", head.Tinted(CREAM) + motor.Tinted(BERRY) + vents.Tinted(CREAM) +
                              handle.Tinted(INK) + guard.Tinted(CREAM));
    return grinder.root;
}

// A wire brush on a drill held from above.
Ref<Node> BrushGrinder() {
    Grinder grinder = Begin(GRINDERS[2]);
    constexpr float R = 0.03f, HUB = 0.011f;
    Shape bristles;
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 40; ++i) {
            const float a = glm::radians(360.f * (i + 0.5f * row) / 40);
            const Vec2 out(std::cos(a), std::sin(a));
            const float x = 0.004f + row * 0.009f;
            bristles += Limb({x, R + HUB * out.y, HUB * out.x}, {x + 0.002f, R + R * out.y, R * out.x},
                             0.0011f, 0.0008f, 4);
        }
    }
    grinder.Steel("Bristles", bristles, 0.25f);
    grinder.Steel("Hub",
                  AlongX(Cylinder(HUB + 0.001f, W, 0.002f, 20)).Moved({W / 2, R, 0}) +
                      AlongX(Cylinder(0.006f, 0.012f, 0.001f, 6)).Moved({-0.004f, R, 0}),
                  0.12f);
    const Shape chuck = AlongX(Cone(0.008f, 0.013f, 0.02f, 0.002f, 18)).Moved({W + 0.01f, R, 0});
    const Shape body = Limb({W + 0.022f, R, 0}, {W + 0.1f, R + 0.01f, 0}, 0.02f, 0.024f, 20);
    const Shape grip = Limb({W + 0.075f, R + 0.02f, 0}, {W + 0.085f, R + 0.09f, 0}, 0.013f, 0.015f, 16);
    const Shape battery = RoundedBox({0.05f, 0.022f, 0.036f}, 0.006f).Moved({W + 0.085f, R + 0.1f, 0});
    grinder.Paint("Body",
                  chuck.Tinted(INK) + body.Tinted(TANGERINE) + grip.Tinted(INK) + battery.Tinted(TANGERINE));
    return grinder.root;
}

// A party grinder whose rings glow and whose paint deepens while it grinds. Its one renderer has the slots
// that its effect works on: 0 the housing, 1 the metal, 2 the wheel, 3 the rings.
Ref<Node> PartyGrinder() {
    Grinder grinder = Begin(GRINDERS[3]);
    constexpr float R = 0.031f;
    const Shape housing = Hood(R + 0.003f, R + 0.016f, -15, 195, W + 0.01f, -0.005f, R) +
                          RoundedBox({0.05f, 0.05f, 0.05f}, 0.018f).Moved({W / 2, 2 * R + 0.03f, 0}) +
                          Sphere(0.012f, 14).Moved({W / 2, 2 * R + 0.06f, 0});
    const Shape metal = AlongX(Cylinder(0.009f, 0.004f, 0.001f, 18)).Moved({-0.003f, R, 0}) +
                        AlongX(Cylinder(0.003f, 0.02f, 0.001f, 8)).Moved({W / 2, 2 * R + 0.072f, 0});
    const Shape wheel = Wheel(R);
    Shape rings;
    for (float radius : {0.016f, 0.023f}) {
        rings += Torus(radius, 0.0016f, 32, 6).Turned({0, 0, 90}).Moved({-0.0008f, R, 0});
    }
    rings += Hood(R + 0.016f, R + 0.019f, -15, 195, 0.004f, -0.007f, R);
    Ref<MeshRenderer> renderer = AddWith<MeshRenderer>(grinder.root, "Grinder");
    renderer->mesh = MakeAsset<Mesh>(ToMeshData({housing, metal, wheel, rings}));
    renderer->materials = {kit::Paint(Color::Hex(0xD9C8F5), 0.3f), Metal(GOLD_METAL, 0.15f),
                           kit::Paint(Color::Hex(0xF2B8D8), 0.8f), Glow(Color::Hex(0xFFD6EA))};
    Ref<ParticleSystem> glitter = AddSparkles(AddNode(renderer->node, "Particle", {{W / 2, 0, 0}}), 0.02f);
    glitter->loop = true;
    glitter->burstCount = 0;
    glitter->emissionRate = 30;
    glitter->palette = {WHITE, Color::Hex(0xFFD6EA), BERRY};
    Ref<Abraser_004_Ctrl> party = grinder.root->Add<Abraser_004_Ctrl>();
    party->particle = glitter;
    // The rings and the housing start pale and deepen while the wheel bites.
    party->s_1 = party->minS_1 = 0.16f;
    party->maxS_1 = 0.7f;
    party->s_2 = party->minS_2 = 0.18f;
    party->maxS_2 = 0.5f;
    return grinder.root;
}

// A marquee grinder: bulbs round its hood that light in turn. Each lamp has a lit and an unlit version, in
// the same order under "Lamps/Lit" and "Lamps/Unlit"; at rest the unlit ones show.
Ref<Node> LampGrinder() {
    Grinder grinder = Begin(GRINDERS[4]);
    constexpr float R = 0.03f, AROUND = R + 0.008f;
    grinder.Stone("Wheel", Wheel(R), Color::Hex(0x8FD8E8));
    grinder.Steel("Flange", AlongX(Cylinder(0.01f, 0.004f, 0.001f, 20)).Moved({-0.002f, R, 0}), 0.12f);
    const Shape hood = Hood(R + 0.003f, R + 0.013f, -20, 200, W + 0.01f, -0.005f, R);
    const Shape sign = RoundedBox({W + 0.01f, 0.03f, 0.08f}, 0.008f).Moved({W / 2, 2 * R + 0.03f, 0});
    grinder.Paint("Body", hood.Tinted(BERRY) + sign.Tinted(GRAPE));
    Ref<Node> lamps = AddNode(grinder.root, "Lamps");
    Ref<Node> lit = AddNode(lamps, "Lit"), unlit = AddNode(lamps, "Unlit");
    const Asset<Material> glow = Glow(GOLD), bulb = kit::Paint(CREAM, 0.2f);
    for (int i = 0; i < 7; ++i) {
        const float a = glm::radians(-10 + 200.f * i / 6);
        const Vec3 place(-0.0075f, R + AROUND * std::sin(a), AROUND * std::cos(a));
        AddPart(lit, "Lamp" + std::to_string(i), Sphere(0.0042f, 12), glow, {place})->node->SetActive(false);
        AddPart(unlit, "Lamp" + std::to_string(i), Sphere(0.0042f, 12), bulb, {place});
    }
    Ref<abraser_005_LightCtrl> marquee = grinder.root->Add<abraser_005_LightCtrl>();
    marquee->LightObjs = lit->Children();
    marquee->OriginalObjs = unlit->Children();
    marquee->updateTime = 0.3f;
    return grinder.root;
}

// A round little grinder with a face that goes dizzy while it grinds. Its renderer's slot 2 shows the face,
// from "_MainTex".
Ref<Node> FaceGrinder() {
    Grinder grinder = Begin(GRINDERS[5]);
    constexpr float R = 0.026f, BODY = 0.036f, BODY_Y = 2 * R + 0.022f;
    const Shape body =
        Sphere(BODY, 28).Scaled({0.9f, 1, 1}).Moved({W / 2, BODY_Y, 0}) +
        Ellipsoid({0.008f, 0.014f, 0.008f}, 12).Turned({0, 0, 25}).Moved({W / 2, BODY_Y + 0.04f, 0.018f}) +
        Ellipsoid({0.008f, 0.014f, 0.008f}, 12).Turned({0, 0, -25}).Moved({W / 2, BODY_Y + 0.04f, -0.018f});
    const Shape wheel = Wheel(R) + AlongX(Cylinder(0.008f, 0.005f, 0.001f, 16)).Moved({-0.002f, R, 0});
    const Shape face =
        Quad({0.056f, 0.056f}).Turned({0, 90, 0}).Moved({W / 2 - 0.9f * BODY - 0.001f, BODY_Y + 0.002f, 0});
    Ref<MeshRenderer> renderer = AddWith<MeshRenderer>(grinder.root, "Grinder");
    renderer->mesh = MakeAsset<Mesh>(ToMeshData({body, wheel, face}));
    Asset<Material> look = Unlit(Color{1, 1, 1, 0.999f});
    look->SetMainTexture(Assets::Load<Sprite>("tools/grinder_face")->texture);
    renderer->materials = {kit::Paint(MINT, 0.35f), kit::Paint(Color::Hex(0xFFD27A), 0.8f), look};
    Ref<ParticleSystem> dizzy = AddParticles(
        AddNode(renderer->node, "FaintParticle", {{W / 2, BODY_Y + 0.05f, 0}}), "Stars", "ui/star");
    dizzy->loop = true;
    dizzy->emissionRate = 5;
    dizzy->shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.012f};
    dizzy->startLifetime = {0.8f, 1.1f};
    dizzy->startSpeed = {0.01f, 0.02f};
    dizzy->startSize = {0.008f, 0.012f};
    dizzy->spin = {-200, 200};
    dizzy->palette = {GOLD, WHITE};
    Ref<Abraser_006_Ctrl> dizziness = grinder.root->Add<Abraser_006_Ctrl>();
    dizziness->originalTexture = Assets::Load<Sprite>("tools/grinder_face")->texture;
    dizziness->faintTexture = Assets::Load<Sprite>("tools/grinder_face_faint")->texture;
    dizziness->faintParticle = dizzy;
    return grinder.root;
}

Asset<AbraserConfig> Grinders() {
    Asset<AbraserConfig> config = MakeAsset<AbraserConfig>();
    for (int i = 0; i < std::ssize(GRINDERS); ++i) config->SawItems.push_back({i, GRINDERS[i], {}});
    return config;
}

const Registration content([] {
    Assets::AddTemplate(GRINDERS[0], BenchGrinder);
    Assets::AddTemplate(GRINDERS[1], FlapGrinder);
    Assets::AddTemplate(GRINDERS[2], BrushGrinder);
    Assets::AddTemplate(GRINDERS[3], PartyGrinder);
    Assets::AddTemplate(GRINDERS[4], LampGrinder);
    Assets::AddTemplate(GRINDERS[5], FaceGrinder);
    Assets::Add<AbraserConfig>(AbraserConfig::KEY, Grinders);
});

}  // namespace
}  // namespace bauble::tools
