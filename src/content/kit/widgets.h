// The widget kit, which keeps all screens one family. Lengths are units of the 1080 by 1920 canvas. Only
// controls, cards and shades catch touches.
//
//     Ref<Node> card = AddCard(window, "Card", Middle({0, 0}, {860, 700}))->node;
//     AddLabel(card, "Title", Top({0, -110}, {760, 120}), "SETTINGS", HEADING);
//     AddButton(card, "Done", Bottom({0, 140}, BUTTON_SIZE), "DONE")->onClick.Bind(window, &Window::Close);
#pragma once

#include "content/kit/palette.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

namespace bauble::kit {

// No touch target is smaller than this either way.
inline constexpr float MIN_TOUCH_SIZE = 120;
inline const Vec2 BUTTON_SIZE{520, 170};
inline const Vec2 ROUND_BUTTON_SIZE{140, 140};

// Where a rectangle lies in its parent's. `position` runs from the anchors to its middle, and `size` is what
// it has beyond the span of its anchors.
struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 size;
};

// `anchor` is a fraction of the parent, from its bottom left.
inline Place At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, position, size}; }
inline Place Middle(Vec2 position, Vec2 size) { return At({0.5f, 0.5f}, position, size); }
inline Place Top(Vec2 position, Vec2 size) { return At({0.5f, 1}, position, size); }
inline Place Bottom(Vec2 position, Vec2 size) { return At({0.5f, 0}, position, size); }
// The whole parent but for a margin on every side.
inline Place Cover(Vec2 margin = {}) { return {{0, 0}, {1, 1}, {}, -2.f * margin}; }

// Text shrinks where it would not fit its rectangle.
struct TextStyle {
    float size;
    Color color;
    // An outline and a shadow of this colour set it off from any ground. None while it is clear.
    Color edge = CLEAR;
};

// The first two are for any ground, the others for cards.
inline constexpr TextStyle TITLE{104, WHITE, INK};
inline constexpr TextStyle TIP{68, WHITE, INK};
inline constexpr TextStyle HEADING{76, INK};
inline constexpr TextStyle BODY{50, INK};

// Without a parent, the root of a window template.
Ref<UiRect> AddRect(Ref<Node> parent, std::string name, const Place& place = Cover());
// A label's text is the key of what it shows in the player's language, so that every fixed label is
// translated; one that starts empty is left to the game.
Ref<Text> AddLabel(Ref<Node> parent, std::string name, const Place& place, std::string text,
                   const TextStyle& style = BODY);
// For a label whose first text the game replaces: it is not translated.
Ref<Text> GameWritten(Ref<Text> label);
// The sprite with this key, in its own proportions. An empty key leaves the sprite to the game.
Ref<Image> AddPicture(Ref<Node> parent, std::string name, const Place& place, std::string_view spriteKey);
// Flat, with round corners.
Ref<Panel> AddPanel(Ref<Node> parent, std::string name, const Place& place, Color color,
                    float cornerRadius = 32);
// The raised sheet that a window's content lies on.
Ref<Panel> AddCard(Ref<Node> parent, std::string name, const Place& place, Color color = CREAM);
// Dims all that lies behind the parent and keeps touches from it.
Ref<Image> AddShade(Ref<Node> parent);

// An empty key with a darker lip. What it shows goes on its `face`, which sinks when it is pressed.
Ref<Button> AddBlankButton(Ref<Node> parent, std::string name, const Place& place, Color color);
Ref<Button> AddButton(Ref<Node> parent, std::string name, const Place& place, std::string caption,
                      Color color = GO_GREEN);
Ref<Button> AddIconButton(Ref<Node> parent, std::string name, const Place& place, std::string_view spriteKey,
                          Color color = GRAPE);

// A groove with a bar in it. Gives the bar, which shows its `fillAmount`.
Ref<Panel> AddFillBar(Ref<Node> parent, std::string name, const Place& place, Color color = GO_GREEN);

// A root canvas that fills the screen at any size and lies over every camera.
Ref<Canvas> AddCanvas(std::string name, int sortingOrder = 0);

}  // namespace bauble::kit
