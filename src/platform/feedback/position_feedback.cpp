/*
 * Shakes the target by adding a sine offset to its local position. Each Update replaces the offset
 * it added last, held in `applied`, with a new one. Play, Stop and a change of target first go
 * through settle, which takes that offset off again.
 */
#include "platform/feedback/position_feedback.h"

#include <cmath>

#include "platform/base/time.h"

namespace bauble {
namespace {

// Each axis shakes at its own pace, so that the target does not just run to and fro along one line.
constexpr Vec3 AXIS_PACE{1, 1.37f, 0.71f};
constexpr Vec3 AXIS_PHASE{0, 1.1f, 2.3f};

}  // namespace

void PositionFeedback::SetAnimatedTarget(Ref<Node> node) {
    // This must come before the change of target, or the old node would keep the offset and the
    // new one would lose it.
    settle();
    target = node;
}

void PositionFeedback::Play() {
    settle();
    playing = true;
    elapsed = 0;
}

void PositionFeedback::Stop() {
    settle();
    playing = false;
}

void PositionFeedback::Update() {
    if (!playing) return;
    elapsed += Time::Delta();
    if (duration > 0 && elapsed >= duration) {
        Stop();
        return;
    }
    if (!target) return;
    // With a duration of 2, the shake is down to 0.75 of its strength after 0.5 seconds.
    const float fade = duration > 0 ? 1 - elapsed / duration : 1;
    const float turns = 2 * PI * frequency * elapsed;
    const Vec3 wave(std::sin(turns * AXIS_PACE.x + AXIS_PHASE.x),
                    std::sin(turns * AXIS_PACE.y + AXIS_PHASE.y),
                    std::sin(turns * AXIS_PACE.z + AXIS_PHASE.z));
    const Vec3 offset = amplitude * wave * fade;
    // Only the difference is added: going from an offset of 0.001 to 0.002 moves the node by
    // 0.001.
    target->SetLocalPosition(target->LocalPosition() + offset - applied);
    applied = offset;
}

void PositionFeedback::settle() {
    if (target && applied != Vec3()) target->SetLocalPosition(target->LocalPosition() - applied);
    applied = {};
}

}  // namespace bauble
