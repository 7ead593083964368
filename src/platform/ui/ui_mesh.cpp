/*
 * Stores a graphic's polygons as runs in one shared vertex list, and cuts convex polygons along a
 * plane.
 */
#include "platform/ui/ui_mesh.h"

#include <algorithm>

namespace bauble {

void UiMesh::AddPolygon(std::span<const UiVertex> corners, const UiBrush& brush) {
    if (corners.size() < 3) return;
    // Recorded before the insert, while the size is still the index of the first new corner.
    polygons.push_back({vertices.size(), corners.size(), brush});
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void UiMesh::AddQuad(const Rect& area, const Rect& uv, Color color, const UiBrush& brush) {
    if (area.Size().x > 0 && area.Size().y > 0) AddPolygon(QuadCorners(area, uv, color), brush);
}

void UiMesh::Clear() {
    vertices.clear();
    polygons.clear();
}

void ClipPolygon(std::vector<UiVertex>& corners, Vec4 plane) {
    const auto side = [&](const UiVertex& vertex) { return glm::dot(plane, Vec4(vertex.position, 1)); };
    if (std::ranges::all_of(corners, [&](const UiVertex& vertex) { return side(vertex) >= 0; })) return;

    std::vector<UiVertex> kept;
    // Keeps the corners on the inner side and adds a point wherever an edge crosses the plane; a
    // polygon wholly outside ends up empty.
    for (size_t i = 0; i < corners.size(); ++i) {
        const UiVertex& from = corners[i];
        const UiVertex& to = corners[(i + 1) % corners.size()];
        if (side(from) >= 0) kept.push_back(from);
        if ((side(from) >= 0) == (side(to) >= 0)) continue;
        // With sides of 3 and -1, t is 3 / 4. One side is negative and the other is not, so the
        // divisor is never zero.
        const float t = side(from) / (side(from) - side(to));
        kept.push_back(
            {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    corners = std::move(kept);
}

std::array<UiVertex, 4> QuadCorners(const Rect& area, const Rect& uv, Color color) {
    return {{{{area.min, 0}, uv.min, color},
             {{area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color},
             {{area.max, 0}, uv.max, color},
             {{area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color}}};
}

}  // namespace bauble
