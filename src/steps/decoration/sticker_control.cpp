/*
 * Turns a drag of the corner into a scale and an angle, applies both to the handle and passes them
 * to PartControl and the events. The scale passed on is absolute, the angle a difference from the
 * last one. Reset() changes the handle alone, so selecting a charm leaves its size and turn as
 * they were.
 */
#include "steps/decoration/sticker_control.h"

#include "platform/ui/canvas.h"
#include "steps/decoration/part_control.h"

namespace bauble {

void StickerControl::Awake() {
    m_rectTransform = UiRect::Of(node);
    m_RemoveButton->onClick.Add(this, [this] { RemoveButtonCallBack.Raise(); });
    m_spinButton->DragEvent.Add(this, &StickerControl::onDrag);
    if (const Ref<Canvas> canvas = Canvas::RootOf(node)) m_renderCamera = canvas->ViewCamera();
}

Vec3 StickerControl::toWorld(Vec2 screenPoint) const {
    // An overlay's world units are the screen's pixels.
    if (!m_renderCamera) return Vec3(screenPoint, 0);
    return m_renderCamera->ScreenToWorldPoint(Vec3(screenPoint, 0));
}

void StickerControl::onDrag(int phase, const PointerEvent& data) {
    if (phase == 2) {
        inDrag = false;
        return;
    }
    if (phase != 1) return;
    inDrag = true;
    const Vec3 p = toWorld(data.position);
    const Vec3 q = node->InverseTransformPoint(p);
    // Measured in the handle's own frame, so its turn doesn't matter: (250, -180) gives 2 * 250 /
    // 400 = 1.25, held within sizeScope.
    SetScale(glm::clamp(2 * std::max(std::abs(q.x), std::abs(q.y)) / m_OriginSize, sizeScope.x, sizeScope.y));
    SetRotate(p);
}

void StickerControl::SetScale(float scale) {
    m_ScaleRatio = scale;
    m_rectTransform->SetSizeDelta(Vec2(m_OriginSize * scale));
    if (PartControl::Instance) PartControl::Instance->PartScale(scale);
    OnDragScale.Raise(scale);
}

void StickerControl::SetRotate(Vec3 pointer) {
    Vec3 d = pointer - node->Position();
    d.z = 0;
    if (glm::length(d) < 1e-4f) return;
    // Rounding may push the dot product just past 1, where acos gives NaN.
    float angle = glm::degrees(std::acos(glm::clamp(glm::dot(glm::normalize(d), OriginDir), -1.f, 1.f)));
    if (glm::dot(glm::cross(d, OriginDir), Vec3(0, 0, -1)) < 0) angle = -angle;
    // Read before the new angle is set. Going from 350 to 10 passes on 340, the same turn as -20.
    const float previous = node->LocalEulerAngles().z;
    m_rotateOffset = std::fmod(angle + 360, 360.f);
    if (PartControl::Instance) PartControl::Instance->PartRotate(previous - m_rotateOffset);
    OnDragRotate.Raise(previous - m_rotateOffset);
    node->SetLocalEulerAngles({0, 0, m_rotateOffset});
}

void StickerControl::Reset(Vec2 scale) {
    node->SetLocalEulerAngles({});
    m_rotateOffset = 0;
    m_rectTransform->SetSizeDelta(m_OriginSize * scale);
}

}  // namespace bauble
