/*
 * Draws a random birthplace and direction for one particle. Simple shapes are worked out on the
 * spot, while a mesh goes through sampleMesh, which picks from a table of triangles and running
 * areas. The table holds one mesh at a time, and measure rebuilds it when the mesh or its version
 * changes, so a sampler shared by two meshes in turn would measure at each switch.
 */
#include "platform/particles/emitter_shape.h"

#include <algorithm>

namespace bauble {
namespace {

// Its length is twice the triangle's area; the factor does no harm, as areas are only weighed
// against each other.
Vec3 AreaNormal(const MeshData& data, glm::uvec3 corners) {
    const Vec3 first = data.vertices[corners.x];
    return glm::cross(data.vertices[corners.y] - first, data.vertices[corners.z] - first);
}

}  // namespace

std::optional<Ray> ShapeSampler::Sample(const EmitterShape& shape, RandomStream& random) {
    if (!shape.enabled) return Ray{{}, UP};
    switch (shape.kind) {
        case EmitterShape::Kind::Sphere: {
            const Vec3 point = random.InsideUnitSphere();
            // The direction comes from the unscaled point, so a radius of 0 still sends particles
            // all ways.
            return Ray{point * shape.radius, Normalized(point)};
        }
        case EmitterShape::Kind::Disc: {
            const Vec3 point(random.InsideUnitCircle(), 0);
            return Ray{point * shape.radius, Normalized(point)};
        }
        case EmitterShape::Kind::Cone: {
            const Vec2 point = random.InsideUnitCircle();
            const Vec3 out(point.x, 0, point.y);
            // The tilt grows from the axis outwards: with an angle of 25 degrees, a particle born
            // halfway to the rim leans 12.5.
            const float tilt = Radians(shape.angle) * glm::length(point);
            return Ray{out * shape.radius, UP * std::cos(tilt) + Normalized(out) * std::sin(tilt)};
        }
        case EmitterShape::Kind::Box:
            return Ray{(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * shape.boxSize, UP};
        case EmitterShape::Kind::Mesh: break;
    }
    return sampleMesh(shape, random);
}

std::optional<Ray> ShapeSampler::sampleMesh(const EmitterShape& shape, RandomStream& random) {
    if (!shape.mesh) return std::nullopt;
    if (shape.mesh != measured || shape.mesh->Version() != measuredVersion) measure(shape.mesh);
    if (areas.empty()) return std::nullopt;

    // The first running total that reaches the draw wins. With totals 1, 4 and 6, a draw of 3
    // picks the second triangle, which holds half the area. Searching up to the last entry, not
    // past it, keeps the result a valid index.
    const auto chosen = std::lower_bound(areas.begin(), areas.end() - 1, random.Value() * areas.back());
    const glm::uvec3 corners = triangles[chosen - areas.begin()];
    Vec2 along{random.Value(), random.Value()};
    // Folds the far half of the square back onto the triangle, which keeps the spread even: (0.9,
    // 0.3) becomes (0.1, 0.7). Unfolded, the first corner would weigh -0.2.
    if (along.x + along.y > 1) along = 1.f - along;
    const auto at = [&](const auto& stream) {
        return stream[corners.x] * (1 - along.x - along.y) + stream[corners.y] * along.x +
               stream[corners.z] * along.y;
    };

    const MeshData& data = shape.mesh->Data();
    if (shape.texture && !data.uv.empty()) {
        const Vec4 texel = shape.texture->GetPixelBilinear(at(data.uv)).ToVec4();
        // A clipped place is not drawn again, so this call yields no particle.
        if (texel[static_cast<int>(shape.clipChannel)] < shape.clipThreshold) return std::nullopt;
    }
    return Ray{at(data.vertices), glm::normalize(AreaNormal(data, corners))};
}

void ShapeSampler::measure(const Asset<Mesh>& mesh) {
    measured = mesh;
    measuredVersion = mesh->Version();
    triangles.clear();
    areas.clear();
    float total = 0;
    for (const std::vector<uint32_t>& indices : mesh->Data().submeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::uvec3 corners(indices[i], indices[i + 1], indices[i + 2]);
            const float area = glm::length(AreaNormal(mesh->Data(), corners));
            // Drops flat triangles, which have no normal to set off along, and areas that are not
            // a number, which would spoil every total after them.
            if (!(area > 0)) continue;
            triangles.push_back(corners);
            areas.push_back(total += area);
        }
    }
}

}  // namespace bauble
