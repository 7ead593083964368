// The engraving: the lettering that lies inside the ring ("signatureGo"), the step that holds the ring for a
// look down into it, and the window with the name's field, the letterings, Done and the progress.
#include <fmt/format.h>

#include "content/kit/effects.h"
#include "content/progression/menus/menu_widgets.h"
#include "content/stage/stage.h"
#include "content/workpieces/nuts.h"
#include "platform/animation/animator.h"
#include "platform/ui/mask.h"
#include "shell/utilities/utils.h"
#include "steps/signature/signature_step.h"

namespace bauble {
namespace {

using namespace kit;

// The lettering's canvas: a unit is a tenth of a millimetre.
constexpr float CANVAS_SCALE = 0.0001f;
// A hair inside the ring's bore, so that the letters lie on its wall.
constexpr float LETTER_RADIUS = (workpieces::RING_INNER_RADIUS - 0.0003f) / CANVAS_SCALE;
// The engraved letters lie a hair nearer the axis than the plain ones, which show through where not yet cut.
constexpr float ENGRAVED_LIFT = 1.5f;
// Across the band, and round it: about 60 degrees of the bore.
const Vec2 TEXT_SIZE{330, 130};
constexpr float FONT_SIZE = 96;
// Enough for the name to stay legible at the width above.
constexpr int NAME_LIMIT = 10;
constexpr int PATH_POINTS = 9;

// The ring as the engraving holds it, and the view down into it onto the lettering, from far enough that the
// ring's width fits the narrowest screen.
constexpr float VIEW_PITCH = 55;
constexpr float VIEW_DISTANCE = 0.51f;
constexpr float VIEW_FIELD_OF_VIEW = 22;

// Dancing Script, Kaushan Script and Lobster, each plain and engraved.
const char* const FONTS[] = {"DancingScript-Bold", "KaushanScript-Regular", "lobster"};
const char* const FONT_NAMES[] = {"Aa", "Aa", "Aa"};

Ref<CurvedText> AddLettering(Ref<Node> parent, const char* name, Color color, float radius) {
    Ref<UiRect> rect = AddRect(parent, name, Middle({}, TEXT_SIZE));
    Ref<CurvedText> text = rect->node->Add<CurvedText>();
    text->radius = radius;
    text->font = Assets::Load<Font>(FONTS[0]);
    text->fontSize = FONT_SIZE;
    text->minFontSize = 36;
    text->shrinkToFit = true;
    text->wrap = false;
    // What the player typed is shown as it stands.
    text->richText = false;
    text->color = color;
    text->raycastTarget = false;
    return text;
}

Ref<Node> SignatureGo() {
    Ref<Node> root = Node::Create(SignatureStep::SIGNATURE_GO);
    root->SetActive(false);

    Ref<UiRect> canvasRect = AddRect(root, "Canvas", Middle({}, TEXT_SIZE));
    canvasRect->node->SetLocalScale(Vec3(CANVAS_SCALE));
    canvasRect->node->Add<Canvas>()->mode = Canvas::Mode::World;
    // The letters not yet cut: a faint trace of the name.
    Ref<CurvedText> normal = AddLettering(canvasRect->node, "normal", INK.WithAlpha(0.3f), LETTER_RADIUS);
    normal->node->SetLocalPosition({0, 0, LETTER_RADIUS});
    // What the engraver has cut so far: the mask's fill reveals it from the left.
    Ref<UiRect> maskRect = AddRect(canvasRect->node, "mask", Middle({}, TEXT_SIZE + Vec2(40, 0)));
    maskRect->node->SetLocalPosition({0, 0, LETTER_RADIUS - ENGRAVED_LIFT});
    Ref<Image> fill = maskRect->node->Add<Image>();
    fill->color = CLEAR;
    fill->raycastTarget = false;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    maskRect->node->Add<Mask>();
    Ref<CurvedText> engraved =
        AddLettering(maskRect->node, "sculptureText", Color::Hex(0x3B3550), LETTER_RADIUS - ENGRAVED_LIFT);
    // A bright lower edge, as of a cut that catches the light.
    engraved->shadowColor = WHITE.WithAlpha(0.8f);
    engraved->shadowOffset = {0, -5};

    // It lies on the ring, so the cameras that see the ring see it.
    Utils::SetLayerRecursively(canvasRect->node, Layer::Default);

    // The engraver's path runs along the mask's width, bent as the letters are, in the root's space.
    Ref<bauble::Spline> path = AddWith<bauble::Spline>(root, "Path");
    const float half = 0.5f * (TEXT_SIZE.x + 40);
    for (int i = 0; i < PATH_POINTS; ++i) {
        const float x = glm::mix(-half, half, float(i) / (PATH_POINTS - 1));
        const float angle = std::asin(x / LETTER_RADIUS);
        const float r = LETTER_RADIUS - ENGRAVED_LIFT;
        path->points.push_back(CANVAS_SCALE * Vec3(r * std::sin(angle), 0, r * std::cos(angle)));
    }
    Ref<SplineFollower> follower = AddWith<SplineFollower>(root, "SculptureRoot");
    follower->spline = path;
    follower->node->SetActive(false);
    // Dust and glints where the tip cuts, and the engraver over them, leaning out of the bore.
    Ref<ParticleSystem> dust = AddSparkles(follower->node, 0.002f);
    dust->node->name = "sculpture";
    dust->loop = true;
    dust->emissionRate = 40;
    Ref<SculptureMove> wobble = dust->node->Add<SculptureMove>();
    wobble->movePos = 0.0006f;
    wobble->speed = 0.03f;
    wobble->particleSystem = dust;
    const Shape pen = Limb({0.0025f, 0.004f, 0}, {0.013f, 0.03f, 0}, 0.0016f, 0.0024f, 16) +
                      Cone(0.0002f, 0.0014f, 0.0045f, 0, 16).Turned({0, 0, -22}).Moved({0.0009f, 0.0022f, 0});
    AddPart(dust->node, "Engraver", pen, Metal(STEEL_METAL, 0.2f));

    Ref<ParticleSystem> complete = AddSparkles(root, 0.02f);
    complete->node->name = "complete";
    complete->node->SetLocalPosition({0, 0, LETTER_RADIUS * CANVAS_SCALE});
    return root;
}

Ref<Node> SignatureStepTemplate() {
    Ref<Node> root = Node::Create(SignatureStep::TEMPLATE_KEY);
    root->SetActive(false);
    Ref<SignatureStep> step = root->Add<SignatureStep>();
    step->objectiveWrap = AddNode(root, "ObjectiveWrap", {stage::SHOW_POSITION});
    // Down into the ring, onto the bottom of its bore.
    const Vec3 lookAt = stage::SHOW_POSITION + Vec3(0, -workpieces::RING_INNER_RADIUS + 0.002f, 0);
    const Vec3 forward{std::cos(glm::radians(VIEW_PITCH)), -std::sin(glm::radians(VIEW_PITCH)), 0};
    Ref<VirtualCamera> camera =
        AddWith<VirtualCamera>(root, "Camera", {lookAt - forward * VIEW_DISTANCE, {VIEW_PITCH, 90, 0}});
    camera->fieldOfView = VIEW_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    step->virtualCamera = camera;
    return root;
}

Ref<TextField> AddNameField(Ref<Node> parent) {
    Ref<Panel> box = AddPanel(parent, "Field", Middle({0, 0}, {620, 130}), WHITE, 40);
    box->raycastTarget = true;
    box->borderWidth = 6;
    box->borderColor = LILAC;
    Ref<TextField> field = box->node->Add<TextField>();
    field->label = GameWritten(AddLabel(box->node, "Text", Cover({36, 12}), "", {64, INK}));
    field->label->richText = false;
    field->placeholder =
        AddLabel(box->node, "Placeholder", Cover({36, 12}), "TYPE A NAME", {56, LILAC})->node;
    field->caret = AddPanel(field->label->node, "Caret", At({0, 0.5f}, {0, 0}, {6, 70}), INK, 3)->GetRect();
    field->characterLimit = NAME_LIMIT;
    return field;
}

Ref<Node> AddFontToggles(Ref<Node> parent, float y) {
    Ref<Node> row = AddRect(parent, "FontToggles", Bottom({0, y}, {900, 150}))->node;
    Ref<ToggleGroup> group = row->Add<ToggleGroup>();
    constexpr float GAP = 230;
    for (int i = 0; i < std::ssize(FONTS); ++i) {
        // Cream while off; the lettering's colour shows while it is on.
        Ref<Panel> chip =
            AddPanel(row, fmt::format("Font{}", i), Middle({(i - 1) * GAP, 0}, {200, 140}), CREAM, 40);
        chip->raycastTarget = true;
        chip->borderWidth = 6;
        chip->borderColor = GRAPE;
        Ref<Toggle> toggle = chip->node->Add<Toggle>();
        toggle->checkMark = AddPanel(chip->node, "On", Cover(Vec2(6)), GRAPE, 34)->node;
        Ref<Text> label = GameWritten(AddLabel(chip->node, "Label", Cover({16, 8}), "", {78, WHITE}));
        label->text = FONT_NAMES[i];
        label->font = Assets::Load<Font>(FONTS[i]);
        toggle->SetGroup(group);
        toggle->SetIsOnWithoutNotify(i == 0);
    }
    return row;
}

Ref<Slider> AddEngravingBar(Ref<Node> parent) {
    Ref<Node> bar = AddRect(parent, "Progress", Bottom({0, 660}, {760, 60}))->node;
    Ref<Panel> groove = AddPanel(bar, "Groove", Cover(), INK, 30);
    groove->borderWidth = 6;
    groove->borderColor = WHITE;
    Ref<UiRect> fill = AddPanel(groove->node, "Fill", Cover(Vec2(10)), GOLD, 20)->GetRect();
    Ref<Slider> slider = bar->Add<Slider>();
    slider->fill = fill;
    slider->greysOut = false;
    slider->SetInteractable(false);
    return slider;
}

Ref<Node> AddTapTip(Ref<Node> parent) {
    // Where the name's field was, under the letterings and clear of them, the hand whole on the screen.
    Ref<Node> tip = AddRect(parent, "TapTip", Bottom({0, 200}, {760, 330}))->node;
    Ref<Node> panel = AddPanel(tip, "Panel", Top({0, -70}, {700, 120}), INK.WithAlpha(0.72f), 56)->node;
    GameWritten(AddLabel(panel, "Text", Cover({30, 10}), "", TIP));
    Ref<Image> hand = AddPicture(tip, "Hand", Bottom({60, 100}, {200, 200}), "ui/hand");
    hand->node->Add<Animator>()->controller =
        MakeController(MakeClip("press", 1.2f, Loop::Yes, [](auto& pose, float time) {
            pose.Slide("", {0, -30 * std::abs(std::sin(PI * time / 1.2f))});
        }));
    return tip;
}

Ref<Node> SignatureWindowTemplate() {
    Ref<Node> root = AddRect(nullptr, "UI_SignatureWindow")->node;
    Ref<SignatureWindow> window = root->Add<SignatureWindow>();
    Ref<Node> entry = AddCard(root, "NameEntry", Bottom({0, 140}, {980, 220}))->node;
    window->inputField = AddNameField(entry);
    window->fontToggles = AddFontToggles(root, 440);
    window->doneButton = AddButton(root, "Done", Bottom({0, 660}, BUTTON_SIZE), "DONE");
    window->slider = AddEngravingBar(root);
    window->tapTip = AddTapTip(root);
    window->tapTipText = window->tapTip->GetInChildren<Text>(Search::All);
    for (const char* font : FONTS) {
        window->normalFont.push_back(Assets::Load<Font>(font));
        window->sculptureFont.push_back(Assets::Load<Font>(font));
    }
    return root;
}

const Registration content([] {
    Assets::AddTemplate(SignatureStep::SIGNATURE_GO, SignatureGo);
    Assets::AddTemplate(SignatureStep::TEMPLATE_KEY, SignatureStepTemplate);
    Assets::AddTemplate("UI_SignatureWindow", SignatureWindowTemplate);
});

}  // namespace
}  // namespace bauble
