#pragma once

#include <vector>

#include "platform/render/mesh_renderer.h"

namespace bauble {

// For a developer's overlay: lines along the normals (red), tangents (green) and bitangents (blue) of the
// first vertices of its node's mesh. The game draws none.
class ModelTBNShow : public Component {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    float tbnLen = 0.1f;
    int maxShowNum = 100;
    bool showNormal = true;
    bool showTangent = true;
    bool showBiTangent = true;

    // In the world. A set of vectors with another count than the vertices is logged and left out.
    std::vector<Line> OverlayLines();

    COPIED_FIELDS(Component, tbnLen, maxShowNum, showNormal, showTangent, showBiTangent)

private:
    OptionalRef<MeshRenderer> meshFilter;
    OptionalAsset<Mesh> sharedMesh;
    Mat4 localToWorld{1};
    Mat4 localToWorldInverseTranspose{1};
};

}  // namespace bauble
