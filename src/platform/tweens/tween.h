#pragma once

#include <functional>

#include "platform/routines/routine.h"
#include "platform/scene/node.h"
#include "platform/tweens/ease.h"

namespace bauble {

// A handle to a change over time. A tween belongs to a node: it goes on while that is inactive and ends with
// it, so its callbacks may use `this` of any component on that node, and must hold anything else by a Ref. It
// first updates in the next tween phase of the loop. Calls on a tween that has ended do nothing.
//
//     co_await Tween::Scale(node, ONE, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f);
class Tween {
public:
    // Whether cancelling runs the completion callback.
    enum class Completion { Skip, Run };

    Tween() = default;

    static Tween Value(Ref<Node> node, float from, float to, float seconds,
                       std::function<void(float)> onUpdate);
    // These start from wherever the node is when their delay is over.
    static Tween Move(Ref<Node> node, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(Ref<Node> node, Vec3 localPosition, float seconds);
    // One coordinate only: 0 is x, 1 is y, 2 is z.
    static Tween MoveLocalAxis(Ref<Node> node, int axis, float to, float seconds);
    static Tween Scale(Ref<Node> node, Vec3 localScale, float seconds);
    // Each angle takes the shorter way.
    static Tween Rotate(Ref<Node> node, Vec3 worldAngles, float seconds);
    static Tween RotateLocal(Ref<Node> node, Vec3 localAngles, float seconds);
    // The local position, rotation and scale at the call go to zero, none and one: a glide into the parent.
    static Tween ToParentPose(Ref<Node> node, float seconds);

    static Tween DelayedCall(Ref<Node> node, float seconds, std::function<void()> call);
    // Bound to no node, it outlives scenes: check handles before using them.
    static Tween DelayedCall(float seconds, std::function<void()> call);

    static void CancelAll(Ref<Node> node, Completion completion = Completion::Skip);
    static bool IsTweening(Ref<Node> node);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween UseUnscaledTime() const;
    Tween OnComplete(std::function<void()> call) const;
    // Loop starts over at each end and PingPong turns round; `passes` counts each way, and 0 is without end.
    Tween Loop(int passes = 0) const;
    Tween PingPong(int passes = 0) const;
    // Called at the end of every pass, after the tween has turned round or started over.
    Tween OnPassEnd(std::function<void()> call) const;

    // A held tween stands still and makes no updates.
    Tween Hold() const;
    Tween Release() const;
    // A multiple of the normal speed; a negative one runs backwards, and a pass then ends at the start.
    Tween SetDirection(float direction) const;
    float Direction() const;
    // Moves the tween on now, held or not.
    void Advance(float seconds) const;
    void Cancel(Completion completion = Completion::Skip) const;
    bool IsRunning() const;

    // Waits, as for a condition, until the tween has ended or was cancelled.
    Wait operator co_await() const;

    // For the loop.
    static void UpdateAll();
    static void DropAll();

private:
    struct State;
    explicit Tween(ObjectId id) : id(id) {}
    static Tween create(Ref<Node> node, float seconds, std::function<void(float)> apply);
    State* state() const;

    ObjectId id;
};

}  // namespace bauble
