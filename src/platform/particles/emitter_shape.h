#pragma once

#include "platform/base/random.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace bauble {

// Where particles are born and which way they set off, in the emitter's own space.
struct EmitterShape {
    // Sphere and Disc send them outwards, Cone and Box along y, and Mesh away from its surface. A disc lies
    // in the xy plane, as a window does.
    enum class Kind { Sphere, Disc, Cone, Box, Mesh };
    enum class Channel { Red, Green, Blue, Alpha };

    // Off, they all leave the origin along y.
    bool enabled = true;
    Kind kind = Kind::Sphere;
    float radius = 0;
    // From a cone's axis to its side.
    float angle = 25;
    Vec3 boxSize;
    Asset<Mesh> mesh;
    // No particle is born where this channel of the texture, at the mesh's uv, is below the threshold.
    Asset<Texture> texture;
    Channel clipChannel = Channel::Alpha;
    float clipThreshold = 0.5f;
};

// Draws birthplaces from a shape, evenly over a mesh's area.
class ShapeSampler {
public:
    // Nothing where the texture clips it, or the mesh has no surface.
    std::optional<Ray> Sample(const EmitterShape& shape, RandomStream& random);

private:
    std::optional<Ray> sampleMesh(const EmitterShape& shape, RandomStream& random);
    void measure(const Asset<Mesh>& mesh);

    Asset<Mesh> measured;
    uint64_t measuredVersion = 0;
    std::vector<glm::uvec3> triangles;
    // Of each triangle together with all before it.
    std::vector<float> areas;
};

}  // namespace bauble
