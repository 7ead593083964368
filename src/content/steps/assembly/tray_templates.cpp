// The two tray steps: a tray of holders or gems slides in below the camera, in front of it, and the player
// drags one onto the ring, which stands before a plane that the dragged item slides on.
#include "content/kit/effects.h"
#include "content/kit/widgets.h"
#include "content/stage/stage.h"
#include "content/steps/assembly/holders_and_gems.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "shell/utilities/utils.h"
#include "steps/assembly/tray_step.h"
#include "steps/assembly/tweezer.h"

namespace bauble {
namespace {

using namespace kit;

const Vec3 SLOT = stage::SHOW_POSITION;
constexpr float VIEW_DISTANCE = 0.45f;
constexpr float VIEW_PITCH = 8;
constexpr float VIEW_FIELD_OF_VIEW = 40;
// The outline's canvas: a unit is a tenth of a millimetre.
constexpr float CANVAS_SCALE = 0.0001f;

Asset<PedestalConfig> HolderTray() {
    Asset<PedestalConfig> config = MakeAsset<PedestalConfig>();
    for (int id : {0, 1, 2}) config->Pedestals.push_back({.Id = id, .ModelRef = assembly::HolderKey(id)});
    return config;
}

Asset<JewelConfig> GemTray() {
    Asset<JewelConfig> config = MakeAsset<JewelConfig>();
    for (int id : {0, 1, 2, 3}) config->Jewels.push_back({.Id = id, .ModelRef = assembly::GemKey(id)});
    return config;
}

// A wooden tray with a felt top, its items standing on it.
Ref<Node> AddTray(Ref<Node> root, Ref<Node>& container) {
    Ref<Node> tray = AddNode(root, "Tray");
    AddPart(tray, "Board",
            RoundedBox({0.22f, 0.008f, 0.05f}, 0.004f).Moved({0, -0.004f, TrayStep::ITEM_DEPTH}),
            Paint(WOOD, 0.5f));
    AddPart(tray, "Felt",
            RoundedBox({0.205f, 0.002f, 0.038f}, 0.001f).Moved({0, 0.0005f, TrayStep::ITEM_DEPTH}),
            Matte(Lighter(GRAPE, 0.2f)));
    container = AddNode(tray, "Items");
    return tray;
}

// The plane before the camera in which a dragged item moves, through the ring.
void AddDragPlane(Ref<Node> root, Layer layer) {
    Ref<Node> plane = AddNode(root, "DragPlane", {SLOT});
    plane->layer = layer;
    plane->Add<BoxCollider>()->size = {0.0005f, 1, 1};
}

Ref<VirtualCamera> AddView(Ref<Node> root) {
    const Vec3 forward{std::cos(glm::radians(VIEW_PITCH)), -std::sin(glm::radians(VIEW_PITCH)), 0};
    Ref<VirtualCamera> camera =
        AddWith<VirtualCamera>(root, "Camera", {SLOT - forward * VIEW_DISTANCE, {VIEW_PITCH, 90, 0}});
    camera->fieldOfView = VIEW_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    return camera;
}

// A dashed-looking ring of light that faces the camera, where the holder goes.
Ref<Node> AddOutline(Ref<Node> root) {
    Ref<UiRect> rect = AddRect(root, "Outline", Middle({}, {260, 260}));
    rect->node->SetLocalScale(Vec3(CANVAS_SCALE));
    rect->node->SetLocalEulerAngles({0, 90, 0});
    rect->node->Add<Canvas>()->mode = Canvas::Mode::World;
    Ref<Panel> ring = AddPanel(rect->node, "Ring", Cover(), WHITE, 130);
    ring->topColor = GOLD.WithAlpha(0.25f);
    ring->bottomColor = GOLD.WithAlpha(0.1f);
    ring->borderWidth = 18;
    ring->borderColor = WHITE.WithAlpha(0.85f);
    Utils::SetLayerRecursively(rect->node, Layer::Default);
    rect->node->SetActive(false);
    return rect->node;
}

// Two legs hinged at the top, for picking up a gem.
void AddTweezer(Ref<Node> root) {
    Ref<Tweezer> tweezer = AddWith<Tweezer>(root, "Tweezer", {SLOT + Vec3(0, 0.12f, 0.12f)});
    for (float side : {-1.f, 1.f}) {
        Ref<Node> leg = AddNode(tweezer->node, side < 0 ? "LeftLeg" : "RightLeg",
                                {{0, 0, side * 0.002f}, {side * 4, 0, 0}});
        AddPart(leg, "Blade", RoundedBox({0.004f, 0.07f, 0.0015f}, 0.0006f).Moved({0, -0.035f, 0}),
                Metal(STEEL_METAL, 0.2f));
        (side < 0 ? tweezer->leftLeg : tweezer->rightLeg) = leg;
    }
    tweezer->node->SetActive(false);
}

template <class Step>
Ref<Step> AddTrayStep(Ref<Node> root) {
    Ref<Step> step = root->Add<Step>();
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {SLOT});
    step->trayObjects = AddTray(root, step->itemsContainer);
    step->virtualCamera = AddView(root);
    step->blinkParticle = AddSparkles(root, 0.02f);
    AddTweezer(root);
    AddNode(root, "JewelThrowAwayPos", {SLOT + Vec3(0, -0.2f, 0.2f)});
    return step;
}

Ref<Node> PedestalStepTemplate() {
    Ref<Node> root = Node::Create(PedestalStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<PedestalStep> step = AddTrayStep<PedestalStep>(root);
    step->pedestalConfig = HolderTray();
    step->desiredIndex = 1;
    step->pedestalOutline = AddOutline(root);
    AddDragPlane(root, Layer::MovePedestalPlane);
    return root;
}

Ref<Node> JewelStepTemplate() {
    Ref<Node> root = Node::Create(JewelStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<JewelStep> step = AddTrayStep<JewelStep>(root);
    step->jewelConfig = GemTray();
    step->desiredIndex = 2;
    AddDragPlane(root, Layer::MoveJewelPlane);
    return root;
}

const Registration content([] {
    Assets::AddTemplate(PedestalStep::TEMPLATE_KEY, PedestalStepTemplate);
    Assets::AddTemplate(JewelStep::TEMPLATE_KEY, JewelStepTemplate);
});

}  // namespace
}  // namespace bauble
