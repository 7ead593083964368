// The bottles: tinted glass in shards. The body from just above the base to the neck is cut into triangles
// on a wavering grid, each a shell piece of the glass's thickness with the bottle's own curve; the base and
// the neck are whole.
#include "content/workpieces/bottles.h"

#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "content/tools/tools.h"
#include "platform/base/curve.h"
#include "platform/physics/collider.h"
#include "steps/glass/broken_bottle.h"
#include "steps/items/item_lists.h"

namespace bauble::workpieces {
namespace {

using namespace kit;

constexpr float THICKNESS = 0.0024f;
// The cut piece is a jewel of thick glass, seen square on: its face shows more of the tint than a bottle's
// wall.
constexpr float PIECE_FACE = 0.4f;
constexpr float LIP = 0.008f;
constexpr int AROUND = 8;
constexpr int UP_ROWS = 5;
// How far the grid's inner corners stray, as a share of a cell.
constexpr float WAVER = 0.32f;
// The rest's pads lift the bottle this far off the mat.
constexpr float LIFT = 0.008f;
// The rows of shards in whose middle the three blows fall, so that each blow frees shards of its own, and
// how much of its row a blow's reach takes along the bottle.
constexpr std::array<int, 3> BLOWS{1, 2, 3};
constexpr float REACH_ALONG = 0.4f;
// A blow's push, at its centre, and its reach.
constexpr float BLAST = 0.0035f;
constexpr float BLAST_REACH = 0.09f;

// The outside's radius at a height up the bottle and an angle round it.
struct Profile {
    Curve radius;
    // Where the shards stop and the whole neck begins.
    float neckStart = 0;
    // 0 round, towards 1 a rounded square, fading out towards the neck.
    float squareness = 0;

    float At(float h, float angle) const {
        float r = radius.Evaluate(h);
        if (squareness > 0) {
            const float fade = 1 - glm::smoothstep(neckStart - 0.03f, neckStart - 0.008f, h);
            const float c = std::abs(std::cos(angle)), s = std::abs(std::sin(angle));
            // A superellipse of power 5, at the same radius across the flats.
            const float square = std::pow(std::pow(c, 5.f) + std::pow(s, 5.f), -1.f / 5);
            r *= glm::mix(1.f, square, squareness * fade);
        }
        return r;
    }
    float Widest() const {
        float widest = 0;
        for (float h = 0; h <= neckStart; h += 0.002f) {
            for (int i = 0; i < 16; ++i) widest = std::max(widest, At(h, glm::two_pi<float>() * i / 16));
        }
        return widest;
    }
};

Vec3 Surface(const Profile& profile, float h, float angle, float inset = 0) {
    const float r = profile.At(h, angle) - inset;
    return {r * std::cos(angle), h, r * std::sin(angle)};
}

Vec3 SurfaceNormal(const Profile& profile, float h, float angle) {
    constexpr float E = 0.0005f;
    const Vec3 alongH = Surface(profile, h + E, angle) - Surface(profile, h - E, angle);
    const Vec3 around = Surface(profile, h, angle + E / 0.03f) - Surface(profile, h, angle - E / 0.03f);
    Vec3 normal = Normalized(glm::cross(alongH, around));
    if (glm::dot(normal, Vec3(std::cos(angle), 0, std::sin(angle))) < 0) normal = -normal;
    return normal;
}

// A repeatable stray for a corner of the grid.
float Waver(int i, int j, int salt) {
    const uint32_t hash = uint32_t(i * 73856093) ^ uint32_t(j * 19349663) ^ uint32_t(salt * 83492791);
    return float((hash * 2654435761u) >> 8 & 0xFFFF) / 65535.f * 2 - 1;
}

// One shard: a triangle of the shell between three corners given as (angle, height), each edge split in two.
Shape Shard(const Profile& profile, std::array<Vec2, 3> corners) {
    const std::array<Vec2, 6> at{corners[0],
                                 corners[1],
                                 corners[2],
                                 (corners[0] + corners[1]) / 2.f,
                                 (corners[1] + corners[2]) / 2.f,
                                 (corners[2] + corners[0]) / 2.f};
    Shape shape;
    const auto vertex = [&](Vec2 where, bool outside) {
        const Vec3 normal = SurfaceNormal(profile, where.y, where.x);
        shape.vertices.push_back({.position = Surface(profile, where.y, where.x, outside ? 0 : THICKNESS),
                                  .normal = outside ? normal : -normal,
                                  .uv = {where.x / glm::two_pi<float>(), where.y / BOTTLE_LENGTH},
                                  .color = WHITE});
    };
    for (Vec2 where : at) vertex(where, true);
    for (Vec2 where : at) vertex(where, false);
    // Corners 0 1 2 and midpoints 3 4 5, as four triangles, the outside facing out.
    constexpr std::array<std::array<uint32_t, 3>, 4> FACES{{{0, 3, 5}, {3, 1, 4}, {5, 4, 2}, {3, 4, 5}}};
    const Vec3 a = shape.vertices[0].position, b = shape.vertices[1].position, c = shape.vertices[2].position;
    const bool outward = glm::dot(glm::cross(b - a, c - a), shape.vertices[0].normal) > 0;
    for (auto face : FACES) {
        if (!outward) std::swap(face[1], face[2]);
        shape.triangles.insert(shape.triangles.end(), {face[0], face[1], face[2]});
        shape.triangles.insert(shape.triangles.end(), {face[0] + 6, face[2] + 6, face[1] + 6});
    }
    // The broken edges, each flat.
    constexpr std::array<std::array<uint32_t, 3>, 3> EDGES{{{0, 3, 1}, {1, 4, 2}, {2, 5, 0}}};
    Shape sides;
    for (const auto& edge : EDGES) {
        for (int half = 0; half < 2; ++half) {
            const uint32_t p = edge[half], q = edge[half + 1];
            const Vec3 outP = shape.vertices[p].position, outQ = shape.vertices[q].position;
            const Vec3 inP = shape.vertices[p + 6].position, inQ = shape.vertices[q + 6].position;
            Vec3 normal = glm::cross(outQ - outP, inP - outP);
            const Vec3 middle = (a + b + c) / 3.f;
            if (glm::dot(normal, outP - middle) < 0) normal = -normal;
            normal = Normalized(normal);
            const auto first = uint32_t(sides.vertices.size());
            for (Vec3 corner : {outP, outQ, inQ, inP}) sides.vertices.push_back({corner, normal, {}, WHITE});
            const bool facing = glm::dot(glm::cross(outQ - outP, inQ - outP), normal) > 0;
            if (facing) {
                sides.triangles.insert(sides.triangles.end(),
                                       {first, first + 1, first + 2, first, first + 2, first + 3});
            } else {
                sides.triangles.insert(sides.triangles.end(),
                                       {first, first + 2, first + 1, first, first + 3, first + 2});
            }
        }
    }
    return shape + sides;
}

// The base's flat plate, the height of the glass.
Shape Base(const Profile& profile) {
    Outline outline;
    for (int i = 0; i < 48; ++i) {
        const float angle = glm::two_pi<float>() * i / 48;
        const float r = profile.At(THICKNESS, angle) - THICKNESS * 0.5f;
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return Extrude(outline, THICKNESS, THICKNESS * 0.3f).Turned({-90, 0, 0}).Moved({0, THICKNESS / 2, 0});
}

// The neck from where the shards end, with its lip rolled over at the top.
Shape Neck(const Profile& profile) {
    const float from = profile.neckStart, to = BOTTLE_LENGTH;
    Outline section;
    for (int i = 0; i <= 8; ++i) {
        const float h = glm::mix(from, to - LIP, float(i) / 8);
        section.emplace_back(profile.At(h, 0), h);
    }
    const float r = profile.At(to - LIP, 0);
    for (Vec2 point : {Vec2(r + 0.003f, to - LIP + 0.001f), Vec2(r + 0.0035f, to - 0.002f),
                       Vec2(r + 0.002f, to), Vec2(r - THICKNESS, to)}) {
        section.push_back(point);
    }
    for (int i = 8; i >= 0; --i) {
        const float h = glm::mix(from, to - LIP, float(i) / 8);
        section.emplace_back(profile.At(h, 0) - THICKNESS, h);
    }
    return Lathe(section, 28);
}

Profile ProfileOf(int id) {
    Profile profile;
    switch (id) {
        case 0:
            profile.radius = Curve::Smooth({{0, 0.031f},
                                            {0.012f, 0.036f},
                                            {0.105f, 0.036f},
                                            {0.128f, 0.027f},
                                            {0.145f, 0.0125f},
                                            {0.18f, 0.0115f}});
            profile.neckStart = 0.145f;
            break;
        case 1: {
            std::vector<Vec2> points;
            for (int i = 0; i <= 12; ++i) {
                const float h = 0.004f + 0.092f * float(i) / 12, y = h - 0.052f;
                points.emplace_back(h, std::sqrt(std::max(0.05f * 0.05f - y * y, 0.f)));
            }
            points.push_back({0.112f, 0.0125f});
            points.push_back({0.18f, 0.0115f});
            profile.radius = Curve::Smooth(points);
            profile.neckStart = 0.112f;
            break;
        }
        case 2:
            profile.radius = Curve::Smooth({{0, 0.03f},
                                            {0.01f, 0.034f},
                                            {0.115f, 0.034f},
                                            {0.13f, 0.02f},
                                            {0.14f, 0.013f},
                                            {0.18f, 0.012f}});
            profile.neckStart = 0.14f;
            profile.squareness = 1;
            break;
        default:
            profile.radius = Curve::Smooth({{0, 0.03f},
                                            {0.012f, 0.04f},
                                            {0.045f, 0.044f},
                                            {0.085f, 0.027f},
                                            {0.112f, 0.033f},
                                            {0.135f, 0.02f},
                                            {0.15f, 0.0125f},
                                            {0.18f, 0.0115f}});
            profile.neckStart = 0.15f;
            break;
    }
    return profile;
}

// Glints that burst off a blow.
Ref<ParticleSystem> AddBreakGlints(Ref<Node> parent, std::string name, Vec3 at, Color glass) {
    Ref<ParticleSystem> glints = AddParticles(parent, std::move(name), "");
    glints->node->SetLocalPosition(at);
    glints->burstCount = 40;
    glints->duration = 0.8f;
    glints->shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.01f};
    glints->startLifetime = {0.35f, 0.8f};
    glints->startSpeed = {0.2f, 0.55f};
    glints->startSize = {0.0015f, 0.0045f};
    glints->palette = {WHITE, Lighter(glass, 0.5f), glass, Color::Hex(0xFFF3B0)};
    glints->gravity = {0, -1.2f, 0};
    glints->alphaOverLife = Curve::Linear({{0, 1}, {0.7f, 1}, {1, 0}});
    return glints;
}

// Fine white dust off the sander.
Ref<ParticleSystem> AddPolishDust(Ref<Node> parent, Color glass) {
    Ref<ParticleSystem> dust = AddParticles(parent, "PolishParticle", "");
    dust->loop = true;
    dust->emissionRate = 60;
    dust->shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.006f};
    dust->startLifetime = {0.3f, 0.7f};
    dust->startSpeed = {0.02f, 0.08f};
    dust->startSize = {0.001f, 0.0025f};
    dust->palette = {WHITE, Lighter(glass, 0.7f)};
    dust->gravity = {0, -0.15f, 0};
    dust->simulationSpace = ParticleSystem::Space::World;
    dust->alphaOverLife = Curve::Linear({{0, 0.9f}, {1, 0}});
    return dust;
}

// The polish's frost, milky until the sander clears it.
Asset<Material> Frost(Color glass) {
    Asset<Material> frost = MakeAsset<Material>("frost");
    frost->SetMainColor(Lighter(glass, 0.45f));
    frost->SetFloat("_Frost", 1);
    // Until polishing paints its own, nothing is cleared.
    frost->SetTexture("_FrostMask", MakeAsset<Texture>(1, 1));
    frost->MakeTransparent(Blend::Premultiplied);
    frost->cull = Cull::Back;
    frost->queue = RenderQueue::TRANSPARENT + 1;
    return frost;
}

// Two wooden pads under the bottle, each cut to its curve.
void AddRest(Ref<Node> root, const Profile& profile, float axisHeight) {
    Shape pads;
    for (float share : {0.3f, 0.72f}) {
        const float h = profile.neckStart * share;
        const float under = axisHeight - profile.At(h, glm::half_pi<float>());
        const Shape pad = RoundedBox({0.07f, under + 0.004f, 0.018f}, 0.004f)
                              .Moved({0, (under + 0.004f) / 2 - 0.004f, h - BOTTLE_LENGTH / 2});
        pads += pad;
    }
    AddPart(root, "Rest", pads, Paint(WOOD, 0.55f));
}

Ref<Node> Bottle(const BottleKind& kind) {
    const Profile profile = ProfileOf(kind.id);
    const float axis = LIFT + profile.Widest();
    Ref<Node> root = Node::Create(kind.key);
    Ref<BrokenBottle> bottle = root->Add<BrokenBottle>();
    AddRest(root, profile, axis);

    // Upright in its own space, turned to lie with the neck towards +z.
    bottle->Model = AddNode(root, "Glass", {{0, axis, -BOTTLE_LENGTH / 2}, {90, 0, 0}});
    const Asset<Material> glass = Glass(kind.glass, 0.06f);
    const auto addShard = [&](std::string name, const Shape& shape) {
        Ref<MeshRenderer> shard = AddPart(bottle->Model, std::move(name), shape, glass);
        shard->node->layer = Layer::Bottle;
    };
    addShard("Base", Base(profile));
    addShard("Neck", Neck(profile));
    // The grid's corners, with the inner ones astray.
    std::vector<std::vector<Vec2>> grid(UP_ROWS + 1, std::vector<Vec2>(AROUND));
    for (int j = 0; j <= UP_ROWS; ++j) {
        for (int i = 0; i < AROUND; ++i) {
            const float inner = j > 0 && j < UP_ROWS ? 1.f : 0.f;
            const float angle =
                glm::two_pi<float>() * (i + 0.5f * (j % 2) + WAVER * inner * Waver(i, j, 1)) / AROUND;
            const float h =
                glm::mix(THICKNESS, profile.neckStart, (j + WAVER * inner * Waver(i, j, 2)) / UP_ROWS);
            grid[j][i] = {angle, h};
        }
    }
    for (int j = 0; j < UP_ROWS; ++j) {
        for (int i = 0; i < AROUND; ++i) {
            Vec2 a = grid[j][i], b = grid[j][(i + 1) % AROUND], c = grid[j + 1][i],
                 d = grid[j + 1][(i + 1) % AROUND];
            // The seam where the angle wraps round.
            if (i + 1 == AROUND) b.x += glm::two_pi<float>(), d.x += glm::two_pi<float>();
            if (std::abs(c.x - a.x) > glm::pi<float>()) c.x += glm::two_pi<float>();
            addShard(fmt::format("Shard_{}_{}a", j, i), Shard(profile, {a, b, d}));
            addShard(fmt::format("Shard_{}_{}b", j, i), Shard(profile, {a, d, c}));
        }
    }

    bottle->JewelPieceMaterial = Glass(kind.glass, 0.02f, PIECE_FACE);
    bottle->JewelPolishMaterial = Frost(kind.glass);
    bottle->LaserParticleColor = kind.glass;
    bottle->PolishParticle = AddPolishDust(root, kind.glass);
    for (size_t i = 0; i < BLOWS.size(); ++i) {
        const float row = (profile.neckStart - THICKNESS) / UP_ROWS;
        const float h = THICKNESS + row * (float(BLOWS[i]) + 0.5f);
        const float z = h - BOTTLE_LENGTH / 2;
        const float top = axis + profile.At(h, glm::half_pi<float>());
        // The hammer's pivot, so that its face meets the top of the bottle here.
        bottle->HammerWraps.push_back(AddNode(root, fmt::format("HammerWrap_{}", i),
                                              {{0, top + tools::HAMMER_FACE_DROP, z - tools::HAMMER_REACH}}));
        Ref<Node> point =
            AddNode(root, fmt::format("ExplosionPoint_{}", i), {{0, axis + 0.3f * (top - axis), z}});
        Ref<BoxCollider> reach = point->Add<BoxCollider>();
        reach->isTrigger = true;
        reach->center = {0, 0.7f * (top - axis), 0};
        reach->size = {2.2f * (top - axis), 1.1f * (top - axis), REACH_ALONG * row};
        Ref<ExplosionPoint> blast = point->Add<ExplosionPoint>();
        blast->force = BLAST;
        blast->radius = BLAST_REACH;
        bottle->ExplosionPoints.push_back(blast);
        bottle->BreakParticles.push_back(
            AddBreakGlints(root, fmt::format("BreakParticle_{}", i), {0, top, z}, kind.glass));
    }
    return root;
}

Asset<BottleConfig> Bottles() {
    Asset<BottleConfig> config = MakeAsset<BottleConfig>();
    for (const BottleKind& kind : BOTTLES) {
        config->BottleItems.push_back(
            {kind.id, kind.key, Assets::Load<Sprite>(fmt::format("unlocks/Bottle_{}", kind.id))});
    }
    return config;
}

const Registration content([] {
    for (const BottleKind& kind : BOTTLES) Assets::AddTemplate(kind.key, [&kind] { return Bottle(kind); });
    Assets::Add<BottleConfig>(BOTTLE_CONFIG, Bottles);
});

}  // namespace
}  // namespace bauble::workpieces
