/*
 * Runs timed changes of values and node properties. The states lie in one shared list, and a Tween
 * holds only the id of one, so calls on a tween that has ended do nothing. The factories hand
 * create a function of t, which Step calls with the eased progress before it deals with the end of
 * a pass. UpdateAll steps the live states that are not held, and removes the ended ones only after
 * its loop, so that a callback may make or cancel tweens.
 */
#include "platform/tweens/tween.h"

#include <algorithm>
#include <optional>

#include "platform/base/log.h"
#include "platform/base/time.h"

namespace bauble {
namespace {

// A tween of exactly so many frames must not take one more through rounding.
constexpr double TIME_TOLERANCE = 1e-6;

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

// Changes a property from its value at the first update to what `goal` makes of that value.
template <class Goal>
std::function<void(float)> PropertyChange(Ref<Node> node, Getter get, Setter set, Goal goal) {
    return [=, from = std::optional<Vec3>()](float t) mutable {
        // Read at the first update and not when the tween is made, so that after a delay the
        // change starts from where the node is by then.
        if (!from) from = (*node.*get)();
        const Vec3 to = goal(*from);
        (*node.*set)(t == 1 ? to : LerpUnclamped(*from, to, t));
    };
}

auto Exactly(Vec3 to) {
    return [to](Vec3) { return to; };
}

// Aims at the start plus the signed difference: from 350 to 10 the goal is 370, a turn of 20 and
// not of 340 backwards.
auto TheShorterWayTo(Vec3 to) {
    return [to](Vec3 from) {
        return from + Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    };
}

}  // namespace

struct Tween::State : Object {
    // Held by pointer, so that a state stays in place when a callback run from its own Step makes
    // a tween and the vector grows.
    static inline std::vector<std::unique_ptr<State>> all;

    // `bound` tells a tween whose node is gone, which is dead, from one made without a node.
    bool IsLive() const { return !ended && (!bound || node); }
    void Step(double seconds);
    void Finish();

    Ref<Node> node;
    bool bound = false;
    double duration = 0;
    double elapsed = 0;
    double delay = 0;
    // The sign is the way through the pass and the size is the speed: -2 runs back twice as fast.
    float direction = 1;
    // 0 is without end.
    int passesLeft = 1;
    Ease ease = Ease::Linear;
    bool turnsRound = false;
    bool unscaled = false;
    bool held = false;
    bool ended = false;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onPassEnd;
};

void Tween::State::Step(double seconds) {
    if (delay > 0) {
        delay -= seconds;
        if (delay > TIME_TOLERANCE) return;
        // What the frame has left after the delay counts for the pass: a delay of 0.01 in a frame
        // of 0.03 leaves 0.02.
        seconds = std::max(0.0, -std::exchange(delay, 0));
    }
    const bool forwards = direction >= 0;
    elapsed = std::clamp(elapsed + seconds * direction, 0.0, duration);
    // With a duration of 0 this is true at once, so the division below is not reached.
    const bool atPassEnd = forwards ? elapsed >= duration - TIME_TOLERANCE : elapsed <= TIME_TOLERANCE;
    // A pass shows its end value, however long the frame was.
    if (apply) apply(atPassEnd ? (forwards ? 1 : 0) : Eased(ease, static_cast<float>(elapsed / duration)));
    // `apply` may have cancelled this very tween; then no callback follows.
    if (!atPassEnd || ended) return;

    // Taken before the count changes and before `onPassEnd`: 3 passes count 3, 2, 1 and end at 1,
    // while 0 never gets there.
    const bool wasLast = passesLeft == 1;
    if (passesLeft > 1) --passesLeft;
    if (turnsRound) direction = -direction;
    // Time beyond the end is dropped, so a step ends at most one pass.
    elapsed = direction >= 0 ? 0 : duration;
    if (onPassEnd) onPassEnd();
    if (wasLast) Finish();
}

void Tween::State::Finish() {
    // Marked as ended before the call, so that an `onComplete` which cancels its own tween is not
    // run twice.
    if (!std::exchange(ended, true) && onComplete) onComplete();
}

// Nothing is applied here, even for 0 seconds, so setters chained to the result still take effect
// before the first step.
Tween Tween::create(Ref<Node> node, float seconds, std::function<void(float)> apply) {
    State& state = *State::all.emplace_back(std::make_unique<State>());
    state.node = node;
    state.bound = static_cast<bool>(node);
    state.duration = std::max(0.f, seconds);
    state.apply = std::move(apply);
    return Tween(state.Id());
}

Tween::State* Tween::state() const {
    auto* state = static_cast<State*>(id.Find());
    return state && state->IsLive() ? state : nullptr;
}

Tween Tween::Value(Ref<Node> node, float from, float to, float seconds, std::function<void(float)> onUpdate) {
    return create(&*node, seconds, [=, onUpdate = std::move(onUpdate)](float t) {
        if (onUpdate) onUpdate(t == 1 ? to : LerpUnclamped(from, to, t));
    });
}

Tween Tween::Move(Ref<Node> node, Vec3 worldPosition, float seconds) {
    return Value(node, 0, 1, seconds,
                 PropertyChange(node, &Node::Position, &Node::SetPosition, Exactly(worldPosition)));
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 localPosition, float seconds) {
    return Value(node, 0, 1, seconds,
                 PropertyChange(node, &Node::LocalPosition, &Node::SetLocalPosition, Exactly(localPosition)));
}

Tween Tween::MoveLocalAxis(Ref<Node> node, int axis, float to, float seconds) {
    return Value(node, 0, 1, seconds, [=, from = std::optional<float>()](float t) mutable {
        // The whole position is read anew at each update, so tweens on different axes of one node
        // can run together.
        Vec3 position = node->LocalPosition();
        if (!from) from = position[axis];
        position[axis] = t == 1 ? to : LerpUnclamped(*from, to, t);
        node->SetLocalPosition(position);
    });
}

Tween Tween::Scale(Ref<Node> node, Vec3 localScale, float seconds) {
    return Value(node, 0, 1, seconds,
                 PropertyChange(node, &Node::LocalScale, &Node::SetLocalScale, Exactly(localScale)));
}

Tween Tween::Rotate(Ref<Node> node, Vec3 worldAngles, float seconds) {
    return Value(
        node, 0, 1, seconds,
        PropertyChange(node, &Node::EulerAngles, &Node::SetEulerAngles, TheShorterWayTo(worldAngles)));
}

Tween Tween::RotateLocal(Ref<Node> node, Vec3 localAngles, float seconds) {
    return Value(node, 0, 1, seconds,
                 PropertyChange(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles,
                                TheShorterWayTo(localAngles)));
}

// Unlike the other changes of a node, this takes its start when it is made; a delay does not alter
// it.
Tween Tween::ToParentPose(Ref<Node> node, float seconds) {
    return Value(node, 0, 1, seconds,
                 [node, position = node->LocalPosition(), rotation = node->LocalRotation(),
                  scale = node->LocalScale()](float t) {
                     node->SetLocalPosition(Lerp(position, Vec3(0), t));
                     node->SetLocalRotation(Lerp(rotation, Quat(), t));
                     node->SetLocalScale(t == 1 ? ONE : Lerp(scale, ONE, t));
                 });
}

Tween Tween::DelayedCall(Ref<Node> node, float seconds, std::function<void()> call) {
    // The call is the tween's completion: it is lost if the node goes first, and a later
    // OnComplete replaces it.
    return create(&*node, seconds, nullptr).OnComplete(std::move(call));
}

Tween Tween::DelayedCall(float seconds, std::function<void()> call) {
    return create(nullptr, seconds, nullptr).OnComplete(std::move(call));
}

void Tween::CancelAll(Ref<Node> node, Completion completion) {
    // Completions may add tweens, so the loop goes by index up to the old count and leaves the new
    // ones running.
    for (size_t i = 0, count = State::all.size(); i < count; ++i) {
        const State& state = *State::all[i];
        if (state.bound && state.node == node) Tween(state.Id()).Cancel(completion);
    }
}

bool Tween::IsTweening(Ref<Node> node) {
    // Without the test of `node`, a null one would match the delayed calls that have no node. Held
    // tweens count as well.
    return node && std::ranges::any_of(
                       State::all, [&](const auto& state) { return state->node == node && state->IsLive(); });
}

Tween Tween::SetEase(Ease ease) const {
    if (State* live = state()) live->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (State* live = state()) live->delay = seconds;
    return *this;
}

Tween Tween::UseUnscaledTime() const {
    if (State* live = state()) live->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (State* live = state()) live->onComplete = std::move(call);
    return *this;
}

Tween Tween::Loop(int passes) const {
    if (State* live = state()) live->passesLeft = passes;
    return *this;
}

Tween Tween::PingPong(int passes) const {
    if (State* live = state()) live->turnsRound = true;
    return Loop(passes);
}

Tween Tween::OnPassEnd(std::function<void()> call) const {
    if (State* live = state()) live->onPassEnd = std::move(call);
    return *this;
}

Tween Tween::Hold() const {
    if (State* live = state()) live->held = true;
    return *this;
}

Tween Tween::Release() const {
    if (State* live = state()) live->held = false;
    return *this;
}

Tween Tween::SetDirection(float direction) const {
    if (State* live = state()) live->direction = direction;
    return *this;
}

float Tween::Direction() const { return state() ? state()->direction : 0; }

void Tween::Advance(float seconds) const {
    // Steps a held tween too, by the seconds given, whichever clock it uses.
    if (State* live = state()) live->Step(seconds);
}

void Tween::Cancel(Completion completion) const {
    State* live = state();
    if (!live) return;
    // Runs the completion but applies no end value: the property stays where it was.
    if (completion == Completion::Run) return live->Finish();
    live->ended = true;
}

bool Tween::IsRunning() const { return state() != nullptr; }

// Goes on after a cancellation or the loss of the node too, not only after completion.
Wait Tween::operator co_await() const {
    return WaitUntil([tween = *this] { return !tween.IsRunning(); });
}

void Tween::UpdateAll() {
    // A tween made by a callback waits for the next frame.
    for (size_t i = 0, count = State::all.size(); i < count; ++i) {
        State& state = *State::all[i];
        if (!state.IsLive() || state.held) continue;
        try {
            state.Step(state.unscaled ? Time::UnscaledDelta() : Time::Delta());
        } catch (const std::exception& error) {
            // Only the tween that threw ends, without its completion; the others still get their
            // step.
            state.ended = true;
            Faults::Report(state.node ? "a tween on " + state.node->Path() : "a delayed call", error);
        }
    }
    std::erase_if(State::all, [](const auto& state) { return !state->IsLive(); });
}

// Runs no completions. It destroys the states at once, so it must not be called from a tween's
// callback.
void Tween::DropAll() { State::all.clear(); }

}  // namespace bauble
