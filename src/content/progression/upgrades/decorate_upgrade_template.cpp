// The upgrade screen: the shop in view above, the three lines to buy in the bottom third under the thumb.
#include "content/kit/widgets.h"
#include "content/progression/coins/coin_widgets.h"
#include "platform/ui/image.h"
#include "progression/upgrades/decorate_upgrade_control.h"
#include "progression/upgrades/decorate_upgrade_windows.h"

namespace bauble {
namespace {

using namespace kit;

// `color` serves twice in a row: it is the border and the ground of the badge.
struct Line {
    UpgradeType type;
    const char* caption;
    const char* icon;
    Color color;
};

// The order counts: entry i becomes row i, from the top down, and goes to slot i of
// m_upgradeItems.
const Line LINES[] = {{UpgradeType::Interior, "FURNITURE", "ui/shop", BERRY},
                      {UpgradeType::Wall, "WALL", "ui/brush", GRAPE},
                      {UpgradeType::Floor, "FLOOR", "ui/sparkle", SKY}};
const Vec2 ROW_SIZE{980, 180};
// The step from one row to the next, not the space between them: 210 less the row's height of 180
// leaves 30. From FIRST_ROW_Y the rows stand at 550, 340 and 130.
constexpr float ROW_GAP = 210;
constexpr float FIRST_ROW_Y = 550;
const Vec2 PRICE_SIZE{300, 140};

// A coin and a price on a key.
Ref<Text> AddPrice(Ref<Node> face) {
    // The coin spans 18 to 102 from the left edge. The label is 120 narrower than its face and
    // sits 45 right of the middle, so it starts at 60 + 45 = 105, just past the coin.
    AddPicture(face, "Coin", At({0, 0.5f}, {60, 0}, {84, 84}), "ui/coin");
    return GameWritten(
        AddLabel(face, "Price", {{0, 0}, {1, 1}, {45, 0}, {-120, -30}}, "120", {60, WHITE, INK}));
}

// Builds one row and hands its parts to a DecorateUpgradeItem on the row's own node. Across the
// width of 980 the badge takes 30 to 170, the caption and level 190 to 550, and the key 650 to
// 950; a longer caption or a wider key eats into the 100 left between them.
Ref<DecorateUpgradeItem> AddRow(Ref<Node> parent, const Line& line, float y) {
    Ref<Panel> row = AddPanel(parent, line.caption, Bottom({0, y}, ROW_SIZE), CREAM, 60);
    row->borderWidth = 8;
    row->borderColor = line.color;
    row->lipHeight = 12;
    Ref<DecorateUpgradeItem> item = row->node->Add<DecorateUpgradeItem>();
    item->m_upgradeType = line.type;
    Ref<Panel> badge = AddPanel(row->node, "Badge", At({0, 0.5f}, {100, 4}, {140, 140}), line.color, 70);
    AddPicture(badge->node, "Icon", Middle({}, {110, 110}), line.icon);
    AddLabel(row->node, "Caption", At({0, 0.5f}, {370, 30}, {360, 70}), line.caption, {60, INK})->alignment =
        TextAlign::Left;
    item->m_upgradeLevel = GameWritten(AddLabel(row->node, "Level", At({0, 0.5f}, {370, -38}, {360, 56}),
                                                "LEVEL 1", {44, Lighter(INK, 0.25f)}));
    item->m_upgradeLevel->alignment = TextAlign::Left;

    // The buying key, the "TooDear" panel and the "Locked" panel share this one place, so
    // whichever is shown sits in the same spot. All three are built here, and nothing in this
    // function picks between them.
    const Place price = At({1, 0.5f}, {-180, 4}, PRICE_SIZE);
    item->m_coinUnit = AddRect(row->node, "Buy", price)->node;
    item->m_coinButton = AddBlankButton(item->m_coinUnit, "Button", Cover(), GO_GREEN);
    item->m_coinCount = AddPrice(item->m_coinButton->face);

    item->m_LockCoin = AddPanel(row->node, "TooDear", price, Lighter(INK, 0.55f), 40)->node;
    // A price label of its own, apart from m_coinCount, so a new price has to be written to both.
    item->m_LockCoinText = AddPrice(item->m_LockCoin);
    item->m_LockCoinText->color = Color::Hex(0xFF3C4A);

    item->m_lockUnit = AddPanel(row->node, "Locked", price, Lighter(INK, 0.55f), 40)->node;
    AddPicture(item->m_lockUnit, "Lock", At({0, 0.5f}, {60, 0}, {80, 80}), "ui/lock");
    item->m_lockLevel = GameWritten(
        AddLabel(item->m_lockUnit, "Day", {{0, 0}, {1, 1}, {45, 0}, {-120, -30}}, "DAY 2", {54, WHITE, INK}));

    // Added last and spread over the whole row, with `raycastTarget` on, so that it can take the
    // touches meant for the key beneath.
    Ref<Panel> mask = AddPanel(row->node, "Mask", Cover(), WHITE.WithAlpha(0.25f), 60);
    mask->raycastTarget = true;
    item->m_unClickMask = mask->node;
    return item;
}

Ref<Node> DecorateUpgradeTemplate() {
    Ref<Node> root = AddRect(nullptr, DecorateUpgradeControl::WINDOW_KEY)->node;
    root->Add<DecorateUpgradeWindows>();
    Ref<DecorateUpgradeControl> control = root->Add<DecorateUpgradeControl>();
    // The components sit on the root, while everything seen hangs from this panel.
    control->m_Root = AddRect(root, "Panel")->node;
    // Above the rows, where a drag turns the view.
    Ref<Panel> dragArea = AddPanel(control->m_Root, "Drag", {{0, 0.32f}, {1, 1}, {}, {0, -260}}, CLEAR, 0);
    // The panel is drawn clear, so this flag is what makes it a target for the drag.
    dragArea->raycastTarget = true;
    control->m_dragPanel = dragArea->node->Add<ComUiDragOperationControl>();
    AddLabel(control->m_Root, "Title", Top({0, -250}, {620, 120}), "DECORATE", TITLE);
    AddLabel(control->m_Root, "Tip", Top({0, -355}, {760, 80}), "Drag to look around", TIP);
    control->m_backButton =
        AddIconButton(control->m_Root, "Back", At({0, 1}, {110, -120}, ROUND_BUTTON_SIZE), "ui/back", CORAL);
    control->m_coinBar = AddCoinCounter(control->m_Root);
    Ref<Panel> tray =
        AddPanel(control->m_Root, "Tray", Bottom({0, 330}, {1040, 660}), LILAC.WithAlpha(0.55f), 70);
    // Writes by index, so m_upgradeItems must have a slot for each entry of LINES.
    for (int i = 0; i < std::ssize(LINES); ++i) {
        control->m_upgradeItems[i] = AddRow(tray->node, LINES[i], FIRST_ROW_Y - ROW_GAP * i);
    }
    return root;
}

const Registration content([] {
    Assets::AddTemplate(DecorateUpgradeControl::WINDOW_KEY, DecorateUpgradeTemplate);
});

}  // namespace
}  // namespace bauble
