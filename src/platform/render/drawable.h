#pragma once

#include "platform/render/draw_item.h"
#include "platform/scene/component.h"

namespace bauble {

class Camera;

// A component that cameras draw while it is enabled and its node is shown.
class Drawable : public Component {
public:
    // For the items that it submits. A canvas sets both on the drawables among its elements, which places
    // models and particles between them.
    int sortOrder = 0;
    std::optional<Rect> scissor;

    // Whether that camera draws it: by default, when the culling mask has the node's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    // Appends what is to be drawn. It must leave the scene as it is.
    virtual void Submit(const Camera& camera, DrawList& list) = 0;

    COPIED_FIELDS(Component, sortOrder)

protected:
    // Overrides must call these.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bauble
