// The choice of the day's jewel: three cards under the thumb, each with its material turning on it.
#include "content/progression/hud/hud_widgets.h"
#include "platform/animation/animator.h"
#include "platform/tweens/ease.h"
#include "progression/flow/choose_mechanic_window.h"

namespace bauble {
namespace {

using namespace kit;

const Vec2 CARD_SIZE{330, 470};
// From centre to centre, which leaves 20 between cards. The three span 2 * 350 + 330 = 1030.
constexpr float CARD_GAP = 350;
constexpr float CARDS_BOTTOM = 170;

struct Choice {
    const char* name;
    const char* caption;
    const char* picture;
    Color color;
};

// The material rocks gently, so that an unlocked card looks alive.
void AddRocking(Ref<Node> picture, float phase) {
    constexpr float SECONDS = 2.4f;
    picture->Add<Animator>()->controller =
        MakeController(MakeClip("rock", SECONDS, Loop::Yes, [phase](auto& pose, float time) {
            // The phase is in whole turns, so cards a third apart never move in step. One clip
            // holds exactly one turn, which lets it loop without a jump.
            const float swing = std::sin(2 * PI * (time / SECONDS + phase));
            pose.Turn("", {0, 0, 8 * swing});
            // A cosine against the swing's sine puts the lift a quarter turn ahead: the picture is
            // highest or lowest as it passes upright.
            pose.Move("", {0, 10 * std::cos(2 * PI * (time / SECONDS + phase)), 0});
        }));
}

// Builds one card in its unlocked state and returns the component that holds the parts to switch.
// The lock, the ad badge and the "NEW!" flag are made too but start hidden.
Ref<UnlockAnimationButton> AddChoice(Ref<Node> row, const Choice& choice, float x, float phase) {
    Ref<Button> button = AddBlankButton(row, choice.name,
                                        Bottom({x, CARDS_BOTTOM + CARD_SIZE.y / 2}, CARD_SIZE), choice.color);
    Ref<UnlockAnimationButton> unlock = button->node->Add<UnlockAnimationButton>();
    unlock->actionButton = button;
    const Ref<Node> face = button->face;

    // A corner radius of 135 is half of 270, so the panel is a circle.
    Ref<Panel> window = AddPanel(face, "Window", Top({0, -165}, {270, 270}), CREAM, 135);
    window->borderWidth = 6;
    window->borderColor = Lighter(choice.color, 0.5f);
    // What stays of the material while it is locked: its shape in shadow.
    AddPicture(window->node, "Silhouette", Cover({22, 22}), choice.picture)->color = INK.WithAlpha(0.35f);

    // The moving picture and the name go, and the lock with its day comes, while the choice is locked.
    unlock->animationGO = AddRect(face, "Unlocked")->node;
    Ref<Node> picture =
        AddPicture(unlock->animationGO, "Picture", Top({0, -165}, {226, 226}), choice.picture)->node;
    AddRocking(picture, phase);
    AddLabel(unlock->animationGO, "Caption", Bottom({0, 78}, {300, 120}), choice.caption,
             {54, WHITE, Darker(choice.color, 0.5f)});

    unlock->lockGO = AddRect(face, "Lock")->node;
    AddPicture(unlock->lockGO, "Padlock", Top({0, -200}, {150, 150}), "ui/lock");
    unlock->unlockInfo = AddLabel(unlock->lockGO, "Day", Bottom({0, 78}, {300, 110}), "", {66, WHITE, INK});
    unlock->lockGO->SetActive(false);

    Ref<Panel> badge = AddPanel(face, "Ad", At({1, 1}, {-40, -40}, {130, 90}), TANGERINE, 45);
    badge->borderWidth = 6;
    badge->borderColor = WHITE;
    AddPicture(badge->node, "Play", At({0, 0.5f}, {38, 0}, {54, 54}), "ui/play");
    AddLabel(badge->node, "Word", At({1, 0.5f}, {-40, 0}, {64, 60}), "AD",
             {40, WHITE, Darker(TANGERINE, 0.5f)});
    // The whole badge, with its picture and word, is switched through this one node.
    unlock->adsGO = badge->node;
    badge->node->SetActive(false);

    Ref<Panel> flag = AddPanel(face, "New", At({0, 1}, {30, -20}, {150, 80}), BERRY, 40);
    flag->borderWidth = 6;
    flag->borderColor = WHITE;
    flag->node->SetLocalEulerAngles({0, 0, 12});
    AddLabel(flag->node, "Word", Cover({12, 6}), "NEW!", {44, WHITE, Darker(BERRY, 0.5f)});
    unlock->newFlagGO = flag->node;
    flag->node->SetActive(false);
    return unlock;
}

Ref<Node> ChooseMechanicWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_ChooseMechanicWindow")->node;
    Ref<ChooseMechanicWindow> window = root->Add<ChooseMechanicWindow>();

    // The centre is at 170 + 470 + 110 = 750, so the title's lower edge is 45 above the cards, and
    // it moves with them if their size or place changes.
    Ref<Panel> title = AddPanel(root, "Title", Bottom({0, CARDS_BOTTOM + CARD_SIZE.y + 110}, {820, 130}),
                                INK.WithAlpha(0.78f), 65);
    AddLabel(title->node, "Text", Cover({30, 10}), "WHAT SHALL WE MAKE?", TIP);
    AddPopIn(title->node);

    Ref<Node> row = AddRect(root, "Choices")->node;
    window->unlockNutButton = AddChoice(row, {"Nut", "NUT RING", "unlocks/nut", SKY}, -CARD_GAP, 0);
    window->unlockSpoonButton = AddChoice(row, {"Spoon", "SPOON RING", "unlocks/spoon", BERRY}, 0, 0.33f);
    window->unlockBottleButton =
        AddChoice(row, {"Bottle", "GLASS NECKLACE", "unlocks/bottle", GRAPE}, CARD_GAP, 0.66f);
    // AddChoice has already set `actionButton`, so the click can be bound as soon as it returns.
    window->unlockNutButton->actionButton->onClick.Bind(window, &ChooseMechanicWindow::OnNutButtonAction);
    window->unlockSpoonButton->actionButton->onClick.Bind(window, &ChooseMechanicWindow::OnSpoonButtonAction);
    AddSettings(root);
    return root;
}

const Registration content([] {
    Assets::AddTemplate("UI_ChooseMechanicWindow", ChooseMechanicWindowTemplate);
});

}  // namespace
}  // namespace bauble
