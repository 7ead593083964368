// Whether a tool on the stage covers the HUD: the day's title, its step points, or a button of the step.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/font.h"
#include "platform/ui/ui_rect.h"
#include "progression/hud/main_window.h"
#include "progression/menus/progress_point.h"

namespace bauble {

// The box of a label of capitals, in pixels: its line's width, and the capitals' height with the outline,
// in the middle of its line.
inline Rect CapitalsBox(const Text& label) {
    const Ref<UiRect> rect = label.GetRect();
    const Rect box = rect->ScreenRect();
    const Vec2 scale = box.Size() / rect->Size();
    const Asset<Font> font = label.font ? static_cast<const Asset<Font>&>(label.font) : Font::Default();
    const Vec2 size(const_cast<Text&>(label).PreferredSize().x,
                    font->CapHeight() * label.fontSize + 2 * label.outlineWidth);
    const Vec2 half = glm::min(size, rect->Size()) * scale / 2.f;
    return {box.Center() - half, box.Center() + half};
}

// Whether a triangle on the screen overlaps a box: no axis of either separates them.
inline bool Overlaps(const std::array<Vec2, 3>& triangle, const Rect& box) {
    const std::array<Vec2, 4> corners{box.min, Vec2(box.max.x, box.min.y), box.max,
                                      Vec2(box.min.x, box.max.y)};
    std::vector<Vec2> axes{{1, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const Vec2 edge = triangle[size_t((i + 1) % 3)] - triangle[size_t(i)];
        axes.emplace_back(-edge.y, edge.x);
    }
    for (Vec2 axis : axes) {
        float lowest = INFINITY, highest = -INFINITY, boxLowest = INFINITY, boxHighest = -INFINITY;
        for (Vec2 point : triangle) {
            lowest = std::min(lowest, glm::dot(point, axis));
            highest = std::max(highest, glm::dot(point, axis));
        }
        for (Vec2 corner : corners) {
            boxLowest = std::min(boxLowest, glm::dot(corner, axis));
            boxHighest = std::max(boxHighest, glm::dot(corner, axis));
        }
        if (highest <= boxLowest || lowest >= boxHighest) return false;
    }
    return true;
}

// The first of the HUD's title, its step points and the shown buttons that a triangle of the tool's renderers
// overlaps, as seen by the main camera, and where; empty when it covers none of them.
inline std::string CoveredByTool(const MainWindow& hud, Ref<Node> tool,
                                 const std::vector<Ref<Node>>& buttons = {}) {
    std::vector<std::pair<std::string, Rect>> boxes{{"the day's title", CapitalsBox(*hud.levelText)}};
    for (Ref<ProgressPoint> point : hud.progressBar->progressPoints) {
        if (point->node->IsShown()) boxes.emplace_back("a step point", UiRect::Of(point->node)->ScreenRect());
    }
    for (Ref<Node> button : buttons) {
        if (button->IsShown()) boxes.emplace_back(button->name, UiRect::Of(button)->ScreenRect());
    }
    const Ref<Camera> camera = Camera::Main();
    const Mat4 toTool = glm::inverse(tool->LocalToWorld());
    for (Ref<MeshRenderer> renderer : tool->GetAllInChildren<MeshRenderer>()) {
        const Mat4 toWorld = renderer->node->LocalToWorld();
        const MeshData& data = renderer->mesh->Data();
        std::vector<Vec3> screen;
        for (Vec3 vertex : data.vertices)
            screen.push_back(camera->WorldToScreenPoint(Vec3(toWorld * Vec4(vertex, 1))));
        for (const std::vector<uint32_t>& indices : data.submeshes) {
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                const std::array<Vec3, 3> corners{screen[indices[i]], screen[indices[i + 1]],
                                                  screen[indices[i + 2]]};
                if (corners[0].z <= 0 || corners[1].z <= 0 || corners[2].z <= 0) continue;
                for (const auto& [name, box] : boxes) {
                    if (!Overlaps({Vec2(corners[0]), Vec2(corners[1]), Vec2(corners[2])}, box)) continue;
                    const Vec3 local = Vec3(toTool * toWorld * Vec4(data.vertices[indices[i]], 1));
                    return fmt::format("{} covers {} near {:.3f}, {:.3f}, {:.3f} of the tool",
                                       renderer->node->name, name, local.x, local.y, local.z);
                }
            }
        }
    }
    return {};
}

}  // namespace bauble
