#pragma once

#include "platform/feedback/feedback_player.h"

namespace bauble {

// Shakes a node about wherever it stands while it plays, by moving its local position; whatever else moves
// that node meanwhile keeps its effect. Without a target it plays and moves nothing.
class PositionFeedback : public Feedback {
public:
    // The largest offset along each axis of the target's parent.
    Vec3 amplitude{0.002f, 0.002f, 0.002f};
    // Shakes a second.
    float frequency = 30;
    // 0 shakes until stopped; a longer one dies away over this many seconds and ends.
    float duration = 0;

    OptionalRef<Node> AnimatedTarget() const { return target; }
    // The old target, if it was shaking, goes back to where it stood, and the new one takes up the shake.
    void SetAnimatedTarget(Ref<Node> node);

    // Playing one that plays starts it over.
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override { return playing; }

    COPIED_FIELDS(Feedback, amplitude, frequency, duration, target)

protected:
    void OnDisable() override { Stop(); }

private:
    void Update() override;
    // Takes the offset that the shake has added off the target.
    void settle();

    OptionalRef<Node> target;
    bool playing = false;
    float elapsed = 0;
    Vec3 applied;
};

}  // namespace bauble
