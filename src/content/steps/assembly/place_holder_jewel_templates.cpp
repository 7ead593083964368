// The holder-and-gem step: the ring held where it will be shown, and its window of two pages, each with an
// item row over a colour row, and tabs between them.
#include <fmt/format.h>

#include "content/progression/menus/menu_widgets.h"
#include "content/stage/stage.h"
#include "content/steps/assembly/holders_and_gems.h"
#include "platform/animation/animator.h"
#include "steps/assembly/place_holder_jewel_step.h"

namespace bauble {
namespace {

using namespace kit;

constexpr float COLOR_MENU_BOTTOM = 40;
constexpr float ITEM_MENU_BOTTOM = COLOR_MENU_BOTTOM + ITEM_MENU_HEIGHT;
// The tabs' centre, 70 above the upper row's top: tabs 120 tall leave 10 clear, and the 130 tall
// action buttons leave 5.
constexpr float TABS_Y = ITEM_MENU_BOTTOM + ITEM_MENU_HEIGHT + 70;
// The hand's anchor: its two places lie over the item row and over the colour row.
constexpr float HAND_ANCHOR_Y = ITEM_MENU_BOTTOM + 150;
// The finish choice holds the ring at SHOW_POSITION itself, so this step's slot lies 24 mm above
// that one.
constexpr float RING_RAISE = 0.024f;
const Vec2 TAB_SIZE{280, 120};
const Vec2 ACTION_SIZE{330, 130};

// One entry per id from 0 to count - 1, the id naming both the model and the icon: prefix
// "Pedestal" and count 6 give "unlocks/Pedestal_0" to "unlocks/Pedestal_5". A larger count needs a
// template and a sprite for each new id.
Asset<HorizontalScrollMenuConfig> ItemMenu(GameItemType type, int count, const char* iconPrefix,
                                           std::string (*modelKey)(int)) {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = type;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (int id = 0; id < count; ++id) {
        config->menuItemDatas.push_back({.Id = id,
                                         .ModelAssetRef = modelKey(id),
                                         .IconSpriteRef = fmt::format("unlocks/{}_{}", iconPrefix, id)});
    }
    return config;
}

// A colour entry has no model, just a shared sprite tinted by IconColor, and its id is its place
// in the array. A braced list shorter than four still compiles and is filled up with default
// colours.
Asset<HorizontalScrollMenuConfig> ColorMenu(GameItemType type, const char* sprite,
                                            std::array<Color, 4> colors) {
    Asset<HorizontalScrollMenuConfig> config = MakeAsset<HorizontalScrollMenuConfig>();
    config->ItemType = type;
    config->ItemAssetReference = MENU_ITEM_TEMPLATE;
    for (int id = 0; id < std::ssize(colors); ++id) {
        config->menuItemDatas.push_back({.Id = id, .IconSpriteRef = sprite, .IconColor = colors[id]});
    }
    return config;
}

// Gives back two handles on one object: the returned node, to switch the hand on and off, and
// `rect`, set here for the caller, to move it between the rows. The anchor has no size; it just
// fixes the point that the hand's places are measured from.
Ref<Node> AddClickGesture(Ref<Node> root, Ref<UiRect>& rect) {
    constexpr float SECONDS = 1.1f;
    Ref<Node> anchor = AddRect(root, "HandAnchor", Bottom({0, HAND_ANCHOR_Y}, {0, 0}))->node;
    rect =
        AddRect(anchor, "ClickGesture", Middle(PlaceHolderJewelWindow::CLICK_GESTURE_AT_ITEMS, {150, 150}));
    AddPicture(rect->node, "Hand", Cover(), "ui/hand")->node->Add<Animator>()->controller =
        MakeController(MakeClip("tap", SECONDS, Loop::Yes, [](auto& pose, float time) {
            // The squared sine runs 0, 1, 0 over the clip: at 0.55 s the hand is {-18, 36} off its
            // place and at 1.1 s back on it, so the loop has no jump. The clip moves the picture,
            // which leaves the rect above it free to be placed.
            const float press = std::pow(std::sin(PI * time / SECONDS), 2.f);
            pose.Slide("", {-18 * press, 36 * press});
        }));
    return rect->node;
}

Ref<Node> PlaceHolderJewelWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_PlaceHolderJewelWindow")->node;
    Ref<PlaceHolderJewelWindow> window = root->Add<PlaceHolderJewelWindow>();

    // Both pages put their menus at the same two heights, so changing the page swaps the rows in
    // place.
    window->holderTabContent = AddRect(root, "HolderPage")->node;
    window->holderMenu = AddItemMenu(window->holderTabContent, "HolderMenu", ITEM_MENU_BOTTOM);
    window->holderColorMenu = AddItemMenu(window->holderTabContent, "HolderColorMenu", COLOR_MENU_BOTTOM);
    window->jewelTabContent = AddRect(root, "GemPage")->node;
    window->jewelMenu = AddItemMenu(window->jewelTabContent, "GemMenu", ITEM_MENU_BOTTOM);
    window->jewelColorMenu = AddItemMenu(window->jewelTabContent, "GemColorMenu", COLOR_MENU_BOTTOM);

    window->holderMenuConfig =
        ItemMenu(GameItemType::Pedestal, assembly::HOLDER_COUNT, "Pedestal", assembly::HolderKey);
    window->holderIconAngles = {0, 20, 0};
    window->jewelMenuConfig = ItemMenu(GameItemType::Jewel, assembly::GEM_COUNT, "Jewel", assembly::GemKey);
    // Its table towards the camera, a little tilted, so that its cut shows.
    window->jewelIconAngles = {0, 0, 35};
    // The order sets the ids: gold is 0, silver 1, rose gold 2. Moving a colour changes the id
    // that it stands for.
    window->holderColorMenuConfig =
        ColorMenu(GameItemType::PedestalColor, "ui/ring",
                  {GOLD_METAL, SILVER_METAL, ROSE_GOLD_METAL, Color::Hex(0xD9C8FF)});
    window->jewelColorMenuConfig =
        ColorMenu(GameItemType::JewelColor, "ui/gem", {SKY, BERRY, GO_GREEN, GRAPE});

    window->leftTabButton = AddButton(root, "HolderTab", Bottom({-360, TABS_Y}, TAB_SIZE), "HOLDER", GRAPE);
    window->rightTabButton = AddButton(root, "GemTab", Bottom({-60, TABS_Y}, TAB_SIZE), "GEM", GRAPE);
    // The two tabs are alike; the open page's tab keeps its colour and stands larger, and only stops
    // answering.
    window->leftTabButton->greysOut = window->rightTabButton->greysOut = false;
    window->leftTabButton->SetInteractable(false);
    // Opened by the first holder; until then it is dimmed.
    window->rightTabButton->SetEnabled(false);
    // With greysOut off, disabling the tab does not dim it, so the colour is set by hand and has
    // to be set back when the tab opens.
    window->rightTabButton->face->Get<Image>()->color = Color{0.55f, 0.55f, 0.6f, 0.7f};
    // NEXT and DONE take the same place and size and both start hidden, so just one may be shown
    // at a time.
    window->nextButton = AddButton(root, "Next", Bottom({310, TABS_Y}, ACTION_SIZE), "NEXT", SKY);
    window->nextButton->node->SetActive(false);
    window->doneButton = AddButton(root, "Done", Bottom({310, TABS_Y}, ACTION_SIZE), "DONE");
    window->doneButton->node->SetActive(false);
    window->clickGesture = AddClickGesture(root, window->clickGestureRect);
    return root;
}

Ref<Node> PlaceHolderJewelStepTemplate() {
    Ref<Node> root = Node::Create(PlaceHolderJewelStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<PlaceHolderJewelStep> step = root->Add<PlaceHolderJewelStep>();
    // Higher than where it is shown, clear of the two rows of menus, with room above it for the gem.
    step->targetSlot = AddNode(root, "TargetSlot", {stage::SHOW_POSITION + Vec3(0, RING_RAISE, 0)});
    step->holderConfig = Assets::Load<PedestalConfig>(assembly::PEDESTAL_CONFIG);
    step->jewelConfig = Assets::Load<JewelConfig>(assembly::JEWEL_CONFIG);
    step->holderMaterilConfig = Assets::Load<MaterialConfig>(assembly::HOLDER_MATERIALS);
    step->jewelMaterialConfig = Assets::Load<MaterialConfig>(assembly::JEWEL_MATERIALS);
    // The same view as the finish choice's camera, so going from that step to this one leaves the
    // view still.
    Ref<VirtualCamera> camera = AddWith<VirtualCamera>(root, "Camera", stage::FINISH_VIEW);
    camera->fieldOfView = stage::FINISH_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

const Registration content([] {
    Assets::AddTemplate("UI_PlaceHolderJewelWindow", PlaceHolderJewelWindowTemplate);
    Assets::AddTemplate(PlaceHolderJewelStep::TEMPLATE_KEY, PlaceHolderJewelStepTemplate);
});

}  // namespace
}  // namespace bauble
