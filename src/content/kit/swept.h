// Meshes carried once round z from a closed section: nuts, and the rings that are ground from them. Two of
// them made with one layout match vertex for vertex, so that one can be blended into the other.
#pragma once

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace bauble::kit {

struct SweepLayout {
    // Steps round the axis. Each strip has sides / strips of them.
    int sides = 60;
    // Degrees from +x towards +y where the first strip begins.
    float firstAngle = -90;
    // The surface is unwrapped in this many strips round the axis, stacked in v, so that no two places share
    // a texel. Each strip has a column of its own at both ends: put the seams where the surface is flat.
    int strips = 2;
    // For each station of the section, its place across a strip, rising from 0 to 1.
    std::vector<float> stationV;
    // For each station, whether no faces join it to the next: the two then share a place, and a crease.
    std::vector<bool> breakAfter;
};

// Vertex (strip s, column c, station k) has the index (s * (sides / strips + 1) + c) * stations + k. The
// section gives (radius, z) of a station at an angle in degrees; it runs up the outside towards +z, in across
// the +z end, down the inside and out across the -z end. One submesh; no normals or tangents.
MeshData SweepAroundZ(const SweepLayout& layout,
                      const std::function<Vec2(int station, float angle)>& sectionAt);

// Normals from the faces, hard where vertices are doubled, as the game recomputes them; and tangents.
void ShadeHard(MeshData& mesh);
// The same, but smooth across doubled vertices that share a place.
void ShadeSmooth(MeshData& mesh);

// The distance from the centre to the edge of a hexagon whose corners lie on +x and every 60 degrees, its
// flats `apothem` from the centre and its corners rounded by `rounding`, at an angle in degrees.
float HexRadius(float apothem, float rounding, float angle);

// The radius of a nut's bore at an angle in degrees and a height: crests of `crest` and roots `depth` further
// out, one turn to every `pitch` of height, right-handed.
float ThreadRadius(float crest, float depth, float pitch, float angle, float z);

}  // namespace bauble::kit
