/*
 * Builds the progress displays: a plain bar, a bar of phases with a marker, a row of points and
 * the strip for the next unlock, which contains a plain bar. The functions lay out the parts and
 * store them in the fields of the progress components, which move or fill them later. Points are
 * the exception: the row starts empty and is given a registered template to make them from.
 */
#include "content/progression/menus/menu_widgets.h"
#include "platform/ui/layout_group.h"
#include "progression/menus/progress_bar.h"
#include "progression/menus/progress_phase_bar.h"
#include "progression/menus/progress_point_bar.h"

namespace bauble {

using namespace kit;

namespace {

constexpr char POINT_TEMPLATE[] = "ProgressPoint";
constexpr float POINT_SIZE = 60;
constexpr float POINT_GAP = 28;

Ref<Panel> AddDot(Ref<Node> parent, std::string name, float size, Color color) {
    Ref<Panel> dot = AddPanel(parent, std::move(name), Middle({}, Vec2(size)), WHITE, size);
    dot->topColor = Lighter(color, 0.3f);
    dot->bottomColor = color;
    dot->borderWidth = 6;
    dot->shadowColor = INK.WithAlpha(0.3f);
    dot->shadowOffset = {0, -4};
    dot->shadowBlur = 8;
    return dot;
}

Ref<Node> PointTemplate() {
    Ref<Node> root = AddRect(nullptr, POINT_TEMPLATE, Middle({}, Vec2(POINT_SIZE)))->node;
    Ref<ProgressPoint> point = root->Add<ProgressPoint>();
    const float pitch = POINT_SIZE + POINT_GAP;
    // Runs from the middle of this point to the middle of the next, 60 + 28 = 88 away. It is added
    // first, so the dots cover its ends.
    point->lineImage = AddPanel(root, "Line", Middle({pitch / 2, 0}, {pitch, 12}), WHITE, 0);
    // Has no field, since it need not be hidden: the other two dots, at 68 and 60, are larger and
    // cover it when they show.
    AddDot(root, "Waiting", 44, Lighter(INK, 0.35f));
    point->processingImage = AddDot(root, "Processing", 68, GOLD);
    AddPicture(point->processingImage->node, "Sparkle", Cover(Vec2(12)), "ui/sparkle");
    point->doneImage = AddDot(root, "Done", POINT_SIZE, GO_GREEN);
    AddPicture(point->doneImage->node, "Check", Cover(Vec2(11)), "ui/check");
    return root;
}

const Registration content([] { Assets::AddTemplate(POINT_TEMPLATE, PointTemplate); });

}  // namespace

Ref<ProgressBar> AddProgressBar(Ref<Node> parent, std::string name, const Place& place, Color color) {
    Ref<Panel> fill = AddFillBar(parent, std::move(name), place, color);
    // Progress is shown by the width of the rect, not by cutting the picture, so the rounded ends
    // stay whole.
    fill->type = Image::Type::Simple;

    // Pinned to the left end of the groove, and a dot when empty.
    Ref<UiRect> rect = fill->GetRect();
    // Size and offset are read before the anchors change, as both are worked out from the anchors.
    // `place` needs a single anchor for the same reason: a stretched bar would have no fixed size
    // to read here.
    const Vec2 full = rect->Size();
    const float inset = rect->OffsetMin().x;
    rect->SetAnchor({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta(Vec2(full.y));
    rect->SetAnchoredPosition({inset, 0});

    Ref<ProgressBar> bar = fill->node->Parent()->Add<ProgressBar>();
    bar->progressImageRectTransform = rect;
    // The least width equals the height, which makes the dot. A fill of 540 by 44, say, would run
    // from 44 to 540.
    bar->_minWidthValue = full.y;
    bar->_maxWidthValue = full.x;
    return bar;
}

Ref<ProgressPhaseBar> AddProgressPhaseBar(Ref<Node> parent, std::string name, const Place& place) {
    constexpr int PHASES = ProgressPhaseBar::MAX_PROGRESS;
    // One colour a phase, so a change to MAX_PROGRESS needs a change here.
    constexpr Color COLORS[PHASES] = {GOLD, GO_GREEN, CORAL};

    Ref<Panel> fill = AddFillBar(parent, std::move(name), place);
    Ref<Node> root = fill->node->Parent();
    // The track stays empty, and holds the phases.
    Ref<Node> track = fill->node;
    for (int i = 0; i < PHASES; ++i) {
        // Equal shares of the track, 4 narrower than their span to leave gaps. The second phase
        // runs from 1/3 to 2/3.
        const Place span{{float(i) / PHASES, 0}, {float(i + 1) / PHASES, 1}, {}, {-4, 0}};
        AddPanel(track, "Phase", span, COLORS[i], 16);
    }

    // Asleep until it has its parts.
    root->SetActive(false);
    Ref<ProgressPhaseBar> bar = root->Add<ProgressPhaseBar>();
    // One more boundary than there are phases, as both ends count: 0, 1/3, 2/3 and 1 for three
    // phases.
    for (int i = 0; i <= PHASES; ++i) {
        bar->phasePoints.push_back(AddRect(track, "Boundary", At({float(i) / PHASES, 0.5f}, {}, {}))->node);
    }
    // Added last, to lie over the phases, and 36 higher than the bar: 96 for a bar of 60.
    Ref<Panel> marker = AddPanel(track, "Marker", At({0, 0.5f}, {}, {32, place.size.y + 36}), WHITE, 16);
    marker->borderWidth = 7;
    marker->borderColor = INK;
    bar->progressBar = marker->node;
    root->SetActive(true);
    return bar;
}

Ref<ProgressPointBar> AddProgressPointBar(Ref<Node> parent, std::string name, const Place& place) {
    Ref<Node> root = AddRect(parent, std::move(name), place)->node;
    Ref<ProgressPointBar> bar = root->Add<ProgressPointBar>();
    bar->pointContainer = AddRect(root, "Points")->node;
    bar->pointContainer->Add<HorizontalLayout>()->spacing = POINT_GAP;
    // Looked up while the bar is being built, so the point's template has to be registered by
    // then.
    bar->progressPointAsset = Assets::LoadTemplate(POINT_TEMPLATE)->Get<ProgressPoint>();
    return bar;
}

NextUnlockWidgets AddNextUnlock(Ref<Node> parent, const Place& place) {
    NextUnlockWidgets widgets;
    Ref<Node> strip = AddRect(parent, "NextUnlock", place)->node;
    widgets.bar = AddProgressBar(strip, "Bar", At({0, 0.5f}, {300, 0}, {560, 64}));

    Ref<Panel> disc = AddPanel(strip, "Disc", At({1, 0.5f}, {-80, 0}, {150, 150}), CREAM, 75);
    disc->borderWidth = 8;
    disc->borderColor = INK;
    widgets.oneIconContainer = AddRect(disc->node, "One")->node;
    widgets.oneIcon = AddPicture(widgets.oneIconContainer, "Icon", Cover({18, 18}), "");
    widgets.twoIconContainer = AddRect(disc->node, "Two")->node;
    // The two icons overlap by 36 units, to fit in the disc: they span -62 to 18 and -18 to 62.
    for (float x : {-22.f, 22.f})
        widgets.twoIcons.push_back(
            AddPicture(widgets.twoIconContainer, "Icon", Middle({x, 0}, {80, 80}), ""));
    widgets.twoIconContainer->SetActive(false);
    AddLabel(strip, "Caption", At({0, 0.5f}, {300, 58}, {520, 56}), "NEXT UNLOCK", {46, WHITE, INK});
    return widgets;
}

}  // namespace bauble
