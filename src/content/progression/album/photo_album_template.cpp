// The album: the photos of the last days in a scrolling grid of frames, and one of them enlarged.
#include "content/kit/widgets.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "progression/album/photo_album_window.h"

namespace bauble {
namespace {

using namespace kit;

// The grid and the prototype share this size, so a copy fills its cell exactly. Three columns with
// two gaps of 14 take 3 * 290 + 2 * 14 = 898 units, which the frame must have room for.
const Vec2 CELL_SIZE{290, 350};
constexpr int COLUMNS = 3;
// Over the HUD, like the other windows that the HUD opens.
constexpr int POPUP_ORDER = 10;

// Left inactive in the window, for copies to fill the grid.
Ref<PhotoItem> AddCellPrototype(Ref<Node> parent) {
    Ref<Button> cell = AddBlankButton(parent, "PhotoItem", Middle({}, CELL_SIZE), CREAM);
    Ref<PhotoItem> item = cell->node->Add<PhotoItem>();
    // What an empty day shows: a frame waiting for its jewel, with the jewel's place drawn in it.
    AddPanel(cell->face, "Empty", Cover({22, 22}), Lighter(LILAC, 0.45f), 26);
    AddPicture(cell->face, "Ring", Middle({0, 6}, {190, 190}), "ui/jewel_slot")->color = Darker(LILAC, 0.12f);
    item->photoBg = AddPanel(cell->face, "Frame", Cover({16, 16}), WHITE, 28);
    // Against the full 290 by 350 cell, the insets of 44 and 104 leave a square of 246 by 246, and
    // the shift up by 30 keeps the bottom free for the day's label.
    item->photo = AddRect(cell->face, "Photo", {{0, 0}, {1, 1}, {0, 30}, {-44, -104}})->node->Add<RawImage>();
    item->photo->raycastTarget = false;
    Ref<Panel> day = AddPanel(cell->face, "Day", Bottom({0, 44}, {200, 64}), GRAPE, 32);
    item->levelTxt = GameWritten(AddLabel(day->node, "Text", Cover({10, 4}), "DAY 1", {42, WHITE, INK}));
    cell->onClick.Bind(item, &PhotoItem::OnTap);
    cell->node->SetActive(false);
    return item;
}

Ref<PhotoDisplayDetail> AddDetail(Ref<Node> root) {
    Ref<Node> view = AddRect(root, "Detail")->node;
    Ref<PhotoDisplayDetail> detail = view->Add<PhotoDisplayDetail>();
    // The shade is a button, so a tap beside the photo closes the view just as the cross does. Its
    // negative margins carry it 60 units past the view's edges.
    Ref<Button> shade = AddBlankButton(view, "Shade", Cover({-60, -60}), INK);
    // A blank button comes with a child named "Lip" and a bordered face. Both are switched off to
    // leave a flat dark veil. The lookup goes by name, so it depends on the kit keeping that name.
    shade->node->Find("Lip")->SetActive(false);
    shade->face->Get<Panel>()->color = INK.WithAlpha(0.7f);
    shade->face->Get<Panel>()->borderWidth = 0;
    shade->onClick.Bind(detail, &PhotoDisplayDetail::Hide);
    Ref<Panel> frame = AddCard(view, "Frame", Middle({0, 60}, {920, 920}), WHITE);
    detail->photo = AddRect(frame->node, "Photo", Cover({40, 40}))->node->Add<RawImage>();
    detail->photo->raycastTarget = false;
    AddIconButton(frame->node, "Close", At({1, 1}, {-40, -40}, ROUND_BUTTON_SIZE), "ui/close", CORAL)
        ->onClick.Bind(detail, &PhotoDisplayDetail::Hide);
    view->SetActive(false);
    return detail;
}

Ref<Node> PhotoAlbumTemplate() {
    Ref<Node> root = AddRect(nullptr, PhotoAlbumWindow::WINDOW_KEY)->node;
    Ref<PhotoAlbumWindow> window = root->Add<PhotoAlbumWindow>();
    Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = POPUP_ORDER;
    AddShade(root);
    Ref<Node> card = AddCard(root, "Card", {{0, 0}, {1, 1}, {0, -70}, {-60, -300}})->node;
    AddLabel(card, "Title", Top({0, -95}, {700, 110}), "MY JEWELS", HEADING);
    AddIconButton(card, "Back", At({1, 1}, {-50, -50}, ROUND_BUTTON_SIZE), "ui/close", CORAL)
        ->onClick.Bind(window, &PhotoAlbumWindow::OnBack);

    Ref<Node> frame = AddRect(card, "Frame", {{0, 0}, {1, 1}, {0, -70}, {-40, -220}})->node;
    Ref<Node> viewport = AddRect(frame, "Viewport")->node;
    viewport->Add<Graphic>();
    viewport->Add<Mask>()->cornerRadius = 40;
    window->scrollRoot = AddRect(viewport, "Content", {{0, 1}, {1, 1}});
    // The content hangs from the viewport's top edge, and with its pivot there too the height that
    // the grid fits grows downwards, so the first row stays at the top however many rows there
    // are.
    window->scrollRoot->SetPivot({0.5f, 1});
    Ref<GridLayout> grid = window->scrollRoot->node->Add<GridLayout>();
    grid->cellSize = CELL_SIZE;
    grid->spacing = {14, 20};
    grid->columns = COLUMNS;
    grid->padding = {.top = 20, .bottom = 20};
    grid->alignment = {0.5f, 1};
    grid->fitHeight = true;
    Ref<ScrollView> scroll = frame->Add<ScrollView>();
    scroll->content = window->scrollRoot;
    scroll->horizontal = false;
    window->scrollRect = scroll;
    // Both go under the root and not under the scrolled content, where the grid would lay the
    // prototype out as a cell of its own.
    window->photoItem = AddCellPrototype(root);
    window->detail = AddDetail(root);
    return root;
}

const Registration content([] { Assets::AddTemplate(PhotoAlbumWindow::WINDOW_KEY, PhotoAlbumTemplate); });

}  // namespace
}  // namespace bauble
