#pragma once

#include "platform/base/event.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"
#include "shell/effects/com_ui_drag_operation_control.h"

namespace bauble {

// The handle drawn round the selected charm: a button that removes it, and a corner that sizes and turns it
// as it is dragged about the handle's middle.
class StickerControl : public Component {
public:
    Ref<Button> m_RemoveButton;
    Ref<ComUiDragOperationControl> m_spinButton;
    float m_ratio = 0.03f;
    float m_originDis = 0;
    // The handle's side at scale 1.
    float m_OriginSize = 400;
    float m_ScaleRatio = 1;
    // Degrees.
    float m_rotateOffset = 0;
    // Towards the drag corner from the middle.
    Vec3 OriginDir = glm::normalize(Vec3(1, -1, 0));
    Vec3 RotateDir{1, 0, 0};
    // The smallest and the largest scale.
    Vec2 sizeScope{0.6f, 2.2f};

    COPIED_FIELDS(Component, m_RemoveButton, m_spinButton, m_ratio, m_originDis, m_OriginSize, m_ScaleRatio,
                  OriginDir, RotateDir, sizeScope)

    Event<> RemoveButtonCallBack;
    // Raised with the new scale, and with the degrees to turn the charm by.
    Event<float> OnDragScale;
    Event<float> OnDragRotate;

    bool InDrag() const { return inDrag; }
    void SetScale(float scale);
    void SetRotate(Vec3 pointer);
    // Shows the handle unturned at the size that suits this scale.
    void Reset(Vec2 scale);

protected:
    void Awake() override;

private:
    void onDrag(int phase, const PointerEvent& data);
    // A screen point in the world of the handle's canvas.
    Vec3 toWorld(Vec2 screenPoint) const;

    Ref<UiRect> m_rectTransform;
    OptionalRef<Camera> m_renderCamera;
    bool inDrag = false;
};

}  // namespace bauble
