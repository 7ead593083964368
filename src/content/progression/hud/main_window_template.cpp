// The level's HUD.
#include "content/progression/hud/hud_widgets.h"
#include "content/progression/menus/menu_widgets.h"
#include "platform/animation/animator.h"
#include "progression/hud/main_window.h"

namespace bauble {
namespace {

using namespace kit;

// Of the screen, from its bottom.
constexpr float TIP_HEIGHT = 0.695f;

// A hand that goes to and fro by `reach`.
Ref<Image> AddMovingHand(Ref<Node> parent, const Place& place, Vec2 reach) {
    constexpr float SECONDS = 1.5f;
    Ref<Image> hand = AddPicture(parent, "Hand", place, "ui/hand");
    hand->node->Add<Animator>()->controller =
        MakeController(MakeClip("hint", SECONDS, Loop::Yes, [reach](auto& pose, float time) {
            // A full sine wave in one clip, so the loop joins without a jump. The hand is at
            // `reach` after 0.375 s, back in the middle at 0.75 s and at the opposite end at 1.125
            // s, so it covers twice `reach` in all.
            pose.Slide("", reach * std::sin(2 * PI * time / SECONDS));
        }));
    return hand;
}

// The word serves as the node's name and as its text. The ribbons share one spot, so each starts
// hidden.
Ref<Image> AddPraise(Ref<Node> parent, const char* word, Color color) {
    Ref<Panel> ribbon = AddPanel(parent, word, Middle({0, 120}, {640, 170}), WHITE, 85);
    ribbon->topColor = Lighter(color, 0.35f);
    ribbon->bottomColor = color;
    ribbon->borderWidth = 10;
    ribbon->borderColor = WHITE;
    ribbon->shadowColor = INK.WithAlpha(0.3f);
    AddLabel(ribbon->node, "Word", Cover({70, 20}), word, TITLE);
    AddPicture(ribbon->node, "Star", At({0, 0.8f}, {}, {150, 150}), "ui/star");
    AddPicture(ribbon->node, "Star", At({1, 0.2f}, {}, {120, 120}), "ui/star");
    // Turning the ribbon's node tilts the word and both stars with it.
    ribbon->node->SetLocalEulerAngles({0, 0, 5});
    ribbon->node->SetActive(false);
    return ribbon;
}

Ref<Node> MainWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_MainWindow")->node;
    Ref<MainWindow> hud = root->Add<MainWindow>();
    hud->levelText = GameWritten(AddLabel(root, "Day", Top({0, -105}, {620, 130}), "DAY 1", TITLE));
    hud->progressBar = AddProgressPointBar(root, "Steps", Top({0, -215}, {700, 60}));

    // On the plain wall between the workbench's shelf and its rail, which keep their share of the screen's
    // height on every screen.
    const Place tipPlace = At({0.5f, TIP_HEIGHT}, {}, {760, 170});
    Ref<Node> tips = AddPanel(root, "Tips", tipPlace, INK.WithAlpha(0.72f), 56)->node;
    hud->_tips = AddLabel(tips, "Text", Cover({30, 10}), "", TIP);
    // The panel is switched off here, not the text in it, so showing `_tips` takes switching on
    // its parent. `_tips1` has no panel behind it and is itself switched off; both lie in the same
    // place.
    tips->SetActive(false);
    hud->_tips1 = AddLabel(root, "Tips1", tipPlace, "", TIP);
    hud->_tips1->node->SetActive(false);

    hud->handImage = AddMovingHand(root, At({0.6f, 0.3f}, {}, {220, 220}), {0, 140});
    hud->handImage->node->SetActive(false);

    hud->slideGesture = AddRect(root, "SlideGesture", At({0.5f, 0.33f}, {}, {820, 300}))->node;
    hud->slideGestureText = AddLabel(hud->slideGesture, "Text", Top({0, -45}, {820, 100}), "", TIP);
    AddPanel(hud->slideGesture, "Track", Middle({}, {480, 26}), WHITE.WithAlpha(0.8f), 13);
    AddPicture(hud->slideGesture, "Right", Middle({280, 0}, {110, 110}), "ui/arrow");
    // The same arrow picture as on the right, mirrored by a negative width.
    AddPicture(hud->slideGesture, "Left", Middle({-280, 0}, {110, 110}), "ui/arrow")
        ->node->SetLocalScale({-1, 1, 1});
    // This hand is kept in no field: it comes and goes with the gesture's node. It swings 190 to
    // either side, within the track's half width of 240.
    AddMovingHand(hud->slideGesture, Middle({15, -80}, {190, 190}), {190, 0});
    hud->slideGesture->SetActive(false);

    // Has no size of its own, as the ribbons are placed from its middle. They end up 400 - 120 =
    // 280 below the top of the screen.
    Ref<Node> praise = AddRect(root, "Praise", Top({0, -400}, {}))->node;
    hud->wowImages = {AddPraise(praise, "PERFECT!", BERRY), AddPraise(praise, "AMAZING!", SKY),
                      AddPraise(praise, "GREAT!", GO_GREEN), AddPraise(praise, "WOW!", TANGERINE)};
    AddSettings(root);
    return root;
}

const Registration content([] { Assets::AddTemplate("UI_MainWindow", MainWindowTemplate); });

}  // namespace
}  // namespace bauble
