// The cards that the SDK shows when the game asks for a rating.
#include "content/kit/widgets.h"
#include "content/progression/hud/hud_widgets.h"
#include "platform/sdk/rate_us_canvas.h"

namespace bauble {
namespace {

using namespace kit;

// Over the settings, under an ad.
constexpr int CARD_ORDER = 900;
// That of the settings, which it hides.
const Vec2 CARD_SIZE{880, 1160};
// Five stars of 120, each with a gap of 14, make a row of 5 * 134 = 670.
constexpr int STARS = 5;
constexpr float STAR_SIZE = 120;
constexpr float STAR_GAP = 14;

// What both cards stand on: a canvas at CARD_ORDER with the shade already laid, so the card added
// afterwards comes over it.
Ref<Node> AddScreen(std::string name) {
    Ref<Node> screen = AddCanvas(std::move(name), CARD_ORDER)->node;
    AddShade(screen);
    return screen;
}

// The buttons are bound to the RateUsCanvas on the screen's root, so it is added before them.
Ref<Node> RateUsCard() {
    Ref<Node> screen = AddScreen("Rate Us");
    Ref<RateUsCanvas> canvas = screen->Add<RateUsCanvas>();
    Ref<Node> card = AddCard(screen, "Card", Middle({}, CARD_SIZE))->node;
    AddPopIn(card);
    AddLabel(card, "Title", Top({0, -130}, {760, 110}), "ENJOYING THE GAME?", HEADING);
    AddLabel(card, "Text", Top({0, -245}, {720, 80}), "A rating helps us a lot.");
    Ref<Node> stars =
        AddRect(card, "Stars", Top({0, -420}, {STARS * (STAR_SIZE + STAR_GAP), STAR_SIZE}))->node;
    for (int i = 0; i < STARS; ++i) {
        // Counted from the middle of the row: stars 0, 2 and 4 stand at -268, 0 and 268. Dividing
        // by 2.f keeps the half that an even number of stars would need.
        const float x = (static_cast<float>(i) - (STARS - 1) / 2.f) * (STAR_SIZE + STAR_GAP);
        AddPicture(stars, "Star", Middle({x, 0}, Vec2(STAR_SIZE)), "ui/star");
    }

    AddButton(card, "Rate", Bottom({0, 440}, BUTTON_SIZE), "RATE NOW", GO_GREEN)
        ->onClick.Bind(canvas, &RateUsCanvas::OnRate);
    AddButton(card, "Later", Bottom({0, 240}, BUTTON_SIZE), "LATER", GRAPE)
        ->onClick.Bind(canvas, &RateUsCanvas::OnLater);
    Ref<Button> never =
        AddButton(card, "Never", Bottom({0, 85}, {520, 100}), "DON'T ASK AGAIN", Lighter(LILAC, 0.6f));
    // AddButton makes the label itself, so it is looked up under the face and restyled to be
    // smaller, dark and without an outline, quieter than the two answers above.
    Ref<Text> neverLabel = never->face->GetInChildren<Text>();
    neverLabel->fontSize = 40;
    neverLabel->color = INK;
    neverLabel->outlineWidth = 0;
    never->onClick.Bind(canvas, &RateUsCanvas::OnNever);
    // Closing counts as "later", not as "never".
    AddIconButton(card, "Close", At({1, 1}, {-45, -45}, ROUND_BUTTON_SIZE), "ui/close", CORAL)
        ->onClick.Bind(canvas, &RateUsCanvas::OnLater);
    return screen;
}

// Has nothing to answer, so a plain SdkCard with its Close is enough here.
Ref<Node> NotConnectedCard() {
    Ref<Node> screen = AddScreen("No Connection");
    Ref<SdkCard> canvas = screen->Add<SdkCard>();
    Ref<Node> card = AddCard(screen, "Card", Middle({}, CARD_SIZE))->node;
    AddPopIn(card);
    AddLabel(card, "Title", Top({0, -130}, {760, 110}), "NO CONNECTION", HEADING);
    AddPicture(card, "Alert", Top({0, -400}, {260, 260}), "ui/alert");
    AddLabel(card, "Text", Top({0, -640}, {720, 140}), "Please try again when you are online.");
    AddButton(card, "Ok", Bottom({0, 140}, BUTTON_SIZE), "OK")->onClick.Bind(canvas, &SdkCard::Close);
    return screen;
}

// Each template must be registered under the key its own class declares.
const Registration content([] {
    Assets::AddTemplate(RateUsCanvas::KEY, RateUsCard);
    Assets::AddTemplate(SdkCard::NOT_CONNECTED_KEY, NotConnectedCard);
});

}  // namespace
}  // namespace bauble
