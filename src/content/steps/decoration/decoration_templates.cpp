// The decoration step: eight charms ("part1" to "part8"), the ring held tilted towards the camera so that
// its band's top faces the player, and the window with the charm menu and the handle.
#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/stage/stage.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "steps/decoration/decoration_step.h"
#include "steps/decoration/part_control.h"

namespace bauble {
namespace {

using namespace kit;

constexpr int CHARM_COUNT = 8;
// A charm's width at scale 1; it lands at PartControl::LANDED_SCALE.
constexpr float CHARM_SIZE = 0.0105f;
constexpr float CHARM_DEPTH = 0.0018f;
// The ring leans back this far, so that the top of its band faces between the camera and the sky.
constexpr float RING_TILT = 50;
// Where a charm starts, above the band's top in the wrap's space.
const Vec3 PART_START{0, 0.07f, 0};
// The handle's side at scale 1, in canvas units: a little wider than a charm at its landed size.
constexpr float HANDLE_SIZE = 150;

struct Charm {
    const char* name;
    Outline outline;
    Color color;
    bool metal;
};

// As their menu pictures show them: star, heart, moon, clover, bow, crown, lightning, kite.
std::vector<Charm> Charms() {
    const float r = CHARM_SIZE / 2;
    Outline moon;
    for (int i = 0; i <= 24; ++i) {
        const float a = glm::radians(40 + 280.f * i / 24);
        moon.push_back(r * Vec2(std::cos(a), std::sin(a)));
    }
    for (int i = 24; i >= 0; --i) {
        const float a = glm::radians(60 + 240.f * i / 24);
        moon.push_back(r * Vec2(0.35f + 0.72f * std::cos(a), 0.72f * std::sin(a)));
    }
    Outline clover;
    for (int i = 0; i < 96; ++i) {
        const float a = 2 * PI * i / 96;
        const float reach = r * (0.55f + 0.45f * std::abs(std::cos(2 * a)));
        clover.push_back(reach * Vec2(std::cos(a), std::sin(a)));
    }
    const Outline bow{{0, 0}, {-r, 0.7f * r}, {-r, -0.7f * r}, {0, 0}, {r, -0.7f * r}, {r, 0.7f * r}};
    const Outline crown{{-r, -0.7f * r}, {r, -0.7f * r},         {r, 0.6f * r}, {0.5f * r, 0.05f * r},
                        {0, 0.8f * r},   {-0.5f * r, 0.05f * r}, {-r, 0.6f * r}};
    const Outline bolt{{0.2f * r, r},   {-0.55f * r, -0.1f * r}, {-0.05f * r, -0.1f * r},
                       {-0.3f * r, -r}, {0.6f * r, 0.15f * r},   {0.1f * r, 0.15f * r}};
    const Outline kite{{0, r}, {0.65f * r, 0.15f * r}, {0, -r}, {-0.65f * r, 0.15f * r}};
    return {{"Star", Star(5, r, 0.45f * r), GOLD, true},
            {"Heart", Heart(CHARM_SIZE, 40), BERRY, false},
            {"Moon", moon, LILAC, true},
            {"Clover", clover, GO_GREEN, false},
            {"Bow", RoundCorners(bow, 0.15f * r, Ends::Closed), PINK, false},
            {"Crown", crown, TANGERINE, true},
            {"Lightning", bolt, SKY, false},
            {"Kite", kite, MINT, false}};
}

// Its face is its +z, which the step turns to the ring's surface normal.
Ref<Node> CharmTemplate(int id, const Charm& charm) {
    Ref<Node> root = Node::Create(fmt::format("part{}", id));
    root->layer = Layer::Decoration;
    const Shape body = Extrude(charm.outline, CHARM_DEPTH, CHARM_DEPTH * 0.4f).Moved({0, 0, CHARM_DEPTH / 2});
    const Asset<Material> material =
        charm.metal ? Metal(Lerp(charm.color, WHITE, 0.25f), 0.15f) : Paint(charm.color, 0.2f);
    AddPart(root, charm.name, body, material)->node->layer = Layer::Decoration;
    Ref<BoxCollider> box = root->Add<BoxCollider>();
    box->center = {0, 0, CHARM_DEPTH / 2};
    box->size = {CHARM_SIZE, CHARM_SIZE, CHARM_DEPTH};
    return root;
}

Asset<HorizontalScrollMenuConfig> CharmMenu() {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = GameItemType::Decoration;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (int id = 1; id <= CHARM_COUNT; ++id) {
        config->menuItemDatas.push_back({.Id = id,
                                         .ModelAssetRef = fmt::format("part{}", id),
                                         .IconSpriteRef = fmt::format("unlocks/Decoration_{}", id)});
    }
    return config;
}

Ref<Node> DecorationStepTemplate() {
    Ref<Node> root = Node::Create(DecorationStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<DecorationStep> step = root->Add<DecorationStep>();
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {stage::SHOW_POSITION, {0, 0, RING_TILT}});
    step->menuConfig = CharmMenu();
    step->partStartPosition = PART_START;

    Ref<PartControl> control = AddWith<PartControl>(root, "PartControl");
    control->creatLayerMask = {Layer::Cuttable, Layer::NewCuttable, Layer::Decoration};
    control->layerMask = {Layer::Cuttable, Layer::NewCuttable};
    control->partLayerMask = {Layer::Decoration};
    control->effect = AddSparkles(control->node, 0.012f);

    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(root, "Camera", stage::FINISH_VIEW);
    camera->fieldOfView = stage::FINISH_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

// A square frame round the charm, with a remove button at its top left and a drag corner at its bottom
// right.
Ref<UiRect> AddHandle(Ref<Node> parent) {
    Ref<UiRect> handle = AddRect(parent, "PartControl", Middle({0, 0}, Vec2(HANDLE_SIZE)));
    // A clear face inside a white line; the colour multiplies both.
    Ref<Panel> frame = AddPanel(handle->node, "Frame", Cover(), WHITE, 18);
    frame->topColor = frame->bottomColor = WHITE.WithAlpha(0.12f);
    frame->borderWidth = 6;
    frame->borderColor = WHITE.WithAlpha(0.9f);
    Ref<StickerControl> sticker = handle->node->Add<StickerControl>();
    sticker->m_OriginSize = HANDLE_SIZE;
    sticker->sizeScope = {0.6f, 2.4f};
    sticker->m_RemoveButton =
        AddIconButton(handle->node, "Remove", At({0, 1}, {0, 0}, ROUND_BUTTON_SIZE), "ui/close", CORAL);
    Ref<Panel> knob = AddPanel(handle->node, "Corner", At({1, 0}, {0, 0}, ROUND_BUTTON_SIZE), SKY, 70);
    knob->borderWidth = 6;
    knob->borderColor = WHITE;
    // It is dragged, so it catches touches.
    knob->raycastTarget = true;
    const Ref<Node> corner = knob->node;
    AddPicture(corner, "Icon", Cover(Vec2(28)), "ui/replay");
    sticker->m_spinButton = corner->Add<ComUiDragOperationControl>();
    return handle;
}

Ref<Node> AddPinchHint(Ref<Node> parent) {
    Ref<Node> hint = AddRect(parent, "Pinch", At({0.5f, 0.62f}, {}, {760, 300}))->node;
    Ref<Node> panel = AddPanel(hint, "Panel", Top({0, 0}, {700, 120}), INK.WithAlpha(0.72f), 56)->node;
    AddLabel(panel, "Text", Cover({30, 10}), "DRAG THE CORNER TO SIZE AND TURN", TIP);
    Ref<Image> hand = AddPicture(hint, "Hand", Bottom({60, 0}, {170, 170}), "ui/hand");
    hand->node->Add<Animator>()->controller =
        MakeController(MakeClip("drag", 1.4f, Loop::Yes, [](auto& pose, float time) {
            const float t = std::sin(PI * time / 1.4f);
            pose.Slide("", {50 * t, -40 * t});
        }));
    return hint;
}

Ref<Node> DecorationWiindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_DecorationWiindow")->node;
    Ref<DecorationWiindow> window = root->Add<DecorationWiindow>();
    // The charm's face, its +z, towards the camera.
    window->iconModelAngles = {0, -90, 0};
    // Under the rest, so that the menu and the buttons stay on top of it.
    window->partControlUI = AddHandle(root);
    constexpr float MENU_BOTTOM = 60;
    window->chooseObjectiveMenu = AddItemMenu(root, "Menu", MENU_BOTTOM);
    window->clickMenuTip =
        AddRect(root, "ClickMenuTip", At({0, 0}, {270, MENU_BOTTOM + ITEM_MENU_HEIGHT - 200}, {150, 150}))
            ->node;
    AddPicture(window->clickMenuTip, "Hand", Cover(), "ui/hand")->node->Add<Animator>()->controller =
        MakeController(MakeClip("tap", 1.1f, Loop::Yes, [](auto& pose, float time) {
            const float press = std::pow(std::sin(PI * time / 1.1f), 2.f);
            pose.Slide("", {-18 * press, 36 * press});
        }));
    window->clickMenuTipText =
        GameWritten(AddLabel(window->clickMenuTip, "Text", Top({0, 60}, {400, 80}), ""));
    window->doneButton =
        AddButton(root, "Done", Bottom({140, MENU_BOTTOM + ITEM_MENU_HEIGHT + 120}, {440, 160}), "DONE");
    Ref<Button> undo = AddIconButton(
        root, "Undo", Bottom({-300, MENU_BOTTOM + ITEM_MENU_HEIGHT + 120}, {160, 160}), "ui/undo", TANGERINE);
    undo->onClick.Bind(window, &DecorationWiindow::Undo);
    window->pinch = AddPinchHint(root);
    return root;
}

const Registration content([] {
    const std::vector<Charm> charms = Charms();
    for (int id = 1; id <= CHARM_COUNT; ++id) {
        Assets::AddTemplate(fmt::format("part{}", id),
                            [id, charm = charms[id - 1]] { return CharmTemplate(id, charm); });
    }
    Assets::AddTemplate(DecorationStep::TEMPLATE_KEY, DecorationStepTemplate);
    Assets::AddTemplate("UI_DecorationWiindow", DecorationWiindowTemplate);
});

}  // namespace
}  // namespace bauble
