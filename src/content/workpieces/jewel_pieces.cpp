// The glass pieces and their necklaces. A piece is the jewel's shape in the sheet of glass that it is cut
// from: the shape rough and frosted, with its polished form as a blend shape, the rest of the sheet, which
// falls away once cut, the dashed outline and the laser's path along it.
#include "content/workpieces/jewel_pieces.h"

#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/spline.h"
#include "platform/paint/material_cloner.h"
#include "platform/paint/paintable.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "progression/customers/jewel_holder.h"
#include "steps/glass/ants_line.h"
#include "steps/glass/laserable_jewel_piece.h"
#include "steps/glass/polish_jewel_step.h"
#include "steps/items/item_lists.h"
#include "steps/photo/take_photo_step.h"

namespace bauble::workpieces {
namespace {

using namespace kit;

constexpr float T = PIECE_THICKNESS;
constexpr float BEVEL = 0.0022f;
// How rough the glass is before polishing: how far its surface strays, and how much its shading wavers.
constexpr float ROUGHNESS = 0.0011f;
constexpr float SHADING_WAVER = 0.45f;
// How far in from its edge a polished face's shading curves, and how steeply it falls to the rim.
constexpr float CUSHION_WIDTH = 0.009f;
constexpr float CUSHION_TILT = 1.4f;
// The frost goes vertex by vertex as the sander takes them in, so the faces need vertices inside them too,
// well closer together than the sander is wide.
constexpr float POLISH_EDGE = 0.004f;
constexpr int PATH_POINTS = 72;
constexpr float DASHES = 26;
// In front of the face, so the outline is never inside the glass.
constexpr float OUTLINE_LIFT = 0.0006f;
constexpr float OUTLINE_WIDTH = 0.0011f;
constexpr const char* SHOW_TRIGGER = "Show";
// Where the piece hangs above the necklace's origin on the bench, and how large the necklace is there.
constexpr float BENCH_PENDANT_HEIGHT = 0.236f;
constexpr float BENCH_SCALE = 0.75f;

Outline ShapeOf(int id) {
    switch (id) {
        case 0: return Heart(0.046f, 64);
        case 1: return Teardrop({0.036f, 0.05f}, 56);
        case 2: return RoundCorners(Star(5, 0.027f, 0.0135f), 0.005f, Ends::Closed, 4);
        default: return Ellipse({0.02f, 0.025f}, 56);
    }
}

// The outline again, with points evenly spaced along it, starting at its top.
Outline Evenly(const Outline& outline, int count) {
    std::vector<float> lengths{0};
    for (size_t i = 0; i < outline.size(); ++i)
        lengths.push_back(lengths.back() + glm::distance(outline[i], outline[(i + 1) % outline.size()]));
    Outline even;
    size_t k = 0;
    for (int i = 0; i < count; ++i) {
        const float at = lengths.back() * float(i) / float(count);
        while (lengths[k + 1] < at) ++k;
        const float share = (at - lengths[k]) / std::max(lengths[k + 1] - lengths[k], 1e-9f);
        even.push_back(glm::mix(outline[k], outline[(k + 1) % outline.size()], share));
    }
    return even;
}

// A smooth, repeatable stray in three directions.
Vec3 Stray(Vec3 p) {
    const auto wave = [&](Vec3 direction, float phase) { return std::sin(glm::dot(p, direction) + phase); };
    return Vec3(wave({610, 370, 290}, 0.3f) + 0.5f * wave({-1130, 870, 510}, 1.7f),
                wave({-420, 690, 330}, 2.1f) + 0.5f * wave({980, -1210, 640}, 0.9f),
                wave({350, -280, 720}, 4.2f) + 0.5f * wave({1370, 760, -930}, 2.8f)) /
           1.5f;
}

// The nearest point of the outline to a point inside it.
Vec2 NearestOnOutline(const Outline& outline, Vec2 p) {
    Vec2 nearest = outline.front();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        const float length = glm::dot(b - a, b - a);
        const float share = length > 0 ? glm::clamp(glm::dot(p - a, b - a) / length, 0.f, 1.f) : 0.f;
        const Vec2 on = glm::mix(a, b, share);
        if (glm::distance(p, on) < glm::distance(p, nearest)) nearest = on;
    }
    return nearest;
}

// A flat face shows one colour from edge to edge and reads as a painted disc: each face is shaded as a
// cushion that curves down to the rim, so that the glass brightens towards its edge and the room's lights
// slide across it as it turns. Its shape stays flat, as the sander polishes what lies within its reach.
void Cushion(MeshData& data, const Outline& outline) {
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        const Vec3 p = data.vertices[i];
        Vec3& normal = data.normals[i];
        if (std::abs(normal.z) < 0.7f) continue;
        const float side = normal.z > 0 ? 1.f : -1.f;
        const Vec2 nearest = NearestOnOutline(outline, Vec2(p));
        const float inward = glm::distance(Vec2(p), nearest);
        const float share = std::min(inward / CUSHION_WIDTH, 1.f);
        const Vec2 outward = inward > 1e-6f ? (nearest - Vec2(p)) / inward : Vec2(0);
        normal = Normalized(Vec3(outward * CUSHION_TILT * (1 - share), side));
    }
}

// The polished shape, with the rough one as its base and the way to the polished one as blend shape 0.
Asset<Mesh> RoughAndPolished(const Outline& outline) {
    MeshData polished = ToMeshData({Extrude(outline, T, BEVEL).Refined(POLISH_EDGE)});
    Cushion(polished, outline);
    MeshData rough = polished;
    BlendShape toPolished{.name = "Polished"};
    for (size_t i = 0; i < rough.vertices.size(); ++i) {
        const Vec3 p = polished.vertices[i];
        // Chipped and bulging: a little larger all round, unevenly.
        const Vec3 out = Normalized(Vec3(p.x, p.y, 0)) * 0.0007f;
        rough.vertices[i] = p + Stray(p) * ROUGHNESS + out;
        rough.normals[i] = Normalized(polished.normals[i] + Stray(p * 1.7f) * SHADING_WAVER);
        toPolished.deltaVertices.push_back(polished.vertices[i] - rough.vertices[i]);
        toPolished.deltaNormals.push_back(polished.normals[i] - rough.normals[i]);
        if (!polished.tangents.empty())
            toPolished.deltaTangents.push_back(Vec3(polished.tangents[i]) - Vec3(rough.tangents[i]));
    }
    rough.blendShapes.push_back(std::move(toPolished));
    return MakeAsset<Mesh>(std::move(rough));
}

// A band along the path in front of the face, u running from 0 to 1 along it.
Asset<Mesh> OutlineStrip(const Outline& path) {
    MeshData data;
    std::vector<uint32_t> triangles;
    const auto count = path.size();
    float length = 0;
    for (size_t i = 0; i <= count; ++i) {
        const Vec2 here = path[i % count];
        if (i > 0) length += glm::distance(path[i - 1], here);
        const Vec2 along = Normalized(path[(i + 1) % count] - path[(i + count - 1) % count]);
        const Vec2 side = Vec2(along.y, -along.x) * (OUTLINE_WIDTH / 2);
        for (const Vec2& edge : {here - side, here + side}) {
            data.vertices.emplace_back(edge, -T / 2 - OUTLINE_LIFT);
            data.normals.push_back(-FORWARD);
            data.uv.emplace_back(length, edge == here - side ? 0.f : 1.f);
        }
    }
    for (Vec2& uv : data.uv) uv.x /= length;
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t a = 2 * i;
        triangles.insert(triangles.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
    data.submeshes = {triangles};
    return MakeAsset<Mesh>(std::move(data));
}

Asset<Material> AntsMaterial() {
    Asset<Material> ants = MakeAsset<Material>("ants_line");
    ants->SetMainColor(WHITE);
    ants->SetVector("_MainTex_ST", {DASHES, 1, 0, 0});
    ants->MakeTransparent();
    ants->queue = RenderQueue::TRANSPARENT + 10;
    return ants;
}

Asset<Material> SweepMaterial() {
    Asset<Material> sweep = MakeAsset<Material>("light_sweep");
    sweep->SetMainColor({1, 1, 1, 0});
    sweep->MakeTransparent(Blend::Additive);
    sweep->queue = RenderQueue::TRANSPARENT + 2;
    return sweep;
}

// The rest of the sheet, a broken shard with the shape's place in it.
Shape Offcut(const Outline& shape, int id) {
    Outline around;
    constexpr int CORNERS = 9;
    for (int i = 0; i < CORNERS; ++i) {
        const float a = glm::two_pi<float>() * (i + 0.3f * std::sin(float(i * 7 + id))) / CORNERS;
        const float r = 0.041f + 0.007f * std::sin(float(i * 5 + id * 3));
        around.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    Outline hole = Inset(shape, -0.0003f);
    std::reverse(hole.begin(), hole.end());
    return Extrude(around, T * 0.96f, BEVEL * 0.6f, {hole});
}

Ref<Node> Piece(const PieceKind& kind) {
    const Outline shape = ShapeOf(kind.id);
    Ref<Node> root = Node::Create(kind.piece);
    Ref<LaserableJewelPiece> piece = root->Add<LaserableJewelPiece>();

    // The glass: clear in slot 0, its frost over it in slot 1, the sweep of light in slot 2. The laser gives
    // it the bottle's own; these stand in until then.
    Ref<SkinnedMeshRenderer> jewel = AddWith<SkinnedMeshRenderer>(root, "Jewel");
    jewel->node->layer = Layer::Jewel;
    jewel->mesh = RoughAndPolished(shape);
    jewel->materials = {Glass(WHITE, 0.02f), Glass(WHITE, 1), SweepMaterial()};
    jewel->node->Add<PolishableJewelPiece>();
    jewel->node->Add<MaterialCloner>()->index = 1;
    jewel->node->Add<Paintable>();
    Ref<PaintableTexture> frost = jewel->node->Add<PaintableTexture>();
    frost->slot = 1;
    frost->property = "_FrostMask";
    frost->startColor = BLACK;
    frost->width = frost->height = 256;
    piece->polishableRenderer = jewel;
    piece->Jewel = jewel->node;

    // The cut's animation: the sheet around it comes free as the laser closes the outline.
    Ref<Animator> cutLine = AddWith<Animator>(root, "CutLine");
    Ref<MeshRenderer> offcut = AddPart(cutLine->node, "Offcut", Offcut(shape, kind.id), Glass(WHITE, 0.06f));
    Asset<AnimatorController> controller = MakeAsset<AnimatorController>();
    controller->AddEmptyState("Idle");
    Asset<AnimationClip> clip = MakeClip("Cut", 1, Loop::No);
    clip->AddCurve("Offcut", &bauble::Pose::Move, Curve::Smooth({{0.94f, 0}, {1, -0.0025f}}), UP);
    clip->AddCurve("Offcut", &bauble::Pose::Turn, Curve::Smooth({{0.94f, 0}, {1, 3}}), FORWARD);
    controller->AddState(clip).timeParameter = "MotionTime";
    controller->AddTrigger(SHOW_TRIGGER, "Cut");
    cutLine->controller = controller;
    piece->cutLineAnimator = cutLine;
    piece->AnimationName = SHOW_TRIGGER;
    piece->BrokenPiece = offcut->node;
    piece->renderers = {offcut};

    const Outline path = Evenly(shape, PATH_POINTS);
    Ref<MeshRenderer> outline = AddPart(root, "CutAntsLine", {}, AntsMaterial());
    outline->mesh = OutlineStrip(path);
    outline->castsShadow = false;
    Ref<AntsLine> ants = outline->node->Add<AntsLine>();
    ants->Speed = 1.2f;
    ants->blinkSpeed = 1.5f;
    ants->blinkColorFrom = WHITE;
    ants->blinkColorTo = GOLD;
    piece->cutAntsLine = outline->node;

    Ref<bauble::Spline> spline = AddWith<bauble::Spline>(root, "Path");
    for (Vec2 point : path) spline->points.emplace_back(point, -T / 2);
    spline->closed = true;
    piece->Spline = spline;
    piece->LazerColor = WHITE;
    return root;
}

struct Chain {
    Color metal;
    // A cord rather than links.
    bool cord;
};

constexpr std::array<Chain, 4> CHAINS{{
    {Color::Hex(0xFFD060), false},
    {Color::Hex(0xF0F2F8), false},
    {Color::Hex(0xFFBBA2), false},
    {Color::Hex(0x7A4A3A), true},
}};

// Round the neck: from the bail, up each side and round the back.
Path ChainPath() {
    const Path half{{0, 0.028f, 0},        {0.03f, 0.06f, 0.01f},  {0.058f, 0.11f, 0.045f},
                    {0.064f, 0.15f, 0.1f}, {0.04f, 0.172f, 0.15f}, {0, 0.178f, 0.165f}};
    Path loop = half;
    for (int i = int(half.size()) - 2; i > 0; --i)
        loop.push_back({-half[size_t(i)].x, half[size_t(i)].y, half[size_t(i)].z});
    return kit::Spline(loop, Ends::Closed, 8);
}

Shape Links(const Path& path, float size) {
    Shape links;
    float carried = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 from = path[i], to = path[(i + 1) % path.size()];
        const float length = glm::distance(from, to);
        for (float at = carried; at < length; at += size * 1.6f) {
            const Vec3 place = glm::mix(from, to, at / length);
            const Quat turn = FromToRotation(UP, Normalized(to - from));
            const float twist = std::fmod(at + float(i), 2.f) < 1 ? 0.f : 90.f;
            links += Torus(size * 0.5f, size * 0.16f, 10, 6)
                         .Turned({0, 0, 90})
                         .Turned({0, twist, 0})
                         .Transformed(Compose(place, turn, ONE));
        }
        carried = std::fmod(carried + length, size * 1.6f);
    }
    return links;
}

Ref<Node> Necklace(const PieceKind& kind) {
    const Chain& chain = CHAINS[size_t(kind.id)];
    Ref<Node> root = Node::Create(kind.necklace);
    Ref<JewelHolder> holder = root->Add<JewelHolder>();
    holder->model = AddNode(root, "Model");
    const Path path = ChainPath();
    if (chain.cord) {
        AddPart(holder->model, "Chain", Tube(path, 0.0018f, Ends::Closed, 8), Paint(chain.metal, 0.7f));
    } else {
        AddPart(holder->model, "Chain", Links(path, 0.005f), Metal(chain.metal, 0.16f));
    }
    // The bail that the piece hangs from, above its top.
    const Outline shape = ShapeOf(kind.id);
    float top = 0;
    for (Vec2 point : shape) top = std::max(top, point.y);
    const Shape bail = Torus(0.0045f, 0.0014f, 16, 8).Turned({0, 0, 90}).Moved({0, top + 0.004f, 0}) +
                       Cylinder(0.0026f, 0.006f, 0.001f, 12).Moved({0, top + 0.0005f, 0});
    AddPart(holder->model, "Bail", bail, Metal(chain.cord ? GOLD_METAL : chain.metal, 0.14f));
    holder->jewelSlot = AddNode(holder->model, "JewelSlot");
    // Where to put the piece: its outline, dashed.
    Ref<MeshRenderer> outline = AddPart(holder->jewelSlot, "PlaceOutline", {}, AntsMaterial());
    outline->mesh = OutlineStrip(Evenly(shape, PATH_POINTS));
    outline->castsShadow = false;
    Ref<AntsLine> ants = outline->node->Add<AntsLine>();
    ants->blinkColorFrom = WHITE;
    ants->blinkColorTo = GO_GREEN;
    holder->MarchAnts = outline->node;
    // On the bench it faces the camera, which looks along +x, a little smaller than worn; on a customer it
    // hangs at the breastbone.
    const kit::Pose onBench{{0, BENCH_PENDANT_HEIGHT, 0}, {0, 90, 0}, Vec3(BENCH_SCALE)};
    // The photo looks a little above the piece, the rise that it adds to this point: the piece large in the
    // middle, and the chain rising from it out of the picture.
    constexpr float PHOTO_FOCUS = BENCH_PENDANT_HEIGHT + 0.007f;
    AddNode(root, "NecklacePackingPoint", {{0, PHOTO_FOCUS - TakePhotoStep::NECKLACE_FOCUS_RISE, 0}});
    holder->placeJewelConnectionPoint = AddNode(root, "PlaceJewelConnectionPoint", onBench);
    holder->necklacePoint = AddNode(root, "NecklacePoint", onBench);
    holder->endingShowConnectionPoint =
        AddNode(root, "EndingShowConnectionPoint", {{0, 0, 0.01f}, {0, 180, 0}});
    holder->ringPoint = AddNode(root, "RingPoint", onBench);
    holder->EnableNecklacePoint();
    return root;
}

Asset<NecklaceConfig> Necklaces() {
    Asset<NecklaceConfig> config = MakeAsset<NecklaceConfig>();
    for (const PieceKind& kind : PIECES) {
        config->NecklaceItems.push_back(
            {kind.id, Assets::LoadTemplate(kind.necklace), Assets::LoadTemplate(kind.piece)});
    }
    return config;
}

const Registration content([] {
    for (const PieceKind& kind : PIECES) {
        Assets::AddTemplate(kind.piece, [&kind] { return Piece(kind); });
        Assets::AddTemplate(kind.necklace, [&kind] { return Necklace(kind); });
    }
    Assets::Add<NecklaceConfig>(NECKLACE_CONFIG, Necklaces);
});

}  // namespace
}  // namespace bauble::workpieces
