/*
 * Calls OwnMaterial on enabling, but only for a slot that exists and holds a material; otherwise
 * it does nothing.
 */
#include "platform/paint/material_cloner.h"

#include "platform/render/mesh_renderer.h"

namespace bauble {

void MaterialCloner::OnEnable() {
    const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>();
    if (renderer && index >= 0 && index < std::ssize(renderer->materials) && renderer->materials[index])
        renderer->OwnMaterial(index);
}

}  // namespace bauble
