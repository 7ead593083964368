/*
 * Draws a rounded rectangle as a shadow quad, if any, and then a face over it, with the shape's
 * measures carried in the brush. In place of texture coordinates, the uvs hold the offset from the
 * shape's middle in canvas units.
 */
#include "platform/ui/panel.h"

#include "platform/ui/ui_mesh.h"

namespace bauble {
namespace {

// Room around a shape for its smoothed edge.
constexpr float EDGE_ROOM = 2;

Rect Around(Vec2 middle, Vec2 half) { return {middle - half, middle + half}; }

}  // namespace

void Panel::FillMesh(UiMesh& mesh) {
    if (sprite) return Image::FillMesh(mesh);
    const Rect area = GetRect()->LocalRect();
    const Vec2 half = area.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0) return;

    if (shadowColor.a > 0) {
        const Vec2 reach = half + shadowBlur + EDGE_ROOM;
        // Added directly and not through AddFilled, so a partial fill leaves the shadow whole.
        mesh.AddQuad(Around(area.Center() + shadowOffset, reach), Around({}, reach),
                     shadowColor.WithAlpha(shadowColor.a * color.a),
                     {.blur = shadowBlur, .halfSize = half, .cornerRadius = cornerRadius});
    }

    // A fill may add any number of vertices, so the face is known by where it starts.
    const size_t firstOfFace = mesh.vertices.size();
    const Vec2 reach = half + EDGE_ROOM;
    const float lip = std::clamp(lipHeight, 0.0f, half.y);
    AddFilled(mesh, Around(area.Center(), reach), Around({}, reach),
              {.halfSize = half,
               .cornerRadius = cornerRadius,
               .borderWidth = borderWidth,
               .lipHeight = lip,
               .borderColor = borderColor * color,
               .lipColor = lipColor * color});
    for (UiVertex& vertex : std::span(mesh.vertices).subspan(firstOfFace)) {
        // Shading goes by height in the whole rectangle, so a partly filled panel keeps the
        // colours it has when full.
        vertex.color =
            color * Lerp(bottomColor, topColor, InverseLerp(area.min.y, area.max.y, vertex.position.y));
    }
}

}  // namespace bauble
