/*
 * Builds triangle shapes by value: the const methods return a changed copy, and operator+= joins
 * shapes by shifting indices. Transformed keeps normals and winding in step with a matrix, while
 * Deformed can only move points and so has Smoothed work out the normals again. Smoothed relies on
 * Weld to find the corners that meet at one place though their vertices differ. ToMeshData ends
 * the path by packing shapes into one mesh, a submesh for each.
 */
#include "content/kit/shape.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace bauble::kit {
namespace {

// For each vertex, the first that lies at the same place.
std::vector<uint32_t> Weld(const Shape& shape) {
    // The diagonal spans 131072 cells, so each coordinate fits into the 20 bits it gets in the key
    // below. The lower limit keeps a shape without size from dividing by 0.
    constexpr float CELLS = 1 << 17;
    const Bounds extent = shape.Extent();
    const float scale = CELLS / std::max(glm::length(extent.Size()), 1e-9f);
    std::unordered_map<uint64_t, uint32_t> firstAt(shape.vertices.size());
    std::vector<uint32_t> places;
    for (const Shape::Vertex& vertex : shape.vertices) {
        // The odd offset keeps round coordinates away from the cells' walls.
        const glm::u64vec3 cell((vertex.position - extent.min) * scale + 0.37f);
        const auto index = static_cast<uint32_t>(places.size());
        places.push_back(firstAt.try_emplace(cell.x << 40 | cell.y << 20 | cell.z, index).first->second);
    }
    return places;
}

}  // namespace

Shape Shape::Transformed(const Mat4& matrix) const {
    const glm::mat3 m(matrix);
    // The cofactors turn normals rightly even where a scale is zero.
    const glm::mat3 forNormals(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    Shape shape = *this;
    for (Vertex& vertex : shape.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(forNormals * vertex.normal);
    }
    // A mirror reverses the winding, and the cofactors leave the normals pointing inwards;
    // InsideOut turns both. With x scaled by -1, the normal (1,0,0) stays as it is above and
    // becomes (-1,0,0) here.
    return glm::determinant(m) < 0 ? shape.InsideOut() : shape;
}

Shape Shape::Deformed(const std::function<Vec3(Vec3)>& move) const {
    Shape shape = *this;
    for (Vertex& vertex : shape.vertices) vertex.position = move(vertex.position);
    return shape.Smoothed();
}

Shape Shape::InsideOut() const {
    Shape shape = *this;
    for (Vertex& vertex : shape.vertices) vertex.normal = -vertex.normal;
    // Reversing the whole list also reverses the order of the triangles, but since it holds whole
    // threes each keeps its corners: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
    std::ranges::reverse(shape.triangles);
    return shape;
}

Shape Shape::Doubled(int axis) const {
    Vec3 mirror = ONE;
    mirror[axis] = -1;
    // The halves keep separate vertices where they meet at the mirror plane.
    return *this + Scaled(mirror);
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape row;
    for (int i = 0; i < count; ++i) row += Moved(step * float(i));
    return row;
}

Shape Shape::RepeatedAround(int count, Vec3 axis) const {
    Shape wheel;
    for (int i = 0; i < count; ++i)
        wheel += Transformed(Compose({}, AngleAxis(360.f * i / count, axis), ONE));
    return wheel;
}

Shape Shape::Tinted(Color color) const {
    return Tinted([color](Vec3) { return color; });
}

Shape Shape::Tinted(const std::function<Color(Vec3)>& colorAt) const {
    Shape shape = *this;
    for (Vertex& vertex : shape.vertices) vertex.color = colorAt(vertex.position);
    return shape;
}

Shape Shape::Mapped(const std::function<Vec2(Vec3)>& uvAt) const {
    Shape shape = *this;
    for (Vertex& vertex : shape.vertices) vertex.uv = uvAt(vertex.position);
    return shape;
}

// Gathers the face normals that meet at each place, then gives each triangle corner the weighted
// mean of those within the crease angle of its own face. A vertex is split where its faces need
// different normals, and vertices that no kept triangle uses are dropped.
Shape Shape::Smoothed(float creaseAngle) const {
    struct Corner {
        Vec3 normal;
        float weight;
    };
    const std::vector<uint32_t> places = Weld(*this);
    std::vector<std::vector<Corner>> cornersAt(vertices.size());
    std::vector<std::pair<uint32_t, Vec3>> kept;

    for (size_t i = 0; i < triangles.size(); i += 3) {
        const auto at = [&](size_t k) { return vertices[triangles[i + k % 3]].position; };
        const auto place = [&](size_t k) { return places[triangles[i + k]]; };
        const Vec3 area = glm::cross(at(1) - at(0), at(2) - at(0));
        const Vec3 normal = Normalized(area);
        // Collapsed triangles have no usable normal and would spoil the means, so they are left
        // out of the result too.
        if (place(0) == place(1) || place(1) == place(2) || place(0) == place(2) || normal == Vec3(0))
            continue;
        for (size_t k = 0; k < 3; ++k) {
            // Weighing by area keeps a large face flat up to its bevel.
            cornersAt[place(k)].push_back(
                {normal, glm::length(area) * Angle(at(k + 1) - at(k), at(k + 2) - at(k))});
            kept.emplace_back(triangles[i + k], normal);
        }
    }

    const float minCosine = std::cos(Radians(creaseAngle));
    Shape shape;
    std::vector<std::vector<uint32_t>> madeFrom(vertices.size());
    for (const auto& [index, faceNormal] : kept) {
        Vec3 sum;
        float weights = 0;
        for (const Corner& corner : cornersAt[places[index]]) {
            // Compared with this face, not from neighbour to neighbour, so that a chain of small
            // bends cannot smooth round a sharp edge.
            if (glm::dot(corner.normal, faceNormal) < minCosine) continue;
            sum += corner.normal * corner.weight;
            weights += corner.weight;
        }
        // At a crease angle of 0, rounding can shut out even the face itself; its own normal then
        // stands.
        const Vec3 normal = weights > 0 ? Normalized(sum / weights) : faceNormal;

        std::vector<uint32_t>& made = madeFrom[index];
        auto same = std::ranges::find_if(
            made, [&](uint32_t i) { return glm::dot(shape.vertices[i].normal, normal) > 0.9999f; });
        // Corners share a vertex only if they had the same one before, so seams in uv or colour
        // stay. A cube of 8 shared vertices with a crease angle of 40 degrees comes out with 24,
        // three for each corner.
        if (same == made.end()) {
            same = made.insert(same, static_cast<uint32_t>(shape.vertices.size()));
            shape.vertices.emplace_back(vertices[index]).normal = normal;
        }
        shape.triangles.push_back(*same);
    }
    return shape;
}

// Halves edges until none is longer than the limit, which must be above 0 for the splitting to
// end. An edge of 4 with a limit of 1 ends up in four pieces.
Shape Shape::Refined(float longestEdge) const {
    Shape shape;
    shape.vertices = vertices;
    // Keyed by the two ends, so that the triangles on either side of an edge share its middle.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> middles;
    const auto length = [&](uint32_t a, uint32_t b) {
        return glm::distance(shape.vertices[a].position, shape.vertices[b].position);
    };
    const auto middle = [&](uint32_t a, uint32_t b) {
        // The index is the place that the new vertex is about to take, so it must be appended
        // before another middle is asked for.
        const auto [it, isNew] =
            middles.try_emplace(std::minmax(a, b), static_cast<uint32_t>(shape.vertices.size()));
        if (isNew) {
            const Vertex &from = shape.vertices[a], &to = shape.vertices[b];
            shape.vertices.push_back({(from.position + to.position) / 2.f,
                                      Normalized(from.normal + to.normal), (from.uv + to.uv) / 2.f,
                                      (from.color + to.color) * 0.5f});
        }
        return it->second;
    };
    // The longest edge first, which keeps the pieces from growing thin.
    const std::function<void(uint32_t, uint32_t, uint32_t)> split = [&](uint32_t a, uint32_t b, uint32_t c) {
        const float ab = length(a, b), bc = length(b, c), ca = length(c, a);
        if (std::max({ab, bc, ca}) <= longestEdge) {
            shape.triangles.insert(shape.triangles.end(), {a, b, c});
        } else if (ab >= bc && ab >= ca) {
            const uint32_t m = middle(a, b);
            split(a, m, c);
            split(m, b, c);
        } else if (bc >= ca) {
            // Turning the corners round brings the longest edge to the front without changing the
            // winding.
            split(b, c, a);
        } else {
            split(c, a, b);
        }
    };
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        split(triangles[i], triangles[i + 1], triangles[i + 2]);
    return shape;
}

Shape& Shape::operator+=(const Shape& other) {
    // Taken before the insert, since the added indices count from the old end. `other` must be a
    // different shape, as its lists are read while these grow.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (uint32_t index : other.triangles) triangles.push_back(first + index);
    return *this;
}

Bounds Shape::Extent() const {
    if (vertices.empty()) return {};
    // Starting from a vertex rather than from an empty box keeps the origin out of the bounds
    // unless the shape reaches it.
    Bounds extent{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) extent.Encapsulate(vertex.position);
    return extent;
}

Asset<Mesh> Shape::ToMesh() const { return MakeAsset<Mesh>(ToMeshData({*this})); }

MeshData ToMeshData(const std::vector<Shape>& slots) {
    MeshData data;
    for (const Shape& shape : slots) {
        const auto first = static_cast<uint32_t>(data.vertices.size());
        for (const Shape::Vertex& vertex : shape.vertices) {
            data.vertices.push_back(vertex.position);
            data.normals.push_back(vertex.normal);
            data.uv.push_back(vertex.uv);
            data.colors.push_back(vertex.color);
        }
        // Indices count through the joint vertex list. A shape without triangles still gets its
        // submesh, so that the slots keep their numbers.
        for (uint32_t& index : data.submeshes.emplace_back(shape.triangles)) index += first;
    }
    return data;
}

}  // namespace bauble::kit
