/*
 * Lets the base class lay the text out flat, then bends only the vertices that this call appended,
 * since the mesh may already hold others.
 */
#include "platform/ui/curved_text.h"

#include "platform/ui/ui_mesh.h"

namespace bauble {

Vec3 CurvedText::Bend(Vec3 flat) const {
    if (radius == 0) return flat;
    const Vec2 middle = GetRect()->LocalRect().Center();
    // The distance from the middle becomes arc length: at radius 100, a point 157 to the right
    // turns by about 1.57 and lands some 100 to the right and 100 towards -z.
    const float angle = (flat.x - middle.x) / radius;
    return {middle.x + radius * std::sin(angle), flat.y, flat.z - radius * (1 - std::cos(angle))};
}

void CurvedText::FillMesh(UiMesh& mesh) {
    const size_t first = mesh.vertices.size();
    Text::FillMesh(mesh);
    for (size_t i = first; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].position = Bend(mesh.vertices[i].position);
}

}  // namespace bauble
