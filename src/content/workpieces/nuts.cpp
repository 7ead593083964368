#include "content/workpieces/nuts.h"

#include "platform/physics/collider.h"
#include "steps/framework/objectives.h"

#include "content/kit/parts.h"
#include "content/kit/swept.h"
#include "content/workpieces/stains.h"
#include "steps/items/item_lists.h"

namespace bauble::workpieces {
namespace {

using namespace kit;

enum class Part { Outside, Face, Bore };

// A place on the section. Faces run from their rim (t = 0) to the bore (t = 1).
struct Station {
    Part part;
    float z;
    float t = 0;
};

std::vector<Station> Stations() {
    constexpr float H = NUT_HALF_LENGTH;
    const float outside[] = {0.0195f, 0.017f,  0.0145f, 0.012f, KEPT_HALF_LENGTH,
                             0.0085f, 0.0064f, 0.0043f, 0.0021f};
    std::vector<Station> stations{{Part::Outside, -H}};
    for (float z : outside) stations.push_back({Part::Outside, -z});
    stations.push_back({Part::Outside, 0});
    for (int i = std::ssize(outside) - 1; i >= 0; --i) stations.push_back({Part::Outside, outside[i]});
    stations.push_back({Part::Outside, H});
    for (float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) stations.push_back({Part::Face, H, t});
    for (int mm = 0; mm <= 40; ++mm) stations.push_back({Part::Bore, H - 0.001f * mm});
    for (float t : {1.f, 0.75f, 0.5f, 0.25f, 0.f}) stations.push_back({Part::Face, -H, t});
    return stations;
}

bool IsCrease(const std::vector<Station>& stations, size_t i) {
    if (i + 1 >= stations.size()) return false;
    const Station &a = stations[i], &b = stations[i + 1];
    return (a.part == Part::Face) != (b.part == Part::Face);
}

struct NutMeasures {
    float apothem;
    float cornerRounding;
    // The rim of each face, where its chamfer ends.
    float faceRadius;
    float threadCrest;
    float threadDepth;
    float pitch;
};

constexpr NutMeasures MEASURES[] = {
    {0.0435f, 0.003f, 0.0415f, 0.0292f, 0.0024f, 0.005f},
    {0.0445f, 0.0055f, 0.0428f, 0.0294f, 0.0018f, 0.0038f},
    {0.0422f, 0.0018f, 0.0392f, 0.029f, 0.0028f, 0.006f},
};

Vec2 NutPoint(const NutMeasures& nut, const Station& station, float angle) {
    // A 30 degree chamfer round each end takes off the corners.
    const auto outside = [&](float z) {
        const float chamfer = nut.faceRadius + (NUT_HALF_LENGTH - std::abs(z)) * 1.732f;
        return std::min(HexRadius(nut.apothem, nut.cornerRounding, angle), chamfer);
    };
    const auto bore = [&](float z) {
        return ThreadRadius(nut.threadCrest, nut.threadDepth, nut.pitch, angle, z);
    };
    switch (station.part) {
        case Part::Outside: return {outside(station.z), station.z};
        case Part::Face: return {glm::mix(outside(station.z), bore(station.z), station.t), station.z};
        case Part::Bore: return {bore(station.z), station.z};
    }
    return {};
}

Vec2 RingPoint(const Station& station) {
    constexpr float W = RING_WIDTH / 2, EDGE = 0.0022f, DOME = 0.0005f;
    constexpr float BAND = W - EDGE;
    const float side = station.z < 0 ? -1.f : 1.f;
    // How far round its edge a station beyond the kept band lies, from 0 to 1.
    const float round =
        glm::clamp((std::abs(station.z) - KEPT_HALF_LENGTH) / (NUT_HALF_LENGTH - KEPT_HALF_LENGTH), 0.f, 1.f);
    const float arc = glm::radians(90 * round);
    const float zInBand = station.z * BAND / KEPT_HALF_LENGTH;
    const float outerEdge = RING_RADIUS - DOME - EDGE, innerEdge = RING_INNER_RADIUS + EDGE;
    switch (station.part) {
        case Part::Outside:
            if (round == 0) return {RING_RADIUS - DOME * (zInBand / BAND) * (zInBand / BAND), zInBand};
            return {outerEdge + EDGE * std::cos(arc), side * (BAND + EDGE * std::sin(arc))};
        case Part::Face: return {glm::mix(outerEdge, innerEdge, station.t), side * W};
        case Part::Bore:
            if (round == 0) return {RING_INNER_RADIUS, zInBand};
            return {innerEdge - EDGE * std::cos(arc), side * (BAND + EDGE * std::sin(arc))};
    }
    return {};
}

// A station of a nut cut through at its middle and ground down to the ring's outside, before it is blended
// into the ring: the ends are pressed onto the cuts, and what stood outside the ring is ground to it.
Vec2 GroundPoint(const NutMeasures& nut, const Station& station, float angle) {
    const Vec2 point = NutPoint(nut, station, angle);
    return {std::min(point.x, RING_RADIUS), glm::clamp(point.y, -CUT_OFFSET, CUT_OFFSET)};
}

SweepLayout Layout(const std::vector<Station>& stations) {
    // The seams lie along two corners, which are edges already, and which a camera looking along the ring's
    // axis sees only from the side.
    SweepLayout layout{.sides = SIDES, .firstAngle = 0};
    // Texels go where the ring has surface to paint, and where the ground nut has more of it than the ring
    // will: across its wide cut faces, which the ring narrows to its sides, paint would otherwise be
    // stretched into blocks.
    float along = 0;
    for (size_t i = 0; i < stations.size(); ++i) {
        if (i > 0) {
            float step = glm::distance(RingPoint(stations[i - 1]), RingPoint(stations[i]));
            for (const NutMeasures& nut : MEASURES) {
                // Round the whole turn, which the thread takes to come round.
                for (float angle = 0; angle < 360; angle += 10) {
                    step = std::max(step, glm::distance(GroundPoint(nut, stations[i - 1], angle),
                                                        GroundPoint(nut, stations[i], angle)));
                }
            }
            along += step;
        }
        layout.stationV.push_back(along);
        layout.breakAfter.push_back(IsCrease(stations, i));
    }
    for (float& v : layout.stationV) v /= along;
    return layout;
}

Asset<Mesh> NutMesh(const NutMeasures& nut) {
    const std::vector<Station> stations = Stations();
    MeshData data =
        SweepAroundZ(Layout(stations), [&](int i, float angle) { return NutPoint(nut, stations[i], angle); });
    ShadeHard(data);
    return MakeAsset<Mesh>(std::move(data));
}

Asset<Mesh> RingMesh() {
    const std::vector<Station> stations = Stations();
    MeshData data = SweepAroundZ(Layout(stations), [&](int i, float) { return RingPoint(stations[i]); });
    ShadeSmooth(data);
    return MakeAsset<Mesh>(std::move(data));
}

// A layer for the paint to come, which shows nothing until a step puts its own material there.
Asset<Material> EmptyCoat() {
    Asset<Material> material = Unlit(Color{1, 1, 1, 0});
    material->queue = RenderQueue::OVERLAY;
    return material;
}

// A workpiece: the saw's trigger meets its collider, on the layer of what can be cut.
Ref<Node> Nut(const NutKind& kind, const NutMeasures& measures) {
    Ref<Node> root = Node::Create(kind.key);
    root->layer = Layer::Cuttable;
    Ref<MeshRenderer> model = AddPart(root, "Model", {}, RawMetal(kind.metal, kind.stain));
    model->mesh = NutMesh(measures);
    model->materials.push_back(EmptyCoat());
    model->node->Add<MeshCollider>()->SetMesh(model->mesh);

    Ref<NutObjective> nut = root->Add<NutObjective>();
    nut->model = model->node;
    nut->objectiveType = ObjectiveType::Nut;
    nut->color = kind.cutColor;
    nut->nutId = kind.id;
    return root;
}

Ref<Node> FinalRing() {
    Ref<Node> root = Node::Create(FINAL_RING);
    Ref<MeshRenderer> model = AddPart(root, "Model", {}, Metal(SILVER_METAL, 0.12f));
    model->mesh = RingMesh();
    return root;
}

Asset<NutConfig> Nuts() {
    Asset<NutConfig> config = MakeAsset<NutConfig>();
    for (const NutKind& kind : NUTS) config->Items.push_back({kind.id, Assets::LoadTemplate(kind.key)});
    return config;
}

// Read by position: entry number `nutId`.
Asset<FireShootColorConfig> SparkColors() {
    Asset<FireShootColorConfig> config = MakeAsset<FireShootColorConfig>();
    for (const NutKind& kind : NUTS) config->FireShootParticleColors.push_back({kind.id, kind.sparks});
    return config;
}

const Registration content([] {
    for (size_t i = 0; i < NUTS.size(); ++i) {
        Assets::AddTemplate(NUTS[i].key, [i] { return Nut(NUTS[i], MEASURES[i]); });
    }
    Assets::AddTemplate(FINAL_RING, FinalRing);
    Assets::Add<NutConfig>(NutConfig::KEY, Nuts);
    Assets::Add<FireShootColorConfig>(FireShootColorConfig::KEY, SparkColors);
});

}  // namespace

Asset<Material> RawMetal(Color color, Color stain) {
    static const Asset<Texture> unpainted = MakeAsset<Texture>(1, 1);
    Asset<Material> material = MakeAsset<Material>("raw_metal");
    material->SetMainColor(color);
    material->SetFloat("_Metallic", 1);
    material->SetFloat("_Roughness", 0.42f);
    material->SetFloat("_DirtyOpaque", 1);
    material->SetColor("_StainColor", stain);
    material->SetTexture("_PaintableTex", unpainted);
    // Nothing of it closes on itself.
    BakeStains(*material, Vec4(0));
    return material;
}

}  // namespace bauble::workpieces
