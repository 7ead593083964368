#pragma once

#include <functional>

#include "platform/base/asset.h"
#include "platform/base/color.h"
#include "platform/render/mesh.h"

namespace bauble::kit {

// Geometry as a value, for modelling by expression. Every operation gives a new shape:
//
//     Shape mallet = Cylinder(0.006f, 0.12f).Tinted(WOOD) + RoundedBox(head, 0.004f).Moved({0, 0.06f, 0});
class Shape {
public:
    // Faces that meet at more than this keep their edge.
    static constexpr float CREASE_ANGLE = 40;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color;
    };

    std::vector<Vertex> vertices;
    // Three indices each. A triangle faces along cross(b - a, c - a).
    std::vector<uint32_t> triangles;

    Shape Moved(Vec3 offset) const { return Transformed(Compose(offset, {}, ONE)); }
    Shape Turned(Vec3 angles) const { return Transformed(Compose({}, Euler(angles), ONE)); }
    // A negative factor mirrors.
    Shape Scaled(Vec3 factors) const { return Transformed(Compose({}, {}, factors)); }
    Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
    Shape Transformed(const Mat4& matrix) const;
    // Moves every vertex, then shades anew.
    Shape Deformed(const std::function<Vec3(Vec3)>& move) const;
    Shape InsideOut() const;

    // With its mirror image along an axis: 0 is x, 1 is y, 2 is z.
    Shape Doubled(int axis) const;
    // `count` of it in a row, or evenly round an axis through the origin.
    Shape Repeated(int count, Vec3 step) const;
    Shape RepeatedAround(int count, Vec3 axis = UP) const;

    // Vertex colours multiply the material's, so a shape of many colours is still one draw call.
    Shape Tinted(Color color) const;
    Shape Tinted(const std::function<Color(Vec3)>& colorAt) const;
    Shape Mapped(const std::function<Vec2(Vec3)>& uvAt) const;

    // New normals. This may split vertices, and drops triangles without area.
    Shape Smoothed(float creaseAngle = CREASE_ANGLE) const;
    Shape Faceted() const { return Smoothed(0.5f); }
    // Splits every edge longer than `longestEdge` at its middle until none is, so that what is shaded or
    // moved vertex by vertex follows the surface closely. Edges that lie at one place split alike, so no
    // crack opens.
    Shape Refined(float longestEdge) const;

    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape shape, const Shape& other) { return std::move(shape += other); }

    Bounds Extent() const;
    Asset<Mesh> ToMesh() const;
};

// One mesh with a material slot for each shape.
MeshData ToMeshData(const std::vector<Shape>& slots);

}  // namespace bauble::kit
