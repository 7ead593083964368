// Puts shapes into the scene.
#pragma once

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "content/kit/shapes.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets.h"

namespace bauble::kit {

// In the parent's space.
struct Pose {
    Vec3 position;
    Vec3 angles;
    Vec3 scale = ONE;
};

// A node that only holds others or marks a place.
Ref<Node> AddNode(Ref<Node> parent, std::string name, const Pose& pose = {});
// A node that shows a shape.
Ref<MeshRenderer> AddPart(Ref<Node> parent, std::string name, const Shape& shape, Asset<Material> material,
                          const Pose& pose = {});
// A copy of the template with this key, under the template's own name.
Ref<Node> AddCopy(Ref<Node> parent, std::string_view key, const Pose& pose = {});

// A new node with this component.
template <class T>
Ref<T> AddWith(Ref<Node> parent, std::string name, const Pose& pose = {}) {
    return AddNode(parent, std::move(name), pose)->Add<T>();
}

}  // namespace bauble::kit
