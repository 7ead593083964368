// The windows of the choices inside a level: the row of workpieces, and the two cards of a branch.
#include "content/progression/hud/hud_widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/steps/choice/workpiece_choice.h"
#include "platform/animation/animator.h"
#include "progression/menus/horizontal_scroll_menu.h"
#include "progression/unlocks/unlock_button.h"
#include "steps/choice/choose_color_paint_window.h"
#include "steps/choice/choose_decoration_window.h"
#include "steps/choice/choose_objective_window.h"

namespace bauble {
namespace {

using namespace kit;

const Vec2 CARD_SIZE{360, 440};
// Each card's offset from the middle, not the space between the two: 205 less half of the width of
// 360 leaves 25 on either side, so the cards stand 50 apart.
constexpr float CARD_GAP = 205;
constexpr float CARDS_BOTTOM = 110;
constexpr float TITLE_GAP = 90;

// A finger that taps the row's first entry, at its lower right corner so that its picture still shows.
Ref<Node> AddMenuTip(Ref<Node> parent, float menuTop) {
    constexpr float SECONDS = 1.1f;
    constexpr float FIRST_ENTRY_RIGHT = 270;
    // Placed from the parent's {0, 0} corner and not from its middle, because the row's first
    // entry is what it has to stay on. The caller passes the row's top edge, and the hand hangs
    // 200 below it.
    Ref<Node> tip =
        AddRect(parent, "MenuTip", At({0, 0}, {FIRST_ENTRY_RIGHT, menuTop - 200}, {150, 150}))->node;
    AddPicture(tip, "Hand", Cover(), "ui/hand")->node->Add<Animator>()->controller =
        MakeController(MakeClip("tap", SECONDS, Loop::Yes, [](auto& pose, float time) {
            const float press = std::pow(std::sin(PI * time / SECONDS), 2.f);
            pose.Slide("", {-18 * press, 36 * press});
        }));
    return tip;
}

// Serves both the nut and the spoon choice: the two windows differ in their root's name alone. The
// menu is left without entries here, since each step template holds its own menu config.
Ref<Node> ChooseObjectiveWindowTemplate(const char* key) {
    Ref<Node> root = AddRect(nullptr, key)->node;
    Ref<ChooseObjectiveWindow> window = root->Add<ChooseObjectiveWindow>();
    window->iconModelAngles = WORKPIECE_ICON_ANGLES;
    constexpr float MENU_BOTTOM = 60;
    window->chooseObjectiveMenu = AddItemMenu(root, "Menu", MENU_BOTTOM);
    window->tipGO = AddMenuTip(root, MENU_BOTTOM + ITEM_MENU_HEIGHT);
    window->tipGO->SetActive(false);
    window->doneButton =
        AddButton(root, "Done", Bottom({0, MENU_BOTTOM + ITEM_MENU_HEIGHT + 180}, BUTTON_SIZE), "DONE");
    return root;
}

struct Branch {
    const char* name;
    const char* caption;
    const char* picture;
    Color color;
    float x;
    // A fraction of a bob cycle, not seconds: 0.5 sets a card 1.1 s off its neighbour, so that one
    // picture rises while the other sinks.
    float phase;
};

// What a branch card shows: its moving picture while unlocked, and over it a still one that shows only
// while locked, with the lock and the day on which it opens.
struct BranchCard {
    Ref<Button> button;
    Ref<Node> animation;
    // A child of the card's face, beside the lock and not under it, so switching the lock does not
    // switch the still picture with it.
    Ref<Image> still;
    Ref<Node> lock;
    Ref<Text> day;
};

void AddBobbing(Ref<Node> picture, float phase) {
    constexpr float SECONDS = 2.2f;
    picture->Add<Animator>()->controller =
        MakeController(MakeClip("bob", SECONDS, Loop::Yes, [phase](auto& pose, float time) {
            // Tilt and height run a quarter of a cycle apart. With phase 0 the picture is upright
            // at height 12 at 0 s, and tilted by 7 degrees at height 0 at 0.55 s. A whole turn
            // fits the clip, so the loop closes for any phase.
            const float turn = 2 * PI * (time / SECONDS + phase);
            pose.Turn("", {0, 0, 7 * std::sin(turn)});
            pose.Move("", {0, 12 * std::cos(turn), 0});
        }));
}

BranchCard AddBranchCard(Ref<Node> row, const Branch& branch) {
    BranchCard card;
    // The position is the card's centre: 110 + 440 / 2 = 330 puts its lower edge at CARDS_BOTTOM.
    card.button = AddBlankButton(row, branch.name,
                                 Bottom({branch.x, CARDS_BOTTOM + CARD_SIZE.y / 2}, CARD_SIZE), branch.color);
    const Ref<Node> face = card.button->face;
    // A corner radius of half the side makes the square a circle; the veil below repeats the size
    // and radius to cover it exactly.
    Ref<Panel> window = AddPanel(face, "Window", Top({0, -150}, {250, 250}), CREAM, 125);
    window->borderWidth = 6;
    window->borderColor = Lighter(branch.color, 0.5f);
    card.animation = AddRect(face, "Unlocked")->node;
    Ref<Node> picture =
        AddPicture(card.animation, "Picture", Top({0, -150}, {200, 200}), branch.picture)->node;
    // The picture alone gets the animator, so the caption beside it holds still.
    AddBobbing(picture, branch.phase);
    AddLabel(card.animation, "Caption", Bottom({0, 70}, {330, 100}), branch.caption,
             {54, WHITE, Darker(branch.color, 0.5f)});
    // Its shadow, seen while locked.
    card.still = AddPicture(face, "Still", Top({0, -150}, {200, 200}), branch.picture);
    card.still->color = WHITE;
    card.lock = AddRect(face, "Lock")->node;
    AddPanel(card.lock, "Veil", Top({0, -150}, {250, 250}), INK.WithAlpha(0.45f), 125);
    AddPicture(card.lock, "Padlock", Top({0, -150}, {130, 130}), "ui/lock");
    // Blank until the day is known. It takes the caption's exact place, so the lock and the
    // unlocked content must not show together.
    card.day = GameWritten(AddLabel(card.lock, "Day", Bottom({0, 70}, {330, 100}), "", {62, WHITE, INK}));
    card.lock->SetActive(false);
    return card;
}

Ref<Node> AddBranchTitle(Ref<Node> root, const char* text) {
    // The centre lies at 110 + 440 + 90 = 640, so the title, 130 tall, starts 25 above the cards'
    // top edge at 550.
    Ref<Panel> title =
        AddPanel(root, "Title", Bottom({0, CARDS_BOTTOM + CARD_SIZE.y + TITLE_GAP}, {820, 130}),
                 INK.WithAlpha(0.78f), 65);
    AddLabel(title->node, "Text", Cover({30, 10}), text, TIP);
    AddPopIn(title->node);
    // What comes back is the parent for the cards, not the title. It is the title's sibling, so
    // the pop-in does not touch the cards.
    return AddRect(root, "Choices")->node;
}

// Hands the card's parts to an UnlockButton on the card's own node. The BranchCard is just a
// bundle of references and may be a temporary, as it is in both calls below.
Ref<UnlockButton> AsUnlockButton(const BranchCard& card) {
    Ref<UnlockButton> unlock = card.button->node->Add<UnlockButton>();
    unlock->button = card.button;
    unlock->unlockGO = card.lock;
    unlock->unlockTitle = card.day;
    unlock->m_Ani = card.animation;
    unlock->m_Image = card.still;
    return unlock;
}

Ref<Node> ChooseColorPaintWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_ChooseColorPaintWindow")->node;
    Ref<ChooseColorPaintWindow> window = root->Add<ChooseColorPaintWindow>();
    const Ref<Node> row = AddBranchTitle(root, "HOW SHALL WE COLOUR IT?");
    window->sprayButton =
        AsUnlockButton(AddBranchCard(row, {"Spray", "SPRAY", "unlocks/spray", BERRY, -CARD_GAP, 0}));
    window->marbleButton =
        AsUnlockButton(AddBranchCard(row, {"Marble", "MARBLE", "unlocks/marble", SKY, CARD_GAP, 0.5f}));
    // Bound through the UnlockButton's `button`, which AsUnlockButton has to have set first.
    window->sprayButton->button->onClick.Bind(window, &ChooseColorPaintWindow::OnSprayButtonClicked);
    window->marbleButton->button->onClick.Bind(window, &ChooseColorPaintWindow::OnMarbleButtonClicked);
    return root;
}

Ref<Node> ChooseDecorationWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_ChooseDecorationWindow")->node;
    Ref<ChooseDecorationWindow> window = root->Add<ChooseDecorationWindow>();
    const Ref<Node> row = AddBranchTitle(root, "HOW SHALL WE FINISH IT?");
    const BranchCard holder = AddBranchCard(row, {"Holder", "GEM", "unlocks/holder", GRAPE, -CARD_GAP, 0});
    const BranchCard decoration =
        AddBranchCard(row, {"Decoration", "DECORATE", "ui/heart", BERRY, CARD_GAP, 0.5f});
    // Unlike the colouring window, this one gets no UnlockButton: it takes the same five parts of
    // each card into its own fields, so a new part in BranchCard has to be passed on in both
    // places.
    window->holderButton = holder.button;
    window->holderLockIcon = holder.lock;
    window->holderUnlockDay = holder.day;
    window->m_holderAni = holder.animation;
    window->m_holderImage = holder.still;
    window->decorationButton = decoration.button;
    window->decorationLockIcon = decoration.lock;
    window->decorationUnlockDay = decoration.day;
    window->m_decorationAni = decoration.animation;
    window->m_decorationImage = decoration.still;
    holder.button->onClick.Bind(window, &ChooseDecorationWindow::OnHolderButtonClicked);
    decoration.button->onClick.Bind(window, &ChooseDecorationWindow::OnDecorationButtonClicked);
    return root;
}

const Registration content([] {
    for (const char* key : {"UI_ChooseObjectiveWindow", "UI_ChooseSpoonWindow"}) {
        // The key is captured by value, because the loop variable is gone by the time the template
        // is built; the literal that it points to lasts for the whole program.
        Assets::AddTemplate(key, [key] { return ChooseObjectiveWindowTemplate(key); });
    }
    Assets::AddTemplate("UI_ChooseColorPaintWindow", ChooseColorPaintWindowTemplate);
    Assets::AddTemplate("UI_ChooseDecorationWindow", ChooseDecorationWindowTemplate);
});

}  // namespace
}  // namespace bauble
