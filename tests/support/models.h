#pragma once

#include <utility>

#include "content/kit/shapes.h"
#include "platform/render/mesh_renderer.h"

namespace bauble {

// A shape drawn in one material, as a model of its own at the root of the scene.
inline Ref<MeshRenderer> AddModel(const kit::Shape& shape, Asset<Material> material, Vec3 position = {},
                                  Vec3 angles = {}, Vec3 scale = ONE) {
    Ref<MeshRenderer> model = Node::Create("Model")->Add<MeshRenderer>();
    model->mesh = shape.ToMesh();
    model->materials = {std::move(material)};
    model->node->SetPosition(position);
    model->node->SetEulerAngles(angles);
    model->node->SetLocalScale(scale);
    return model;
}

}  // namespace bauble
