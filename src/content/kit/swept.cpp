/*
 * Builds a mesh by placing a section at even angles round z, then shades it in a separate step.
 * SweepAroundZ fixes the vertex order from the layout alone and leaves normals empty, so ShadeHard
 * or ShadeSmooth has to follow where they are needed. Both take the data through a Mesh and put it
 * back. HexRadius and ThreadRadius are plain functions of angle that a section can use for its
 * radii.
 */
#include "content/kit/swept.h"

#include <map>
#include <stdexcept>
#include <tuple>

#include "platform/render/mesh.h"

namespace bauble::kit {

MeshData SweepAroundZ(const SweepLayout& layout,
                      const std::function<Vec2(int station, float angle)>& sectionAt) {
    const int stations = static_cast<int>(layout.stationV.size());
    if (layout.sides % layout.strips != 0 || std::ssize(layout.breakAfter) != stations)
        throw std::invalid_argument("a sweep needs whole strips and a break flag for each station");
    // By default 60 / 2 = 30 steps, so 31 columns of vertices in each strip. With 5 stations, the
    // second strip starts at vertex 155.
    const int columns = layout.sides / layout.strips;
    // A little space between strips keeps a painted edge from bleeding into the next.
    constexpr float MARGIN = 0.01f;

    MeshData mesh;
    for (int strip = 0; strip < layout.strips; ++strip) {
        for (int column = 0; column <= columns; ++column) {
            // Neighbouring strips repeat the angle where they meet, and the very last column is a
            // full turn beyond the first. The section must therefore give the same point for -90
            // and 270, or the seam opens.
            const float angle = layout.firstAngle + 360.f * (strip * columns + column) / layout.sides;
            const float radians = glm::radians(angle);
            for (int station = 0; station < stations; ++station) {
                const Vec2 point = sectionAt(station, angle);
                mesh.vertices.emplace_back(point.x * std::cos(radians), point.x * std::sin(radians), point.y);
                // With two strips, v ends at 0.495 in the first and starts at 0.505 in the second.
                const float v = MARGIN + layout.stationV[station] * (1 - 2 * MARGIN);
                mesh.uv.emplace_back(float(column) / columns, (strip + v) / layout.strips);
            }
        }
    }

    std::vector<uint32_t>& triangles = mesh.submeshes.emplace_back();
    for (int strip = 0; strip < layout.strips; ++strip) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t first = (strip * (columns + 1) + column) * stations;
            // The last station is not joined to the first, so a closed section has to repeat its
            // starting place as its last station.
            for (int station = 0; station + 1 < stations; ++station) {
                if (layout.breakAfter[station]) continue;
                const uint32_t a = first + station, b = a + stations, c = a + 1, d = b + 1;
                triangles.insert(triangles.end(), {a, b, c, b, d, c});
            }
        }
    }
    return mesh;
}

void ShadeHard(MeshData& data) {
    Mesh mesh(std::move(data));
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    data = mesh.Data();
}

void ShadeSmooth(MeshData& data) {
    Mesh mesh(std::move(data));
    mesh.RecalculateNormals();
    MeshData& edited = mesh.Edit();
    // Places a hundredth of a millimetre apart count as one.
    const auto key = [](Vec3 point) {
        const glm::ivec3 cell = glm::round(point * 1e5f);
        return std::tuple(cell.x, cell.y, cell.z);
    };
    std::map<std::tuple<int, int, int>, Vec3> sums;
    // All sums must be complete before any normal is replaced, hence two passes.
    for (size_t i = 0; i < edited.vertices.size(); ++i) sums[key(edited.vertices[i])] += edited.normals[i];
    for (size_t i = 0; i < edited.vertices.size(); ++i) {
        const Vec3 sum = sums[key(edited.vertices[i])];
        // Normals that cancel out leave no direction to normalize, so such a vertex keeps its own.
        if (glm::length(sum) > 0) edited.normals[i] = glm::normalize(sum);
    }
    mesh.RecalculateTangents();
    data = mesh.Data();
}

float HexRadius(float apothem, float rounding, float angle) {
    // Fold the angle onto the flat that faces 30 degrees, measured from its middle.
    float fromFlat = std::fmod(angle - 30, 60.f);
    if (fromFlat < -30) fromFlat += 60;
    if (fromFlat > 30) fromFlat -= 60;
    const float radians = glm::radians(std::abs(fromFlat));
    // The hexagon within, which the rounding grows back to its size.
    const float inner = apothem - rounding;
    const float halfFlat = inner * std::tan(glm::radians(30.f));
    const float onFlat = apothem / std::cos(radians);
    // Still on the straight part of the flat.
    if (onFlat * std::sin(radians) <= halfFlat) return onFlat;
    // Where the ray leaves the circle of the rounding round the inner corner.
    const float b = inner * std::cos(radians) + halfFlat * std::sin(radians);
    // Solves t² - 2bt + c = 0 for the farther crossing. Apothem 10 and rounding 2 at angle 0 give
    // b = 9.24, c = 81.33 and a radius of 11.24, where a sharp corner would be at 11.55. The max
    // guards against a root just below zero.
    const float c = inner * inner + halfFlat * halfFlat - rounding * rounding;
    return b + std::sqrt(std::max(b * b - c, 0.f));
}

float ThreadRadius(float crest, float depth, float pitch, float angle, float z) {
    // Whole turns are crests and half turns roots. With pitch 2 at angle 0, z = 0 and 2 are crests
    // and z = 1 a root; at 180 degrees the crest has climbed to z = 1.
    const float turn = z / pitch - angle / 360;
    return crest + depth * 0.5f * (1 - std::cos(glm::two_pi<float>() * turn));
}

}  // namespace bauble::kit
