/*
 * Hangs a camera and a trigger pane under the caller's root, both placed by the header's
 * constants.
 */
#include "content/steps/paint/paint_stage.h"

#include "platform/physics/collider.h"
#include "platform/render/virtual_camera.h"

namespace bauble::paint_stage {

Ref<VirtualCamera> AddPaintCamera(Ref<Node> root) {
    Ref<VirtualCamera> camera = kit::AddWith<VirtualCamera>(root, "Camera", PAINT_VIEW);
    camera->fieldOfView = PAINT_FIELD_OF_VIEW;
    camera->blendSeconds = 0.8f;
    return camera;
}

void AddPaintPane(Ref<Node> root, std::string name) {
    Ref<BoxCollider> pane = kit::AddNode(root, std::move(name), {PANE_CENTRE})->Add<BoxCollider>();
    // Thin along x, the axis of PANE_GAP, so either face lies just 0.001 from PANE_CENTRE.
    pane->size = {0.002f, 0.6f, 0.9f};
    pane->isTrigger = true;
    pane->node->layer = Layer::Spray;
}

}  // namespace bauble::paint_stage
