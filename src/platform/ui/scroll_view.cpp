#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/base/time.h"
#include "platform/ui/canvas.h"

namespace bauble {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float FRICTION = 3;
constexpr float SPRING_RATE = 16;
// How quickly the fling's speed forgets the earlier part of a drag.
constexpr float VELOCITY_RATE = 25;
constexpr float REST_SPEED = 4;
constexpr float REST_DISTANCE = 0.1f;
// Past an end the content follows the finger by this share at first, and never goes beyond MAX_STRETCH.
constexpr float STRETCH_SHARE = 0.5f;
constexpr float MAX_STRETCH = 300;
// Short enough that a fling meets the end at the same place at any frame rate.
constexpr float MAX_STEP = 1.f / 240;

Vec2 Clamped(Vec2 position, const Rect& range) { return glm::clamp(position, range.min, range.max); }

// Where the content goes for a finger that asks for `position`.
Vec2 Stretched(Vec2 position, const Rect& range) {
    const Vec2 inside = Clamped(position, range);
    const Vec2 pull = (position - inside) * STRETCH_SHARE;
    return inside + pull / (1.0f + glm::abs(pull) / MAX_STRETCH);
}

// The reverse, for content that is caught while it springs back.
Vec2 Unstretched(Vec2 position, const Rect& range) {
    constexpr float LEAST_SLACK = 0.01f;
    const Vec2 inside = Clamped(position, range);
    const Vec2 stretch = position - inside;
    return inside + stretch / glm::max(1.0f - glm::abs(stretch) / MAX_STRETCH, LEAST_SLACK) / STRETCH_SHARE;
}

// Glides between the ends; beyond them, a critically damped spring pulls back.
void Coast(float& position, float& speed, float min, float max, float seconds) {
    const float end = std::clamp(position, min, max);
    const float beyond = position - end;
    if (std::abs(speed) < REST_SPEED && std::abs(beyond) < REST_DISTANCE) {
        position = end;
        speed = 0;
    } else if (beyond == 0) {
        const float decay = std::exp(-FRICTION * seconds);
        position += speed * (1 - decay) / FRICTION;
        speed *= decay;
    } else {
        const float decay = std::exp(-SPRING_RATE * seconds);
        const float drift = (speed + SPRING_RATE * beyond) * seconds;
        position = end + (beyond + drift) * decay;
        speed = (speed - SPRING_RATE * drift) * decay;
    }
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = restRange();
    const Vec2 position = content->AnchoredPosition();
    return {InverseLerp(range.max.x, range.min.x, position.x),
            InverseLerp(range.max.y, range.min.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Canvas::RefreshAll();
    const Rect range = restRange();
    StopMovement();
    moveTo(Clamped(range.max - range.Size() * position, range));
}

void ScrollView::Reveal(Ref<UiRect> item) {
    Canvas::RefreshAll();
    // Through local poses, which hold while the window is still scaled to nothing.
    Rect box = item->LocalRect();
    for (Ref<Node> each = item->node; each != viewport()->node; each = each->Parent()) {
        const Vec2 origin = each->LocalPosition(), scale = each->LocalScale();
        box = {origin + box.min * scale, origin + box.max * scale};
    }
    const Rect view = viewport()->LocalRect();
    const Vec2 shift = glm::max(view.min - box.min, glm::min(view.max - box.max, 0.0f));
    StopMovement();
    moveTo(Clamped(content->AnchoredPosition() + shift, restRange()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = viewport()->ScreenToLocal(event.position - event.delta);
    if (!point) return;
    dragging = true;
    grabPoint = *point;
    lastPosition = content->AnchoredPosition();
    grabbedPosition = Unstretched(lastPosition, restRange());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = viewport()->ScreenToLocal(event.position);
    if (dragging && point) moveTo(Stretched(grabbedPosition + *point - grabPoint, restRange()));
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (!dragging) return coast(seconds);

    const Vec2 position = content->AnchoredPosition();
    velocity = Lerp(velocity, (position - lastPosition) / seconds, 1 - std::exp(-VELOCITY_RATE * seconds));
    lastPosition = position;
}

Ref<UiRect> ScrollView::viewport() const { return UiRect::Of(content->node->Parent()); }

Rect ScrollView::restRange() const {
    const Rect view = viewport()->LocalRect();
    const Rect own = content->LocalRect();
    const Vec2 anchor = Vec2(content->node->LocalPosition()) - content->AnchoredPosition();
    const Vec2 spare = view.Size() - own.Size();
    const Vec2 max = view.min - own.min - anchor + glm::max(spare, 0.0f) * content->Pivot();
    return {max + glm::min(spare, 0.0f), max};
}

void ScrollView::moveTo(Vec2 position) {
    const Vec2 now = content->AnchoredPosition();
    content->SetAnchoredPosition({horizontal ? position.x : now.x, vertical ? position.y : now.y});
}

void ScrollView::coast(float seconds) {
    const Rect range = restRange();
    const int steps = static_cast<int>(std::ceil(seconds / MAX_STEP));
    Vec2 position = content->AnchoredPosition();
    for (int axis : {0, 1}) {
        for (int step = 0; scrolls(axis) && step < steps; ++step) {
            Coast(position[axis], velocity[axis], range.min[axis], range.max[axis], seconds / float(steps));
        }
    }
    moveTo(position);
}

}  // namespace bauble
