/*
 * Builds interface nodes in layers: AddRect makes and places the node, AddGraphic puts a drawn
 * component on it that ignores touches, and the public functions style the result. Those that
 * should catch touches turn that on again or add a target of their own. Each function hands back
 * the component a caller is likeliest to go on with, from which its node can be reached.
 */
#include "content/kit/widgets.h"

#include "content/shell/sound.h"
#include "shell/localisation/localization_elements.h"
#include "shell/sound/common_sound_button.h"
#include "shell/windows/canvas_area.h"

namespace bauble::kit {
namespace {

// Far more than half a bar's height, so round ends rely on Panel holding the radius to what fits.
constexpr float PILL = 1000;
constexpr float BUTTON_RADIUS = 58;
// The part of a button's height by which the face stands above the lip.
constexpr float BUTTON_LIP = 16;
constexpr Color SHADOW = INK.WithAlpha(0.28f);

template <class T>
Ref<T> AddGraphic(Ref<Node> parent, std::string name, const Place& place) {
    Ref<T> graphic = AddRect(parent, std::move(name), place)->node->Add<T>();
    // Off from the start, so that captions, icons and panels do not take touches meant for the
    // control beneath them.
    graphic->raycastTarget = false;
    return graphic;
}

// Lighter at the top, as if lit from above.
Ref<Panel> AddGlossyPanel(Ref<Node> parent, std::string name, const Place& place, Color color, float radius) {
    // The panel's own colour stays white and the gradient carries the given one.
    Ref<Panel> panel = AddPanel(parent, std::move(name), place, WHITE, radius);
    panel->topColor = Lighter(color, 0.3f);
    panel->bottomColor = color;
    return panel;
}

}  // namespace

Ref<UiRect> AddRect(Ref<Node> parent, std::string name, const Place& place) {
    Ref<UiRect> rect = UiRect::Create(std::move(name), parent);
    rect->node->layer = Layer::UI;
    rect->SetAnchors(place.anchorMin, place.anchorMax);
    // The size is added to the span of the anchors, so a stretched rectangle takes a negative one
    // to be smaller than its parent: Cover({36, 14}) gives {-72, -28}.
    rect->SetSizeDelta(place.size);
    rect->SetAnchoredPosition(place.position);
    return rect;
}

Ref<Text> AddLabel(Ref<Node> parent, std::string name, const Place& place, std::string text,
                   const TextStyle& style) {
    Ref<Text> label = AddGraphic<Text>(parent, std::move(name), place);
    // Has to come before the text is moved from in the next statement. A label that starts empty
    // gets no localization component at all.
    if (!text.empty()) label->node->Add<Localization_View_Text>()->LocalizationKey = text;
    label->text = std::move(text);
    label->fontSize = style.size;
    label->color = style.color;
    label->weight = 0.015f;
    label->shrinkToFit = true;
    // Outline and shadow grow with the letters: at size 104 the outline is 9.36 wide and the
    // shadow falls 7.28.
    if (style.edge.a > 0) {
        label->outlineWidth = 0.09f * style.size;
        label->outlineColor = label->shadowColor = style.edge;
        label->shadowOffset = {0, -0.07f * style.size};
    }
    return label;
}

Ref<Text> GameWritten(Ref<Text> label) {
    // Clears the key but keeps the component and the first text. A label that started empty has no
    // component and comes back as it was.
    if (const Ref<Localization_View_Text> localization = label->node->Get<Localization_View_Text>()) {
        localization->LocalizationKey.clear();
    }
    return label;
}

Ref<Image> AddPicture(Ref<Node> parent, std::string name, const Place& place, std::string_view spriteKey) {
    Ref<Image> image = AddGraphic<Image>(parent, std::move(name), place);
    image->sprite = Assets::Load<Sprite>(spriteKey);
    image->preserveAspect = true;
    return image;
}

Ref<Panel> AddPanel(Ref<Node> parent, std::string name, const Place& place, Color color, float cornerRadius) {
    Ref<Panel> panel = AddGraphic<Panel>(parent, std::move(name), place);
    panel->color = color;
    panel->cornerRadius = cornerRadius;
    return panel;
}

Ref<Panel> AddCard(Ref<Node> parent, std::string name, const Place& place, Color color) {
    Ref<Panel> card = AddGlossyPanel(parent, std::move(name), place, color, 72);
    // Touches between the controls stop at the card and do not go on to what lies behind it.
    card->raycastTarget = true;
    card->borderWidth = 10;
    card->borderColor = WHITE;
    card->lipHeight = 18;
    card->lipColor = LILAC;
    card->shadowColor = SHADOW;
    card->shadowOffset = {0, -16};
    card->shadowBlur = 32;
    return card;
}

Ref<Image> AddShade(Ref<Node> parent) {
    // Far beyond the parent, which may have been fitted to the safe area.
    Ref<Image> shade = AddGraphic<Image>(parent, "Shade", Cover(Vec2(-1000)));
    shade->color = Darker(INK, 1).WithAlpha(0.7f);
    shade->raycastTarget = true;
    return shade;
}

// The node itself is the touch target and stays still, with lip and face as its children. Content
// belongs on `button->face`, or it would not move when the button is pressed.
Ref<Button> AddBlankButton(Ref<Node> parent, std::string name, const Place& place, Color color) {
    Ref<Node> node = AddRect(parent, std::move(name), place)->node;
    // Both parts are one lip less tall than the node and shifted half a lip down or up. In a
    // button 170 high, the lip spans 0 to 154 and the face 16 to 170.
    const auto raised = [](float by) { return Place{{0, 0}, {1, 1}, {0, by}, {0, -BUTTON_LIP}}; };

    Ref<Panel> lip = AddPanel(node, "Lip", raised(-BUTTON_LIP / 2), Darker(color, 0.38f), BUTTON_RADIUS);
    lip->shadowColor = SHADOW;
    lip->shadowOffset = {0, -8};
    lip->shadowBlur = 14;
    Ref<Panel> face = AddGlossyPanel(node, "Face", raised(BUTTON_LIP / 2), color, BUTTON_RADIUS);
    face->borderWidth = 5;
    face->borderColor = Lighter(color, 0.45f);

    // The target stays where it is while the face sinks.
    node->Add<Graphic>()->raycastMargin =
        glm::max((MIN_TOUCH_SIZE - UiRect::Of(node)->Size()) / 2.f, Vec2(0)) *
        Vec2(glm::equal(place.anchorMin, place.anchorMax));
    // The face sinks 12 of the 16 units, so 4 of the lip still show when it is pressed. The margin
    // set just above makes up a small target: 80 wide gets 20 more on each side to reach 120, and
    // 140 gets none. An axis along which the button stretches with its parent gets none either.
    Ref<Button> button = node->Add<Button>();
    button->face = face->node;
    button->sinkDepth = 0.75f * BUTTON_LIP;
    node->Add<CommonSoundButton>()->m_commonSound = BUTTON_TAP_SOUND;
    return button;
}

Ref<Button> AddButton(Ref<Node> parent, std::string name, const Place& place, std::string caption,
                      Color color) {
    Ref<Button> button = AddBlankButton(parent, std::move(name), place, color);
    // The caption goes through AddLabel, so it is a localization key as well. It hangs on the face
    // and sinks with it.
    AddLabel(button->face, "Caption", Cover({36, 14}), std::move(caption), {72, WHITE, Darker(color, 0.5f)});
    return button;
}

Ref<Button> AddIconButton(Ref<Node> parent, std::string name, const Place& place, std::string_view spriteKey,
                          Color color) {
    Ref<Button> button = AddBlankButton(parent, std::move(name), place, color);
    // Anchored from 16 to 84 percent of the face, so the icon's box grows with the button, and the
    // picture keeps its proportions inside it.
    AddPicture(button->face, "Icon", {Vec2(0.16f), Vec2(0.84f)}, spriteKey);
    return button;
}

Ref<Panel> AddFillBar(Ref<Node> parent, std::string name, const Place& place, Color color) {
    Ref<Panel> groove = AddPanel(parent, std::move(name), place, WHITE, PILL);
    groove->topColor = INK;
    groove->bottomColor = Lighter(INK, 0.2f);
    groove->borderWidth = 8;
    groove->borderColor = WHITE;
    groove->shadowColor = SHADOW;

    Ref<Panel> bar = AddGlossyPanel(groove->node, "Bar", Cover(Vec2(14)), color, PILL);
    // Without the filled type, `fillAmount` would not cut the bar. It starts empty, and the groove
    // is its parent, which is the node to move or hide for the whole widget.
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0;
    return bar;
}

Ref<Canvas> AddCanvas(std::string name, int sortingOrder) {
    // With no parent to anchor to, the size is simply the 1080 by 1920 units that the kit's
    // lengths are given in.
    Ref<Node> node = AddRect(nullptr, std::move(name), Middle({}, {1080, 1920}))->node;
    Ref<Canvas> canvas = node->Add<Canvas>();
    canvas->sortingOrder = sortingOrder;
    node->Add<CanvasScaler>();
    node->Add<CanvasArea>();
    return canvas;
}

}  // namespace bauble::kit
