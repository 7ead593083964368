/*
 * Finds what lies under a screen point by testing each element of the canvas sheets against its
 * own box and then against each mask that it inherits. Hits are gathered in sheet order and
 * reversed at the end, which puts the topmost first.
 */
#include "platform/ui/raycast.h"

#include "platform/render/camera.h"
#include "platform/ui/canvas_sheet.h"

namespace bauble {
namespace {

bool LetsThrough(const Mask& mask, Vec2 screenPoint) {
    const std::optional<Vec2> point = mask.GetRect()->ScreenToLocal(screenPoint);
    if (!point) return false;
    const Rect area = mask.GetRect()->LocalRect();
    const Vec2 half = area.Size() / 2.0f;
    // Capped at half the shorter side, so a large radius gives a pill and the corner circles stay
    // inside the box.
    const float radius = std::min({mask.cornerRadius, half.x, half.y});
    // Distance from the box shrunk by the radius. In a 100 by 40 mask with radius 10, a point (48,
    // 18) from the centre gives (8, 8), about 11.3 long, so the corner cuts it off.
    return glm::length(glm::max(glm::abs(*point - area.Center()) - half + radius, 0.0f)) <= radius;
}

bool Catches(const CanvasSheet::Element& element, Vec2 screenPoint) {
    const Graphic* graphic = element.graphic;
    if (!graphic || !graphic->raycastTarget || !element.inherited.blocksRaycasts) return false;
    const std::optional<Vec2> point = graphic->GetRect()->ScreenToLocal(screenPoint);
    const Rect area = graphic->GetRect()->LocalRect();
    // The margin widens only the graphic's own box; masks still cut at their true edges.
    return point &&
           Rect{area.min - graphic->raycastMargin, area.max + graphic->raycastMargin}.Contains(*point) &&
           std::ranges::all_of(element.inherited.masks,
                               [&](const Mask* mask) { return LetsThrough(*mask, screenPoint); });
}

}  // namespace

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) {
    Canvas::RefreshAll();
    std::vector<Ref<Graphic>> hits;
    for (const CanvasSheet& sheet : AllCanvasSheets()) {
        if (sheet.root->mode == Canvas::Mode::World && !sheet.root->ViewCamera()) continue;
        for (const CanvasSheet::Element& element : sheet.elements) {
            if (Catches(element, screenPoint)) hits.push_back(element.graphic);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

}  // namespace bauble
