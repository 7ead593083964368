// The gift boxes: three for a ring and three for a necklace, each a box of its own shape whose paper takes
// the picked colour, with a velvet bed and an open lid; their lists and their menus.
#include <fmt/format.h>

#include "content/kit/parts.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/steps/pack/packing.h"
#include "progression/menus/horizontal_scroll_menu_config.h"
#include "steps/items/item_lists.h"
#include "steps/pack/jewel_color_picker.h"

namespace bauble::packing {
namespace {

using namespace kit;

constexpr Color VELVET = Color::Hex(0x7A4FB8);
constexpr Color PAPER = Color::Hex(0xFFF0F5);
constexpr float LID_OPEN = 105;

// Each box faces -z, the way it is seen, and stands on its origin. The paper is white so that the material's
// colour shows as picked; the velvet is tinted.
struct BoxShape {
    Shape paper;
    Shape lid;
    Shape velvet;
    // Where the lid's hinge is, at the back of the top; the lid is modelled closed, with its hinge at its
    // origin.
    Vec3 hinge;
};

// A bed of velvet with a slit along x for the ring to stand in.
Shape RingBed(Vec2 size, float top) {
    const Shape half = RoundedBox({size.x, 0.016f, size.y / 2 - 0.002f}, 0.006f).Moved({0, top - 0.008f, 0});
    return half.Moved({0, 0, size.y / 4 + 0.001f}) + half.Moved({0, 0, -size.y / 4 - 0.001f});
}

BoxShape SquareBox() {
    constexpr float SIDE = 0.1f, HEIGHT = 0.055f;
    return {RoundedBox({SIDE, HEIGHT, SIDE}, 0.01f).Moved({0, HEIGHT / 2, 0}),
            RoundedBox({SIDE, 0.03f, SIDE}, 0.01f).Moved({0, 0.015f, -SIDE / 2}),
            RingBed({SIDE - 0.016f, SIDE - 0.016f}, HEIGHT + 0.004f),
            {0, HEIGHT, SIDE / 2}};
}

BoxShape HeartBox() {
    constexpr float WIDTH = 0.13f, HEIGHT = 0.05f;
    const Outline heart = Moved(Heart(WIDTH), {0, -0.01f});
    const Shape body = Extrude(heart, HEIGHT, 0.008f).Turned({90, 0, 0});
    const Shape lid = Extrude(heart, 0.022f, 0.008f).Turned({90, 0, 0}).Turned({0, 180, 0});
    return {body, lid.Moved({0, 0, -0.055f}), RingBed({0.07f, 0.07f}, HEIGHT + 0.004f), {0, HEIGHT, 0.055f}};
}

BoxShape DrumBox() {
    constexpr float RADIUS = 0.055f, HEIGHT = 0.06f;
    const Shape lid =
        Cylinder(RADIUS + 0.004f, 0.024f, 0.006f, 40) + Sphere(0.012f, 12).Moved({0, 0.028f, 0});
    return {Cylinder(RADIUS, HEIGHT, 0.008f, 40),
            lid.Moved({0, 0, -RADIUS}),
            RingBed({0.075f, 0.075f}, HEIGHT + 0.004f),
            {0, HEIGHT, RADIUS}};
}

// A long flat case with a bust of velvet that the necklace is draped over.
Shape Bust(float top) {
    return Ellipsoid({0.05f, 0.075f, 0.025f}, 20).Moved({0, top + 0.045f, 0.015f}) +
           RoundedBox({0.15f, 0.012f, 0.1f}, 0.005f).Moved({0, top, 0});
}

BoxShape CaseBox() {
    constexpr Vec3 SIZE{0.2f, 0.035f, 0.13f};
    return {RoundedBox(SIZE, 0.008f).Moved({0, SIZE.y / 2, 0}),
            RoundedBox({SIZE.x, 0.022f, SIZE.z}, 0.008f).Moved({0, 0.011f, -SIZE.z / 2}),
            Bust(SIZE.y),
            {0, SIZE.y, SIZE.z / 2}};
}

BoxShape OvalBox() {
    const Outline oval = Ellipse({0.11f, 0.075f}, 48);
    return {Extrude(oval, 0.04f, 0.008f).Turned({90, 0, 0}),
            Extrude(oval, 0.02f, 0.008f).Turned({90, 0, 0}).Moved({0, 0, -0.075f}),
            Bust(0.04f),
            {0, 0.04f, 0.075f}};
}

BoxShape ScallopBox() {
    Outline scallop;
    for (int i = 0; i < 96; ++i) {
        const float a = 2 * PI * i / 96;
        const float r = 1 + 0.05f * std::cos(12 * a);
        scallop.push_back({0.105f * r * std::cos(a), 0.08f * r * std::sin(a)});
    }
    return {Extrude(scallop, 0.042f, 0.006f).Turned({90, 0, 0}),
            Extrude(scallop, 0.02f, 0.006f).Turned({90, 0, 0}).Moved({0, 0, -0.08f}),
            Bust(0.042f),
            {0, 0.042f, 0.08f}};
}

// Box/Holder/Model: the model pops, and its paper is the first material of the box.
Ref<Node> Box(std::string name, const BoxShape& shape) {
    Ref<Node> root = Node::Create(std::move(name));
    Ref<Node> holder = AddNode(root, "Holder");
    // The lid is modelled closed about its hinge, and swung open; it is of the same paper, in one mesh.
    const Shape lid = shape.lid.Turned({LID_OPEN, 0, 0}).Moved(shape.hinge);
    Ref<MeshRenderer> model =
        AddPart(holder, "Model", (shape.paper + lid).Tinted(WHITE), Paint(PAPER, 0.35f));
    AddPart(model->node, "Velvet", shape.velvet.Tinted(VELVET), Matte());
    return root;
}

struct BoxKind {
    const char* name;
    BoxShape (*shape)();
};

constexpr BoxKind RING_BOXES[RING_BOX_COUNT] = {
    {"Square", SquareBox}, {"Heart", HeartBox}, {"Drum", DrumBox}};
constexpr BoxKind NECKLACE_BOXES[NECKLACE_BOX_COUNT] = {
    {"Case", CaseBox}, {"Oval", OvalBox}, {"Scallop", ScallopBox}};

// Each box of the set is turned to face the show's camera, which looks along +x.
Ref<Node> BoxSet(const char* key, int count, Vec3 place) {
    Ref<Node> set = Node::Create(key);
    for (int i = 0; i < count; ++i) {
        Ref<Node> box = AddCopy(set, BoxKey(key, i), {place, {0, 90, 0}, Vec3(BOX_SCALE)});
        box->name = fmt::format("Box{}", i);
    }
    return set;
}

Asset<HorizontalScrollMenuConfig> BoxMenu(GameItemType type, const char* setKey, int count) {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = type;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (int id = 0; id < count; ++id)
        config->menuItemDatas.push_back(
            {.Id = id, .ModelAssetRef = BoxKey(setKey, id), .IconSpriteRef = "ui/gift"});
    return config;
}

Asset<HorizontalScrollMenuConfig> ColorMenu(GameItemType type, int count) {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = type;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    const JewelColorPicker picker;
    for (int id = 0; id < count; ++id)
        config->menuItemDatas.push_back(
            {.Id = id, .IconSpriteRef = "ui/swatch", .IconColor = picker.GetColors(id)});
    return config;
}

Asset<PackingConfig> BoxList(const char* setKey, int count) {
    Asset<PackingConfig> list = MakeAsset<PackingConfig>();
    for (int id = 0; id < count; ++id) list->items.push_back({id, Assets::LoadTemplate(BoxKey(setKey, id))});
    return list;
}

Asset<PackingColorConfig> ColorList(int count) {
    Asset<PackingColorConfig> list = MakeAsset<PackingColorConfig>();
    for (int id = 0; id < count; ++id) list->items.push_back({id});
    return list;
}

const Registration content([] {
    for (int i = 0; i < RING_BOX_COUNT; ++i)
        Assets::AddTemplate(BoxKey(RING_BOX_SET, i),
                            [i] { return Box(RING_BOXES[i].name, RING_BOXES[i].shape()); });
    for (int i = 0; i < NECKLACE_BOX_COUNT; ++i)
        Assets::AddTemplate(BoxKey(NECKLACE_BOX_SET, i),
                            [i] { return Box(NECKLACE_BOXES[i].name, NECKLACE_BOXES[i].shape()); });
    Assets::AddTemplate(RING_BOX_SET, [] { return BoxSet(RING_BOX_SET, RING_BOX_COUNT, RING_BOX_PLACE); });
    Assets::AddTemplate(NECKLACE_BOX_SET,
                        [] { return BoxSet(NECKLACE_BOX_SET, NECKLACE_BOX_COUNT, NECKLACE_BOX_PLACE); });

    Assets::Add<PackingConfig>("RingPackConfig", [] { return BoxList(RING_BOX_SET, RING_BOX_COUNT); });
    Assets::Add<PackingConfig>("NecklacePackConfig",
                               [] { return BoxList(NECKLACE_BOX_SET, NECKLACE_BOX_COUNT); });
    Assets::Add<HorizontalScrollMenuConfig>(
        "RingPackMenuConfig", [] { return BoxMenu(GameItemType::RingBox, RING_BOX_SET, RING_BOX_COUNT); });
    Assets::Add<HorizontalScrollMenuConfig>("NecklacePackMenuConfig", [] {
        return BoxMenu(GameItemType::NecklaceBox, NECKLACE_BOX_SET, NECKLACE_BOX_COUNT);
    });
    Assets::Add<PackingColorConfig>("RingPackColorConfig", [] { return ColorList(RING_COLOR_COUNT); });
    Assets::Add<PackingColorConfig>("NecklacePackColorConfig",
                                    [] { return ColorList(NECKLACE_COLOR_COUNT); });
    Assets::Add<HorizontalScrollMenuConfig>(
        "RingPackColorMenuConfig", [] { return ColorMenu(GameItemType::RingBoxColor, RING_COLOR_COUNT); });
    Assets::Add<HorizontalScrollMenuConfig>("NecklacePackColorMenuConfig", [] {
        return ColorMenu(GameItemType::NecklaceBoxColor, NECKLACE_COLOR_COUNT);
    });
});

}  // namespace
}  // namespace bauble::packing
