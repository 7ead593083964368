// The hammer skins: a claw hammer, a storm hammer, a boxing glove, a rubber chicken, a war hammer and a foam
// fist, each on a handle and each striking with the bottom of its head.
#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/tools/tools.h"
#include "platform/physics/rigidbody.h"
#include "steps/glass/hammer.h"
#include "steps/items/item_lists.h"

namespace bauble::tools {
namespace {

using namespace kit;

constexpr float L = HAMMER_REACH;
constexpr float DROP = HAMMER_FACE_DROP;
// The swing, in degrees about x: raised at rest, a little past the glass at the end of the way down.
constexpr float RAISED = -44;
constexpr float STRUCK = 7;
// Swing time a second: quick down, so that even a quick tap lands (the glass is met 0.08 s into the swing),
// and slower back.
constexpr float DOWN_SPEED = 9;
constexpr float BACK_SPEED = 2.6f;

// A handle from the grip at the origin to the head, a little narrower towards it.
Shape Handle(float radius, float length = L) {
    return Limb({0, 0, -0.012f}, {0, 0, length}, radius * 1.1f, radius * 0.85f, 14);
}

// Stands along y, centred on the handle's end: the head of a hammer seen from the side.
Shape Block(Vec3 size, float bevel) { return RoundedBox(size, bevel).Moved({0, 0, L}); }

// Glints of glass where the head lands.
Ref<ParticleSystem> AddHitGlints(Ref<Node> parent) {
    Ref<ParticleSystem> glints = AddParticles(parent, "HitParticle", "");
    glints->burstCount = 26;
    glints->duration = 0.5f;
    glints->shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.006f};
    glints->startLifetime = {0.25f, 0.55f};
    glints->startSpeed = {0.25f, 0.6f};
    glints->startSize = {0.0015f, 0.004f};
    glints->palette = {WHITE, Color::Hex(0xE9FBFF), MINT, Color::Hex(0xFFF3B0)};
    glints->gravity = {0, -1.5f, 0};
    glints->simulationSpace = ParticleSystem::Space::World;
    glints->alphaOverLife = Curve::Linear({{0, 1}, {0.6f, 1}, {1, 0}});
    glints->node->SetActive(false);
    return glints;
}

struct Build {
    Ref<Node> root;
    Ref<Node> model;

    void Part(std::string name, const Shape& shape, Asset<Material> material) {
        AddPart(model, std::move(name), shape, std::move(material));
    }
};

// The pivot with its swing, its head's collider and a model node to fill.
Build Begin(const char* key, Vec3 headSize) {
    Build build{Node::Create(key), nullptr};
    build.model = AddNode(build.root, "Model");
    Ref<Hammer> hammer = build.root->Add<Hammer>();
    hammer->rotationCurve = Curve::Smooth({{0, RAISED}, {1, STRUCK}});
    hammer->inverseRotationCurve = Curve::Smooth({{0, RAISED}, {1, STRUCK}});
    hammer->rotationSpeed = DOWN_SPEED;
    hammer->inverseRotationSpeed = BACK_SPEED;
    hammer->model = build.model;
    // The lower part of the head, down to the face.
    Ref<BoxCollider> head = build.root->Add<BoxCollider>();
    head->center = {0, -DROP + headSize.y * 0.25f, L};
    head->size = {headSize.x, headSize.y * 0.5f, headSize.z};
    hammer->collider = head;
    Ref<Rigidbody> body = build.root->Add<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    hammer->hitParticle = AddHitGlints(build.root);
    // The step switches it on once the player may swing.
    hammer->SetEnabled(false);
    return build;
}

// Steel head with a round face below and a split claw above, on a wooden handle.
Ref<Node> ClawHammer() {
    Build hammer = Begin(HAMMERS[0], {0.026f, 0.05f, 0.026f});
    hammer.Part("Handle", Handle(0.0075f), Paint(WOOD, 0.5f));
    const Shape neck = Block({0.02f, 0.03f, 0.022f}, 0.004f).Moved({0, -0.002f, 0});
    const Shape face = Cylinder(0.013f, 0.014f, 0.002f, 24).Moved({0, -DROP + 0.007f, L});
    Shape claw;
    for (float x : {-0.0055f, 0.0055f}) {
        Path curl;
        for (int i = 0; i <= 6; ++i) {
            const float a = glm::radians(90.f * float(i) / 6);
            curl.push_back({x, 0.012f + 0.02f * std::sin(a), L - 0.02f * (1 - std::cos(a))});
        }
        claw += Tube(curl, 0.004f, Ends::Closed, 8);
    }
    hammer.Part("Head", neck + face + claw, Metal(STEEL_METAL, 0.18f));
    const Shape grip = Limb({0, 0, -0.012f}, {0, 0, 0.05f}, 0.0095f, 0.0088f, 14);
    hammer.Part("Grip", grip, Paint(CORAL, 0.45f));
    return hammer.root;
}

// A broad block of a head with gold bands and a wrapped handle, for a hammer that calls up a storm.
Ref<Node> StormHammer() {
    Build hammer = Begin(HAMMERS[1], {0.04f, 0.05f, 0.06f});
    hammer.Part("Handle", Handle(0.007f), Paint(Color::Hex(0x8A5A3C), 0.6f));
    hammer.Part("Head", Block({0.04f, 2 * DROP, 0.06f}, 0.006f), Metal(SILVER_METAL, 0.2f));
    Shape bands;
    for (float z : {-0.02f, 0.02f}) bands += Block({0.043f, 0.051f, 0.006f}, 0.002f).Moved({0, 0, z});
    hammer.Part("Bands", bands, Metal(GOLD_METAL, 0.15f));
    Shape wraps;
    for (int i = 0; i < 7; ++i)
        wraps += Torus(0.0072f, 0.0022f, 14, 6).Turned({90, 0, 0}).Moved({0, 0, 0.006f * i});
    const Shape loop = Torus(0.01f, 0.0018f, 16, 6).Turned({0, 0, 90}).Moved({0, 0, -0.02f});
    hammer.Part("Wraps", wraps + loop, Paint(Color::Hex(0x6B4530), 0.7f));
    return hammer.root;
}

// A red boxing glove at the end of a stick, thumb to the side.
Ref<Node> BoxingGlove() {
    Build hammer = Begin(HAMMERS[2], {0.04f, 0.05f, 0.046f});
    hammer.Part("Stick", Handle(0.006f, L - 0.02f), Paint(SKY, 0.35f));
    const Shape fist = Ellipsoid({0.021f, 0.025f, 0.024f}, 20).Moved({0, 0, L});
    const Shape thumb =
        Ellipsoid({0.007f, 0.012f, 0.008f}, 12).Turned({0, 0, -20}).Moved({0.02f, 0.004f, L - 0.006f});
    const Shape cuff = Cylinder(0.016f, 0.018f, 0.004f, 20).Turned({90, 0, 0}).Moved({0, 0, L - 0.028f});
    hammer.Part("Glove", fist + thumb, Paint(Color::Hex(0xE8344E), 0.3f));
    hammer.Part("Cuff", cuff, Paint(WHITE, 0.4f));
    return hammer.root;
}

// A yellow rubber chicken held by its feet, its back the striking side.
Ref<Node> RubberChicken() {
    Build hammer = Begin(HAMMERS[3], {0.03f, 0.05f, 0.05f});
    const Color yellow = Color::Hex(0xFFE14D);
    const Shape legs = Limb({0, 0, -0.012f}, {0, -0.004f, L - 0.035f}, 0.004f, 0.005f, 10);
    const Shape feet = Cone(0.006f, 0.001f, 0.014f, 0, 10).Turned({90, 0, 0}).Moved({0, 0, -0.014f});
    hammer.Part("Legs", legs + feet, Paint(TANGERINE, 0.35f));
    const Shape body = Ellipsoid({0.016f, 0.021f, 0.03f}, 18).Moved({0, -0.004f, L - 0.01f});
    const Shape neck = Limb({0, 0, L + 0.012f}, {0, 0.01f, L + 0.034f}, 0.008f, 0.007f, 12);
    const Shape head = Sphere(0.011f, 14).Moved({0, 0.014f, L + 0.04f});
    hammer.Part("Chicken", body + neck + head, Paint(yellow, 0.3f));
    const Shape beak = Cone(0.005f, 0.0005f, 0.012f, 0, 10).Turned({90, 0, 0}).Moved({0, 0.012f, L + 0.056f});
    const Shape comb = Sphere(0.004f, 8).Repeated(3, {0, 0.0035f, -0.004f}).Moved({0, 0.024f, L + 0.044f});
    hammer.Part("Comb", beak.Tinted(TANGERINE) + comb.Tinted(CORAL), Paint(WHITE, 0.3f));
    Shape eyes;
    for (float x : {-0.009f, 0.009f}) eyes += Sphere(0.0022f, 8).Moved({x, 0.017f, L + 0.045f});
    hammer.Part("Eyes", eyes, Paint(INK, 0.2f));
    return hammer.root;
}

// A long war hammer: a double-faced steel head with a spike, on a banded shaft.
Ref<Node> WarHammer() {
    Build hammer = Begin(HAMMERS[4], {0.03f, 0.05f, 0.05f});
    hammer.Part("Shaft", Handle(0.0065f), Paint(GRAPE, 0.35f));
    const Shape head = Cylinder(0.016f, 2 * DROP, 0.003f, 8).Moved({0, 0, L});
    const Shape spike = Cone(0.008f, 0.0005f, 0.03f, 0, 8).Moved({0, 0.04f, L});
    hammer.Part("Head", head + spike, Metal(STEEL_METAL, 0.14f));
    const Shape collar = Cylinder(0.011f, 0.008f, 0.002f, 16).Turned({90, 0, 0}).Moved({0, 0, L - 0.022f});
    const Shape pommel = Sphere(0.011f, 14).Moved({0, 0, -0.014f});
    hammer.Part("Trim", collar + pommel, Metal(GOLD_METAL, 0.18f));
    return hammer.root;
}

// A big pink foam fist on a striped toy handle.
Ref<Node> FoamFist() {
    Build hammer = Begin(HAMMERS[5], {0.04f, 0.05f, 0.05f});
    Shape stripes;
    for (int i = 0; i < 6; ++i) {
        const float from = -0.012f + (L - 0.012f) * float(i) / 6,
                    to = -0.012f + (L - 0.012f) * float(i + 1) / 6;
        stripes += Limb({0, 0, from}, {0, 0, to}, 0.0075f, 0.0075f, 12).Tinted(i % 2 ? WHITE : BERRY);
    }
    hammer.Part("Handle", stripes, Paint(WHITE, 0.35f));
    const Shape palm = RoundedBox({0.036f, 0.042f, 0.04f}, 0.012f).Moved({0, -0.002f, L});
    Shape knuckles;
    for (int i = 0; i < 4; ++i)
        knuckles += Sphere(0.0075f, 10).Moved({-0.0135f + 0.009f * i, -0.019f, L + 0.012f});
    const Shape thumb = Limb({0.018f, 0.0f, L - 0.01f}, {0.016f, -0.012f, L + 0.012f}, 0.0075f, 0.007f, 10);
    hammer.Part("Fist", palm + knuckles + thumb, Paint(PINK, 0.6f));
    return hammer.root;
}

Asset<HammerConfig> Hammers() {
    Asset<HammerConfig> config = MakeAsset<HammerConfig>();
    for (int i = 0; i < std::ssize(HAMMERS); ++i) config->BottleItems.push_back({i, HAMMERS[i], {}});
    return config;
}

const Registration content([] {
    Assets::AddTemplate(HAMMERS[0], ClawHammer);
    Assets::AddTemplate(HAMMERS[1], StormHammer);
    Assets::AddTemplate(HAMMERS[2], BoxingGlove);
    Assets::AddTemplate(HAMMERS[3], RubberChicken);
    Assets::AddTemplate(HAMMERS[4], WarHammer);
    Assets::AddTemplate(HAMMERS[5], FoamFist);
    Assets::Add<HammerConfig>(HAMMER_CONFIG, Hammers);
});

}  // namespace
}  // namespace bauble::tools
