// The skin shop: the picked skin turning at the top, a tab a tool, and its six skins under the thumb.
#include "content/kit/effects.h"
#include "content/progression/coins/coin_widgets.h"
#include "content/progression/hud/hud_widgets.h"
#include "platform/base/curve.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/toggle.h"
#include "progression/skins/skin_shop_window.h"

namespace bauble {
namespace {

using namespace kit;

// Over the counter screen and under the settings.
constexpr int POPUP_ORDER = 10;
// Six cells fill a content area of 900 by 560 in three columns and two rows: 3 * 270 + 2 * 30 =
// 870 across, and 2 * 270 + 20 = 560 down, with nothing to spare.
const Vec2 CELL_SIZE{270, 270};
const Vec2 TAB_SIZE{290, 130};

// `word` is what ties a tab to its models: it is looked up among SkinShopWindow::ToolWords, and a
// tab whose word is not there is left out. `caption` is just the text on show.
struct Tab {
    const char* word;
    const char* caption;
    GameItemType type;
    const char* icon;
};

const Tab TABS[] = {{"saw", "SAW", GameItemType::Saw, "unlocks/saw"},
                    {"grinder", "GRINDER", GameItemType::Abraser, "tools/grinder_face"},
                    {"hammer", "HAMMER", GameItemType::Hammer, "unlocks/hammer"}};

// A price key: a coin and its price, or an ad badge.
Ref<Button> AddPriceKey(Ref<Node> cell, const char* name, bool ad) {
    Ref<Button> key = AddBlankButton(cell, name, Bottom({0, 40}, {220, 96}), ad ? TANGERINE : GO_GREEN);
    AddPicture(key->face, "Badge", At({0, 0.5f}, {44, 0}, {64, 64}), ad ? "ui/play" : "ui/coin");
    GameWritten(AddLabel(key->face, "Price", {{0, 0}, {1, 1}, {34, 0}, {-90, -20}}, ad ? "" : "400",
                         {50, WHITE, INK}));
    // Both keys of a cell lie in the same place, so they start hidden and are meant to show one at
    // a time.
    key->node->SetActive(false);
    return key;
}

// The order of the children is the order of drawing: the picked frame lies under the icon, and the
// mask over everything else. The icon and the two price keys are stored in no field of SkinItem,
// so they are reached through the cell's children, and their names matter.
Ref<Node> Cell() {
    Ref<Panel> cell = AddPanel(nullptr, "SkinItem", Middle({}, CELL_SIZE), WHITE, 44);
    cell->raycastTarget = true;
    cell->borderWidth = 6;
    cell->borderColor = LILAC;
    cell->lipHeight = 10;
    Ref<SkinItem> item = cell->node->Add<SkinItem>();
    Ref<Panel> pick = AddPanel(cell->node, "PickOn", Cover(), Lighter(GOLD, 0.55f), 44);
    pick->borderWidth = 12;
    pick->borderColor = GOLD;
    item->PickOn = pick->node;
    item->PickOn->SetActive(false);
    AddPicture(cell->node, "icon", Middle({0, 28}, {200, 200}), "");
    item->selectParticle = AddSparkles(cell->node, 130);
    AddPriceKey(cell->node, "coinBg", false);
    AddPriceKey(cell->node, "coinAd", true);
    Ref<Panel> mask = AddPanel(cell->node, "Mask", Cover(), INK.WithAlpha(0.18f), 44);
    item->mask = mask->node;
    item->mask->SetActive(false);
    // The price shows what cannot be picked yet; the cell itself stays bright.
    cell->node->Add<Toggle>()->greysOut = false;
    return cell->node;
}

// Builds the window with its tabs and empty grids. Cells have a template of their own, and none is
// made here.
Ref<Node> SkinShopTemplate() {
    Ref<Node> root = AddRect(nullptr, "SkinShopWindow")->node;
    Ref<SkinShopWindow> window = root->Add<SkinShopWindow>();
    Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = POPUP_ORDER;
    AddShade(root);
    Ref<Node> card = AddCard(root, "Card", Middle({0, -60}, {1020, 1600}))->node;
    AddLabel(card, "Title", Top({0, -90}, {700, 110}), "TOOL SKINS", HEADING);
    AddIconButton(card, "Back", At({1, 1}, {-50, -50}, ROUND_BUTTON_SIZE), "ui/close", CORAL)
        ->onClick.Bind(window, &SkinShopWindow::OnBack);

    // Going down from the card's top, the stage takes 190 to 750, the tabs 775 to 905 and the grid
    // 990 to 1550 of the card's 1600. Making one of them higher means moving those below it.
    Ref<Panel> stage = AddPanel(card, "Stage", Top({0, -470}, {900, 560}), Lighter(LILAC, 0.55f), 60);
    AddPicture(stage->node, "Glow", Middle({}, {620, 620}), "ui/glow")->color = WHITE.WithAlpha(0.8f);
    // As wide as the stage, in the proportions of the preview's picture.
    window->preview = AddRect(stage->node, "Preview", Middle({}, {880, 550}))->node->Add<RawImage>();
    // The picture covers nearly the whole stage, and must not take touches itself.
    window->preview->raycastTarget = false;
    window->showParticle = AddSparkles(stage->node, 260);

    const std::vector<std::string> words = SkinShopWindow::ToolWords();
    Ref<Node> tabs = AddRect(card, "Tabs", Top({0, -840}, {960, TAB_SIZE.y}))->node;
    tabs->Add<HorizontalLayout>()->spacing = 20;
    for (const Tab& tab : TABS) {
        // Skipped before anything is built, so that the window's three lists stay in step. Were
        // there no grinders, the hammer would have index 1 in `titleButtons`, `contents` and
        // `itemTypes` alike.
        if (std::ranges::find(words, tab.word) == words.end()) continue;
        Ref<Button> title = AddBlankButton(tabs, tab.caption, Middle({}, TAB_SIZE), GRAPE);
        // The tab on show is marked by its frame, not greyed.
        title->greysOut = false;
        AddPicture(title->face, "Icon", At({0, 0.5f}, {60, 0}, {84, 84}), tab.icon);
        AddLabel(title->face, "Caption", {{0, 0}, {1, 1}, {40, 0}, {-110, -30}}, tab.caption,
                 {46, WHITE, INK});
        // Hangs below the tab's lower edge, and starts hidden like the red dot, so no tab is
        // marked as the current one here.
        Ref<Panel> shown = AddPanel(title->node, "Show", At({0.5f, 0}, {0, -22}, {180, 16}), GOLD, 8);
        shown->node->SetActive(false);
        AddPicture(title->node, "reddot", At({1, 1}, {-12, -12}, {60, 60}), "ui/alert")
            ->node->SetActive(false);
        window->titleButtons.push_back(title);

        // The contents of all tabs lie on the same spot, and none is hidden here; showing one
        // means hiding the others.
        Ref<Node> content = AddRect(card, tab.word, Bottom({0, 330}, {900, 560}))->node;
        Ref<GridLayout> grid = content->Add<GridLayout>();
        grid->cellSize = CELL_SIZE;
        grid->spacing = {30, 20};
        grid->columns = 3;
        content->Add<ToggleGroup>();
        window->contents.push_back(content);
        window->itemTypes.push_back(tab.type);
    }
    // Passes its goal by 8% at 0.7 of the way, then settles on it.
    window->curve = Curve({{0, 0}, {0.7f, 1.08f}, {1, 1}});
    AddCoinCounter(root);
    return root;
}

const Registration content([] {
    Assets::AddTemplate(SkinShopWindow::WINDOW_KEY, SkinShopTemplate);
    Assets::AddTemplate(SkinShopWindow::CELL_KEY, Cell);
});

}  // namespace
}  // namespace bauble
