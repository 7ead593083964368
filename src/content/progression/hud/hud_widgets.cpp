/*
 * Builds the settings window behind the gear, and the spring that cards open with. AddSettings
 * puts the gear straight on the window, and the shade, the card and both controllers under a root
 * that starts hidden. The card's switches and links are stored in the controllers' fields, while
 * its buttons call SetWindow directly.
 */
#include "content/progression/hud/hud_widgets.h"

#include "content/shell/sound.h"
#include "platform/animation/animator.h"
#include "platform/tweens/ease.h"
#include "progression/analytics/privacy_settings_manager.h"
#include "progression/hud/set_window.h"
#include "shell/sound/common_sound_button.h"

namespace bauble {
namespace {

using namespace kit;

// Over the step windows, which are loaded after it.
constexpr int SETTINGS_ORDER = 20;
constexpr float POP_SECONDS = 0.3f;

// The track holds both looks of the switch as children, and just the On look is active at first,
// in step with the value that the toggle gets below.
Ref<Toggle> AddSwitch(Ref<Node> card, float y, const char* caption, const char* icon) {
    Ref<Node> row = AddPanel(card, caption, Top({0, y}, {760, 150}), Lighter(LILAC, 0.6f), 48)->node;
    AddPicture(row, "Icon", At({0, 0.5f}, {85, 0}, {104, 104}), icon);
    AddLabel(row, "Caption", At({0, 0.5f}, {330, 0}, {330, 90}), caption, {58, INK})->alignment =
        TextAlign::Left;

    Ref<Panel> track = AddPanel(row, "Switch", At({1, 0.5f}, {-140, 0}, {230, 104}), GO_GREEN, 52);
    track->raycastTarget = true;
    track->raycastMargin = {25, 23};
    track->topColor = Darker(WHITE, 0.16f);
    for (float side : {1.f, -1.f}) {
        Ref<Node> state = AddRect(track->node, side > 0 ? "On" : "Off")->node;
        // The signs mirror the two looks: On has its knob at 63 and its word at -42, Off the
        // reverse. The knob ends at 63 + 43 = 106 of the track's half width of 115, which leaves
        // the same 9 units as above and below it.
        AddPanel(state, "Knob", Middle({side * 63, 0}, {86, 86}), WHITE, 43)->lipHeight = 7;
        AddLabel(state, "Word", Middle({side * -42, 0}, {110, 60}), side > 0 ? "ON" : "OFF",
                 {42, WHITE, INK});
        state->SetActive(side > 0);
    }
    track->node->Add<CommonSoundButton>()->m_commonSound = BUTTON_TAP_SOUND;
    Ref<Toggle> toggle = track->node->Add<Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    return toggle;
}

Ref<Button> AddLink(Ref<Node> card, const char* caption, float x, float width) {
    Ref<Button> link = AddButton(card, caption, Bottom({x, 125}, {width, MIN_TOUCH_SIZE}), caption, GRAPE);
    Ref<Text> label = link->face->GetInChildren<Text>();
    label->fontSize = 42;
    label->outlineWidth = 4;
    return link;
}

}  // namespace

void AddPopIn(Ref<Node> card, float scale) {
    card->SetLocalScale(Vec3(scale));
    card->Add<Animator>()->controller =
        MakeController(MakeClip("pop", POP_SECONDS, Loop::No, [scale](auto& pose, float time) {
            // Unclamped, because OutBack runs past 1 before it settles, and a clamped blend would
            // cut the spring off. With a scale of 2 the card starts at 1.4 and ends at 2.
            pose.Scale("", Vec3(scale * LerpUnclamped(0.7f, 1.f, Eased(Ease::OutBack, time / POP_SECONDS))));
        }));
}

void AddSettings(Ref<Node> window) {
    Ref<Button> gear = AddIconButton(window, "Gear", At({0, 1}, {110, -120}, ROUND_BUTTON_SIZE), "ui/gear");

    Ref<Node> root = AddRect(window, "Settings")->node;
    // The gear is a sibling of this root, not a child, so it stays on show while the root is off.
    root->SetActive(false);
    Ref<Canvas> canvas = root->Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = SETTINGS_ORDER;
    AddShade(root);
    Ref<Node> card = AddCard(root, "Card", Middle({}, {880, 1160}))->node;
    AddPopIn(card);
    AddLabel(card, "Title", Top({0, -115}, {560, 110}), "SETTINGS", HEADING);

    Ref<SetWindow> settings = root->Add<SetWindow>();
    settings->openColor = GO_GREEN;
    settings->closeColor = Lighter(INK, 0.5f);
    settings->music = AddSwitch(card, -280, "Music", "ui/music");
    settings->sfx = AddSwitch(card, -450, "Sounds", "ui/sound");
    settings->haptics = AddSwitch(card, -620, "Vibration", "ui/vibrate");
    gear->onClick.Bind(settings, &SetWindow::Open);
    AddIconButton(card, "Close", At({1, 1}, {-45, -45}, ROUND_BUTTON_SIZE), "ui/close", CORAL)
        ->onClick.Bind(settings, &SetWindow::Close);
    AddButton(card, "Rate", Bottom({0, 320}, BUTTON_SIZE), "RATE US", TANGERINE)
        ->onClick.Bind(settings, &SetWindow::OnRateUsButtonClicked);

    Ref<PrivacySettingsManager> privacy = root->Add<PrivacySettingsManager>();
    privacy->btnPrivacyPolicy = AddLink(card, "Privacy Policy", -195, 370);
    privacy->btnTermsOfUse = AddLink(card, "Terms of Use", 195, 370);
    privacy->btnPrivacySettings = AddLink(card, "Privacy Settings", 0, 520);
    // All three links sit 125 from the bottom, and this one spans -260 to 260, across the other
    // two, so it starts hidden.
    privacy->btnPrivacySettings->node->SetActive(false);
}

}  // namespace bauble
