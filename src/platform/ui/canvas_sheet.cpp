/*
 * Walks a root canvas's tree depth first, so that a node's elements come before its children's,
 * and files them in sheets that are then ranked from bottom to top. What a node inherits is passed
 * by value: its additions reach its descendants but not its siblings.
 */
#include "platform/ui/canvas_sheet.h"

#include "platform/render/camera.h"
#include "platform/scene/roster.h"
#include "platform/ui/canvas_group.h"

namespace bauble {
namespace {

void Collect(Node& node, std::vector<CanvasSheet>& sheets, size_t sheet, UiInheritance inherited) {
    if (!node.IsShown()) return;
    if (Ref<Canvas> canvas = node.Get<Canvas>(); canvas && canvas != sheets[sheet].root) {
        if (!canvas->IsEnabled()) return;
        // Without its own order, a nested canvas goes on filling the sheet it lies in.
        if (canvas->overrideSorting) {
            sheets.push_back({canvas.Get(), sheets[sheet].root});
            // Sheets are referred to by index, since adding one may move the others in memory.
            sheet = sheets.size() - 1;
            // The new sheet escapes the masks above it, but keeps their groups' fading and
            // greying.
            inherited.masks.clear();
        }
    }
    if (Ref<CanvasGroup> group = node.Get<CanvasGroup>(); group && group->IsEnabled()) {
        inherited.alpha *= Clamp01(group->alpha);
        inherited.blocksRaycasts &= group->blocksRaycasts;
        inherited.greyed |= group->greyed;
    }

    const Mask* mask = nullptr;
    node.ForEach<Component>([&](Component& component) {
        // A canvas is itself a Drawable, and would otherwise be listed as a model.
        if (!component.IsEnabled() || dynamic_cast<Canvas*>(&component)) return;
        auto* graphic = dynamic_cast<Graphic*>(&component);
        auto* model = dynamic_cast<Drawable*>(&component);
        if (graphic || model) sheets[sheet].elements.push_back({graphic, model, inherited});
        if (!mask) mask = dynamic_cast<Mask*>(&component);
    });
    // Added after the node's own elements were stored, so a mask clips what is below its node and
    // not the graphics beside it.
    if (mask) inherited.masks.push_back(mask);
    for (Ref<Node> child : node.Children()) Collect(*child, sheets, sheet, inherited);
}

auto Rank(const CanvasSheet& sheet) {
    const Ref<Camera> camera = sheet.root->ViewCamera();
    const float depth = sheet.root->mode == Canvas::Mode::World ? -INFINITY
                        : camera                                ? camera->depth
                                                                : INFINITY;
    // Order only breaks ties of depth: order 100 at camera depth 0 still lies under order 0 at
    // depth 1.
    return std::pair(depth, sheet.canvas->sortingOrder);
}

}  // namespace

std::vector<CanvasSheet> SheetsOf(Canvas& root) {
    std::vector<CanvasSheet> sheets{{&root, &root}};
    Collect(*root.node, sheets, 0, {});
    // Only now may sheets change places, as the walk relied on their indices. A nested canvas of
    // order -1 ends up beneath a root of order 0.
    std::ranges::stable_sort(sheets, {}, Rank);
    return sheets;
}

std::vector<CanvasSheet> AllCanvasSheets() {
    std::vector<CanvasSheet> sheets;
    for (Canvas* canvas : Roster<Canvas>::Members()) {
        if (Canvas::RootOf(canvas->node) == canvas)
            std::ranges::move(SheetsOf(*canvas), std::back_inserter(sheets));
    }
    std::ranges::stable_sort(sheets, {}, Rank);
    return sheets;
}

}  // namespace bauble
