// The six spoons, each with its handle's outline and pattern, its pre-made cut and grind, and the lists that
// name them.
#include "content/workpieces/spoons.h"

#include <cmath>
#include <functional>

#include "content/kit/materials.h"
#include "content/kit/parts.h"
#include "content/kit/shapes.h"
#include "content/workpieces/nuts.h"
#include "content/workpieces/stains.h"
#include "platform/animation/mesh_sequence_player.h"
#include "platform/physics/collider.h"
#include "steps/framework/objectives.h"
#include "steps/items/item_lists.h"

namespace bauble::workpieces {
namespace {

using namespace kit;

// Rows along the handle and columns across it, whatever the length of the piece.
constexpr int ROWS = 90;
constexpr int COLUMNS = 14;
constexpr int FRAMES = 21;
constexpr float NECK_LENGTH = 0.018f;
constexpr float NECK_WIDTH = 0.009f;
constexpr Vec3 BOWL_RADII{0.023f, 0.0085f, 0.036f};
constexpr float BOWL_LIFT = 0.002f;

// A handle: its width and its pattern's height (0 to 1) at a distance from the tip and a place across it
// from -1 to 1.
struct HandleShape {
    std::function<float(float s)> width;
    std::function<float(float s, float across)> pattern;
};

float Bump(float x, float centre, float reach) {
    return std::exp(-((x - centre) / reach) * ((x - centre) / reach));
}

// A smooth stripe of period `period`, from 0 to 1.
float Ridge(float x, float period) { return 0.5f + 0.5f * std::cos(2 * PI * x / period); }

// Every pattern leaves a border along the edges, so that the ground band is framed.
float Framed(float across, float value) { return std::abs(across) > 0.78f ? 1.f : value; }

const std::array<HandleShape, 6> HANDLES{{
    // A plain taper with fluting along it.
    {[](float s) { return glm::mix(0.018f, 0.0125f, s / HANDLE_LENGTH); },
     [](float, float a) { return Framed(a, Ridge(a * 0.5f, 0.25f)); }},
    // A round knob at the tip and a row of beads.
    {[](float s) { return 0.0135f + 0.009f * Bump(s, 0.012f, 0.014f); },
     [](float s, float a) {
         return Framed(a, Bump(std::fmod(s, 0.012f), 0.006f, 0.0025f) * Bump(a, 0, 0.35f));
     }},
    // A diamond end and a cross-hatch.
    {[](float s) { return 0.013f + 0.01f * std::max(0.f, 1 - std::abs(s - 0.022f) / 0.022f); },
     [](float s, float a) {
         return Framed(a, std::max(Ridge(s / 0.01f + a, 2.f), Ridge(s / 0.01f - a, 2.f)));
     }},
    // Slim, with a waist, and waves.
    {[](float s) { return 0.0145f - 0.0025f * Bump(s, 0.14f, 0.06f); },
     [](float s, float a) { return Framed(a, Ridge(s + 0.004f * std::sin(a * 3), 0.014f)); }},
    // Wide, with ribs across it.
    {[](float s) { return glm::mix(0.019f, 0.0145f, s / HANDLE_LENGTH); },
     [](float s, float) { return Ridge(s, 0.009f); }},
    // A heart at the tip and scrolls.
    {[](float s) { return 0.013f + 0.008f * Bump(s, 0.02f, 0.016f) + 0.004f * Bump(s, 0.006f, 0.006f); },
     [](float s, float a) { return Framed(a, Ridge(s + 0.006f * std::cos(PI * a), 0.02f) * Ridge(a, 1.f)); }},
}};

// One slab of handle from `from` to `to` along it, its top cut down to `ceiling` above its bottom. The
// layout does not depend on the three: every frame of a sequence has it.
struct Slab {
    const HandleShape& shape;
    float from, to, ceiling;
};

// Appends a grid of rows × columns of points, facing the way the order of `at` makes.
void AddGrid(MeshData& data, int rows, int columns, const std::function<Vec3(int row, int column)>& at,
             const std::function<Vec2(int row, int column)>& uvAt, bool flip) {
    const auto base = static_cast<uint32_t>(data.vertices.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            data.vertices.push_back(at(r, c));
            data.uv.push_back(uvAt(r, c));
        }
    }
    std::vector<uint32_t>& triangles = data.submeshes[0];
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c + 1 < columns; ++c) {
            const uint32_t a = base + uint32_t(r * columns + c), b = a + 1, d = a + uint32_t(columns),
                           e = d + 1;
            if (flip) {
                triangles.insert(triangles.end(), {a, d, b, b, d, e});
            } else {
                triangles.insert(triangles.end(), {a, b, d, b, e, d});
            }
        }
    }
}

// The texture's layout. Every strip of the handle runs along the whole of v, from its tip to its cut end,
// so that the bent ring's stains run on across the place where its ends meet; the strips lie side by side
// in u: the top, which is the ring's outside, the bottom, and the two sides. The ends and the bowl take
// what is left.
constexpr float ALONG_FROM = 0.02f, ALONG_TO = 0.98f;
struct Strip {
    float from, to;
};
constexpr Strip TOP{0.02f, 0.48f}, BOTTOM{0.52f, 0.8f}, LEFT{0.83f, 0.87f}, RIGHT{0.89f, 0.93f},
    ENDS{0.95f, 0.99f};
// The stains' blotches: along the handle (an even number, which the shader needs) and across a u of 1,
// about as many across the top as the nut's strips have.
constexpr float BLOTCHES_ALONG = 12, BLOTCHES_ACROSS = 30;

float In(Strip strip, float share) { return glm::mix(strip.from, strip.to, share); }

void AddSlab(MeshData& data, const Slab& slab) {
    const auto place = [&](int row) { return glm::mix(slab.from, slab.to, float(row) / (ROWS - 1)); };
    const auto across = [](int column) { return -1 + 2.f * float(column) / (COLUMNS - 1); };
    const auto top = [&](int row, int column) {
        const float s = place(row), a = across(column);
        const float height = THICKNESS + PATTERN_HEIGHT * slab.shape.pattern(s, a);
        return Vec3(0.5f * a * slab.shape.width(s), std::min(height, slab.ceiling), -s);
    };
    const auto bottom = [&](int row, int column) {
        const float s = place(row), a = across(column);
        return Vec3(0.5f * a * slab.shape.width(s), 0, -s);
    };
    const auto v = [](int row) { return glm::mix(ALONG_FROM, ALONG_TO, float(row) / (ROWS - 1)); };
    const auto u = [](Strip strip, int column) { return In(strip, float(column) / (COLUMNS - 1)); };
    AddGrid(
        data, ROWS, COLUMNS, top, [&](int r, int c) { return Vec2(u(TOP, c), v(r)); }, false);
    AddGrid(
        data, ROWS, COLUMNS, bottom, [&](int r, int c) { return Vec2(u(BOTTOM, c), v(r)); }, true);
    // The two sides and the two ends.
    for (int side : {0, COLUMNS - 1}) {
        AddGrid(
            data, ROWS, 2, [&](int r, int k) { return k == 0 ? bottom(r, side) : top(r, side); },
            [&](int r, int k) { return Vec2(In(side == 0 ? LEFT : RIGHT, float(k)), v(r)); }, side != 0);
    }
    for (int end : {0, ROWS - 1}) {
        AddGrid(
            data, 2, COLUMNS, [&](int k, int c) { return k == 0 ? bottom(end, c) : top(end, c); },
            [&](int k, int c) {
                return Vec2(In(ENDS, float(k)), (end == 0 ? 0.02f : 0.1f) + 0.06f * float(c) / (COLUMNS - 1));
            },
            end == 0);
    }
}

// The neck and the bowl, which only the cut-off part has: a shallow dish at the end of a tapering neck.
void AddBowl(MeshData& data, const HandleShape& shape) {
    const float neckStart = HANDLE_LENGTH, neckEnd = HANDLE_LENGTH + NECK_LENGTH;
    const HandleShape neck{[&](float s) {
                               return glm::mix(shape.width(HANDLE_LENGTH), NECK_WIDTH,
                                               (s - neckStart) / NECK_LENGTH);
                           },
                           [](float, float) { return 0.f; }};
    AddSlab(data, {neck, neckStart, neckEnd, THICKNESS});
    const Outline profile{{0.0001f, 0},   {0.5f, 0.12f}, {0.8f, 0.4f},   {0.95f, 0.75f},  {1, 1},
                          {0.93f, 1.02f}, {0.8f, 0.72f}, {0.52f, 0.48f}, {0.0001f, 0.38f}};
    const Shape bowl =
        Lathe(profile, 28).Scaled(BOWL_RADII).Moved({0, BOWL_LIFT, -(neckEnd + BOWL_RADII.z * 0.92f)});
    const MeshData dish = ToMeshData({bowl});
    const auto base = static_cast<uint32_t>(data.vertices.size());
    data.vertices.insert(data.vertices.end(), dish.vertices.begin(), dish.vertices.end());
    for (const Vec3& p : dish.vertices)
        data.uv.push_back({In(ENDS, 0.5f + 20 * p.x), 0.2f + 0.7f * (p.z + neckEnd) / -0.08f});
    for (uint32_t index : dish.submeshes[0]) data.submeshes[0].push_back(base + index);
}

MeshData Frame(const HandleShape& shape, float cutLength, float ceiling, bool keptPart) {
    MeshData data;
    data.submeshes.resize(1);
    if (keptPart) {
        AddSlab(data, {shape, 0, cutLength, ceiling});
    } else {
        AddSlab(data, {shape, cutLength, HANDLE_LENGTH, THICKNESS + PATTERN_HEIGHT});
        AddBowl(data, shape);
    }
    return data;
}

// The cut and the top of the handle at a frame: cut frames up to CUT_TIME_END, a repeat of the last up to
// GRIND_TIME, then the exact cut ground deeper and deeper.
struct Shaping {
    float length = CUT_LENGTH;
    float ceiling = THICKNESS + PATTERN_HEIGHT;
};

Shaping ShapingAt(int frame, bool keptPart) {
    const float time = float(frame) / (FRAMES - 1);
    Shaping shaping;
    if (time < GRIND_TIME) {
        shaping.length = CUT_START_LENGTH - std::min(time, CUT_TIME_END) * CUT_DISTANCE_TO_TIME;
    } else if (keptPart) {
        // The grinder never reaches the cut-off part.
        shaping.ceiling -= (time - GRIND_TIME) * GRIND_DISTANCE_TO_TIME;
    }
    return shaping;
}

Asset<Mesh> MadeFrame(const HandleShape& shape, Shaping shaping, bool keptPart) {
    Asset<Mesh> mesh = MakeAsset<Mesh>(Frame(shape, shaping.length, shaping.ceiling, keptPart));
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

// Six spoons of two parts each would keep hundreds of frames for good: each is made when it is shown, and
// only the first is kept, which the template shows.
Asset<MeshSequence> Sequence(const HandleShape& shape, bool keptPart) {
    Asset<MeshSequence> sequence = MakeAsset<MeshSequence>();
    const Shaping start = ShapingAt(0, keptPart);
    const Asset<Mesh> first = MadeFrame(shape, start, keptPart);
    sequence->madeCount = FRAMES;
    sequence->make = [&shape, keptPart, start, first](int frame) {
        const Shaping shaping = ShapingAt(frame, keptPart);
        const bool isFirst = shaping.length == start.length && shaping.ceiling == start.ceiling;
        return isFirst ? first : MadeFrame(shape, shaping, keptPart);
    };
    return sequence;
}

Ref<MeshRenderer> AddPiece(Ref<Node> root, std::string name, const SpoonKind& kind,
                           Asset<MeshSequence> frames) {
    Asset<Material> metal = RawMetal(kind.metal, kind.stain);
    metal->SetFloat("_DirtyOpaque", 0.55f);
    BakeStains(*metal, {ALONG_FROM, ALONG_TO, BLOTCHES_ALONG, BLOTCHES_ACROSS});
    Ref<MeshRenderer> piece = AddPart(root, std::move(name), {}, metal);
    piece->node->layer = Layer::Cuttable;
    piece->mesh = frames->make(0);
    // A layer for the paint to come.
    Asset<Material> coat = Unlit(Color{1, 1, 1, 0});
    coat->queue = RenderQueue::OVERLAY;
    piece->materials.push_back(coat);
    Ref<MeshSequencePlayer> player = piece->node->Add<MeshSequencePlayer>();
    player->sequence = frames;
    return piece;
}

Ref<Node> Spoon(const SpoonKind& kind) {
    const HandleShape& shape = HANDLES[size_t(kind.id)];
    Ref<Node> root = Node::Create(kind.key);
    root->layer = Layer::Cuttable;
    Ref<MeshRenderer> kept = AddPiece(root, "Model", kind, Sequence(shape, true));
    Ref<MeshRenderer> rest = AddPiece(root, "RightSide", kind, Sequence(shape, false));
    // Rests on its bowl once it has dropped.
    Ref<BoxCollider> bowl = rest->node->Add<BoxCollider>();
    bowl->size = 2.f * BOWL_RADII;
    bowl->center = {0, BOWL_RADII.y + BOWL_LIFT, -(HANDLE_LENGTH + NECK_LENGTH + BOWL_RADII.z)};

    Ref<LineObjective> spoon = root->Add<LineObjective>();
    spoon->model = kept->node;
    spoon->leftSide = kept->node;
    spoon->rightSide = rest->node;
    spoon->objectiveType = ObjectiveType::Line;
    spoon->LineId = kind.id;
    return root;
}

Asset<LineObjectiveConfig> Spoons() {
    Asset<LineObjectiveConfig> config = MakeAsset<LineObjectiveConfig>();
    for (const SpoonKind& kind : SPOONS) config->Items.push_back({kind.id, Assets::LoadTemplate(kind.key)});
    return config;
}

// Read by position: entry number `LineId`.
Asset<LineCutParticleColorConfig> SparkColors() {
    Asset<LineCutParticleColorConfig> config = MakeAsset<LineCutParticleColorConfig>();
    for (const SpoonKind& kind : SPOONS) config->LineCutParticleColors.push_back({kind.id, kind.sparks});
    return config;
}

const Registration content([] {
    for (const SpoonKind& kind : SPOONS) Assets::AddTemplate(kind.key, [&kind] { return Spoon(kind); });
    Assets::Add<LineObjectiveConfig>(SPOON_CONFIG, Spoons);
    Assets::Add<LineCutParticleColorConfig>(SPOON_SPARK_COLORS, SparkColors);
});

}  // namespace
}  // namespace bauble::workpieces
