/*
 * Builds the scrolling item menu and, apart from it, the template of a single entry. AddItemMenu
 * makes an empty row inside a masked viewport and hands its parts to HorizontalScrollMenu; it
 * creates no entries itself. Entries come from the template registered under MENU_ITEM_TEMPLATE,
 * whose marks are wired to ScrollMenuItem.
 */
#include "content/progression/menus/menu_widgets.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "progression/menus/horizontal_scroll_menu.h"

namespace bauble {

using namespace kit;

namespace {

Ref<Node> MenuItemTemplate() {
    Ref<Button> button =
        AddBlankButton(nullptr, MENU_ITEM_TEMPLATE, Middle({}, {190, 206}), Lighter(LILAC, 0.6f));
    // The veil says that it is locked, and the lock keeps its gold.
    button->greysOut = false;
    const Ref<Node> face = button->face;
    Ref<ScrollMenuItem> item = button->node->Add<ScrollMenuItem>();
    item->button = button;

    // The negative inset lets the frame stand out 6 units beyond the face. It is added first, so
    // that the icon, the veil and the badge lie over it.
    Ref<Panel> highlight = AddPanel(face, "Highlight", Cover(Vec2(-6)), WHITE, 62);
    highlight->topColor = WHITE;
    highlight->bottomColor = Lighter(GOLD, 0.6f);
    highlight->borderWidth = 13;
    highlight->borderColor = GO_GREEN;
    item->heightlightIcon = highlight;
    item->icon = AddPicture(face, "Icon", Cover(Vec2(22)), "");

    // The field holds the veil's node, so the padlock and the day text are shown and hidden along
    // with it.
    item->lockIcon = AddPanel(face, "Lock", Cover(), INK.WithAlpha(0.55f), 58)->node;
    AddPicture(item->lockIcon, "Padlock", Middle({0, 26}, {88, 88}), "ui/lock");
    item->unlockDayText = AddLabel(item->lockIcon, "Day", Bottom({0, 44}, {160, 56}), "", {42, WHITE, INK});

    item->newIcon = AddPanel(face, "New", At({1, 1}, {-44, -6}, {108, 48}), BERRY, 24)->node;
    AddLabel(item->newIcon, "Caption", Cover({8, 2}), "NEW", {32, WHITE});
    return button->node;
}

const Registration content([] { Assets::AddTemplate(MENU_ITEM_TEMPLATE, MenuItemTemplate); });

}  // namespace

Ref<HorizontalScrollMenu> AddItemMenu(Ref<Node> parent, std::string name, float bottom) {
    // Stretched along the bottom edge, 24 short of it at both sides. The position is the card's
    // middle: with `bottom` at 60 it is 60 + 145 = 205, and the card spans 60 to 350.
    const Place place{{0, 0}, {1, 0}, {0, bottom + ITEM_MENU_HEIGHT / 2}, {-48, ITEM_MENU_HEIGHT}};
    Ref<Node> root = AddCard(parent, std::move(name), place)->node;
    Ref<HorizontalScrollMenu> menu = root->Add<HorizontalScrollMenu>();

    Ref<Node> viewport = AddRect(root, "Viewport", {{0, 0}, {1, 1}, {0, 9}, {-20, -38}})->node;
    viewport->Add<Graphic>();
    viewport->Add<Mask>()->cornerRadius = 62;
    Ref<UiRect> entries = AddRect(viewport, "Content", {{0, 0}, {0, 1}});
    // Pivoted at the left end, so that the row grows to the right as entries come in. Five entries
    // 190 wide make 26 + 950 + 4 * 22 + 26 = 1090.
    entries->SetPivot({0, 0.5f});
    Ref<HorizontalLayout> row = entries->node->Add<HorizontalLayout>();
    row->spacing = 22;
    row->padding = {.left = 26, .right = 26, .top = 10};
    row->fitWidth = true;
    menu->scrollRect = root->Add<ScrollView>();
    menu->scrollRect->content = entries;
    menu->scrollRect->vertical = false;

    menu->titleContainer = AddPanel(root, "Title", Top({0, 50}, {520, 80}), GRAPE, 40)->node;
    menu->titleTextMesh = AddLabel(menu->titleContainer, "Text", Cover({28, 4}), "", {50, WHITE});
    menu->titleContainer->SetActive(false);
    return menu;
}

}  // namespace bauble
