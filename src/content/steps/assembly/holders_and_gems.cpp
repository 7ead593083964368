// Six holders that differ in their setting and eight gems that differ in their cut, each gem in its own
// colour until the player picks one. Every model carries its `Pedestal` or `Jewel` and a box for the trays.
#include "content/steps/assembly/holders_and_gems.h"

#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/kit/parts.h"
#include "platform/physics/collider.h"
#include "steps/assembly/tray_item.h"
#include "steps/items/item_lists.h"

namespace bauble::assembly {

std::string HolderKey(int id) { return fmt::format("Holder_{}", id); }
std::string GemKey(int id) { return fmt::format("Gem_{}", id); }

namespace {

using namespace kit;

// The models are drawn at this size, which suits a ring of the nut's radius.
constexpr float ITEM_SCALE = 1.45f;
constexpr float CUP_FOOT = 0.0042f;
constexpr float CUP_RIM = 0.0056f;
constexpr float PRONG = 0.0008f;
// A gem's girdle stands this far above the seat, held by the claws' tips, so that its crown and table
// rise clear of every setting.
constexpr float GEM_LIFT = 0.0026f;

// Matches the colour menus, in order.
const Color HOLDER_METALS[COLOR_COUNT] = {GOLD_METAL, SILVER_METAL, ROSE_GOLD_METAL, Color::Hex(0xD9C8FF)};
const Color GEM_COLORS[COLOR_COUNT] = {SKY, BERRY, GO_GREEN, GRAPE};
// Each cut's own colour, as its menu picture shows it.
const Color CUT_COLORS[GEM_COUNT] = {Color::Hex(0x58C2FF), Color::Hex(0xFF5C9D), Color::Hex(0x4CD964),
                                     Color::Hex(0x9470F2), Color::Hex(0xFF6B5E), Color::Hex(0xA8EDD5),
                                     Color::Hex(0xFFC83D), Color::Hex(0xE9FBFF)};

// The cup under every setting, from the foot up to the seat.
Shape Cup(float rim = CUP_RIM) {
    return Cone(CUP_FOOT, rim, SEAT_HEIGHT, 0.0005f, 24).Moved({0, SEAT_HEIGHT / 2, 0});
}

// Claws that rise from the cup's rim to the gem's girdle.
Shape Prongs(int count, float phase, float reach = GEM_RADIUS * 0.95f) {
    const Shape prong = Limb({CUP_RIM * 0.9f, SEAT_HEIGHT - 0.002f, 0}, {reach, SEAT_HEIGHT + GEM_LIFT, 0},
                             PRONG, PRONG * 0.7f, 8);
    return prong.Turned({0, phase, 0}).RepeatedAround(count);
}

Shape HolderShape(int id) {
    switch (id) {
        case 0: return Cup() + Prongs(4, 45);
        case 1: {
            // A bezel: a collar that wraps the gem's girdle.
            const Outline collar{{0.0001f, 0},
                                 {CUP_FOOT, 0},
                                 {GEM_RADIUS + 0.0011f, SEAT_HEIGHT - 0.0015f},
                                 {GEM_RADIUS + 0.0009f, SEAT_HEIGHT + 0.0016f},
                                 {GEM_RADIUS + 0.0002f, SEAT_HEIGHT + 0.0016f},
                                 {GEM_RADIUS - 0.0004f, SEAT_HEIGHT - 0.0006f},
                                 {0.0001f, SEAT_HEIGHT - 0.0008f}};
            return Lathe(RoundCorners(collar, 0.0004f), 32);
        }
        case 2: {
            const Shape heart = Extrude(Heart(0.016f), 0.0014f, 0.0005f)
                                    .Turned({90, 0, 0})
                                    .Moved({0, SEAT_HEIGHT - 0.0014f, 0.0008f});
            return Cup(0.0048f) + heart + Prongs(2, 90);
        }
        case 3: {
            const Shape petal = Ellipsoid({0.0034f, 0.0012f, 0.0022f}, 12)
                                    .Turned({0, 0, 18})
                                    .Moved({GEM_RADIUS * 0.95f, SEAT_HEIGHT - 0.0008f, 0});
            return Cup(0.005f) + petal.RepeatedAround(6) + Prongs(6, 30, GEM_RADIUS * 0.9f);
        }
        case 4: {
            const Shape box =
                RoundedBox({0.0104f, SEAT_HEIGHT, 0.0104f}, 0.0008f).Moved({0, SEAT_HEIGHT / 2, 0});
            return box + Prongs(4, 45, GEM_RADIUS * 1.05f);
        }
        default: {
            const Shape point =
                Cone(0.0011f, 0.0002f, 0.0036f, 0, 8).Moved({GEM_RADIUS + 0.0006f, SEAT_HEIGHT + 0.0012f, 0});
            return Cup(GEM_RADIUS + 0.0008f) + point.RepeatedAround(6);
        }
    }
}

// A convex stone with its table up and its girdle at 0, from rings of facets.
Shape Facets(int sides, float phase, float reach) {
    std::vector<Plane> facets{{{0, 0.36f, 0}, UP}};
    for (const auto& ring :
         {FacetRing(sides, {0.62f, 0.36f}, 62, phase), FacetRing(sides, {1, 0.04f}, 40, phase),
          FacetRing(sides, {1, 0}, 0, phase), FacetRing(sides, {1, -0.04f}, -42, phase),
          FacetRing(sides, {0.4f, -0.5f}, -62, phase + 180.f / sides)}) {
        facets.insert(facets.end(), ring.begin(), ring.end());
    }
    return FacetCut(facets, reach);
}

// A flat outline, bevelled into a stone.
Shape Slab(const Outline& outline) {
    return Extrude(outline, 0.55f, 0.22f).Turned({90, 0, 0}).Moved({0, 0.05f, 0}).Faceted();
}

Shape GemShape(int id) {
    switch (id) {
        case 0: return BrilliantCut(GEM_RADIUS);
        case 1: return BrilliantCut(GEM_RADIUS).Scaled({0.8f, 1, 1.2f});
        case 2: return Slab(Heart(2.1f, 24)).Scaled(GEM_RADIUS);
        case 3: return Facets(4, 45, 1.6f).Scaled(GEM_RADIUS * 0.78f);
        case 4: return Slab(Teardrop({1.6f, 2.2f}, 20)).Scaled(GEM_RADIUS);
        case 5: return Facets(8, 22.5f, 1.2f).Scaled({GEM_RADIUS * 0.8f, GEM_RADIUS, GEM_RADIUS * 1.05f});
        case 6: return BrilliantCut(GEM_RADIUS).Scaled({0.6f, 1, 1.35f});
        default: return Facets(3, 90, 2.2f).Scaled(GEM_RADIUS * 0.6f);
    }
}

template <class Item>
Ref<Node> ItemTemplate(const std::string& key, int id, const Shape& shape, Asset<Material> material,
                       Layer layer, float modelHeight) {
    Ref<Node> root = Node::Create(key);
    root->layer = layer;
    Ref<MeshRenderer> model =
        AddPart(root, "Model", shape, material, {{0, modelHeight * ITEM_SCALE, 0}, {}, Vec3(ITEM_SCALE)});
    model->node->layer = layer;
    Ref<BoxCollider> box = root->Add<BoxCollider>();
    box->center = {0, (modelHeight + SEAT_HEIGHT / 2) * ITEM_SCALE, 0};
    box->size = Vec3(0.016f * ITEM_SCALE);
    Ref<Item> item = root->template Add<Item>();
    item->model = model->node;
    item->tweezerTarget = AddNode(root, "TweezerTarget", {{0, (modelHeight + 0.004f) * ITEM_SCALE, 0}});
    item->id = id;
    return root;
}

Ref<Node> HolderTemplate(int id) {
    return ItemTemplate<Pedestal>(HolderKey(id), id, HolderShape(id),
                                  Metal(HOLDER_METALS[id % COLOR_COUNT], 0.12f), Layer::Pedestal, 0);
}

Ref<Node> GemTemplate(int id) {
    Ref<Node> root = ItemTemplate<Jewel>(GemKey(id), id, GemShape(id), Gem(CUT_COLORS[id]), Layer::Jewel,
                                         SEAT_HEIGHT + GEM_LIFT);
    // Glints that come and go over the stone as it turns.
    Ref<ParticleSystem> glints = AddTwinkles(root, 1.8f * GEM_RADIUS * ITEM_SCALE);
    glints->node->SetLocalPosition({0, (SEAT_HEIGHT + GEM_LIFT + 0.002f) * ITEM_SCALE, 0});
    glints->emissionRate = 14;
    return root;
}

Asset<PedestalConfig> Holders() {
    Asset<PedestalConfig> config = MakeAsset<PedestalConfig>();
    for (int id = 0; id < HOLDER_COUNT; ++id)
        config->Pedestals.push_back({.Id = id, .ModelRef = HolderKey(id)});
    return config;
}

Asset<JewelConfig> Gems() {
    Asset<JewelConfig> config = MakeAsset<JewelConfig>();
    for (int id = 0; id < GEM_COUNT; ++id) config->Jewels.push_back({.Id = id, .ModelRef = GemKey(id)});
    return config;
}

Asset<MaterialConfig> Materials(const Color (&colors)[COLOR_COUNT], bool gem) {
    Asset<MaterialConfig> config = MakeAsset<MaterialConfig>();
    for (int id = 0; id < COLOR_COUNT; ++id) {
        config->MaterialItems.push_back(
            {.Id = id, .Material = gem ? Gem(colors[id]) : Metal(colors[id], 0.12f)});
    }
    return config;
}

const Registration content([] {
    for (int id = 0; id < HOLDER_COUNT; ++id)
        Assets::AddTemplate(HolderKey(id), [id] { return HolderTemplate(id); });
    for (int id = 0; id < GEM_COUNT; ++id) Assets::AddTemplate(GemKey(id), [id] { return GemTemplate(id); });
    Assets::Add<PedestalConfig>(PEDESTAL_CONFIG, Holders);
    Assets::Add<JewelConfig>(JEWEL_CONFIG, Gems);
    Assets::Add<MaterialConfig>(HOLDER_MATERIALS, [] { return Materials(HOLDER_METALS, false); });
    Assets::Add<MaterialConfig>(JEWEL_MATERIALS, [] { return Materials(GEM_COLORS, true); });
});

}  // namespace
}  // namespace bauble::assembly
