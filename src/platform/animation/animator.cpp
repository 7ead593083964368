/*
 * Plays a controller's states on a node, blending clips within a state and fading between states.
 * Playbacks are kept oldest first, and the last one is the current state. Advance takes a due
 * transition, moves the playbacks on, writes the mixed pose to the node and then raises the
 * current clip's events. Time is counted in clip lengths and is not wrapped, so a looping state
 * goes on past 1. Enabled animators join a roster, which AdvanceAll walks with the frame's time.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/base/time.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// A floor for lengths that are divided by, so that a clip of length zero gives no division by
// zero.
constexpr float SHORTEST_STATE = 1e-3f;

// For a clip of 2 seconds, a normalized time of 2.25 is second 0.5 if it loops and second 2, its
// end, if not.
float ClipTime(const AnimationClip& clip, float normalized) {
    return clip.length * (clip.loop == Loop::Yes ? Repeat(normalized, 1) : Clamp01(normalized));
}

}  // namespace

bool Animator::Play(std::string_view name) {
    const AnimatorState* state = findState(name);
    if (!state) return false;
    const Asset<AnimationClip> clip = mainClip(*state);
    const bool loops = clip && clip->loop == Loop::Yes;
    // Asking for the state already playing does not restart it, unless its clip does not loop and
    // has reached its end. The result is true either way.
    if (current()->state != state || (!loops && current()->time >= 1)) enter(*state);
    return true;
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    const AnimatorState* state = findState(name);
    // Replaces the whole list, so there is no fade, and the current state too jumps to the given
    // time.
    if (state) playbacks = {{.state = state, .time = normalizedTime}};
    return state != nullptr;
}

bool Animator::PlayInFixedTime(std::string_view name, float seconds) {
    if (!Play(name, 0)) return false;
    // Half a second into a clip of 2 seconds is 0.25. The state's speed is not counted in.
    current()->time = seconds / lengthOf(*current()->state);
    return true;
}

void Animator::Advance(float seconds) {
    if (!current()) return;
    // Comes before `before` is read, so that the span searched for events belongs to the state
    // just entered.
    takeTransition();
    const float before = current()->time;
    for (Playback& playback : playbacks) step(playback, seconds * speed);
    const float after = current()->time;
    // Held here because an event's call may play another state; the events still come from the
    // clip that was advanced.
    const Asset<AnimationClip> clip = CurrentClip();
    applyPose();
    if (clip) raiseEvents(*clip, before, after);
}

// A value that was set wins over the controller's default; a name found in neither reads as 0.
float Animator::GetFloat(std::string_view name) const {
    if (const auto found = parameters.find(name); found != parameters.end()) return found->second;
    const AnimatorController* moves = controller.Get();
    if (!moves) return 0;
    const auto initial = moves->defaults.find(name);
    return initial == moves->defaults.end() ? 0 : initial->second;
}

std::string Animator::CurrentState() { return current() ? current()->state->name : ""; }

Asset<AnimationClip> Animator::CurrentClip() { return current() ? mainClip(*current()->state) : nullptr; }

float Animator::NormalizedTime() { return current() ? current()->time : 0; }

void Animator::AdvanceAll() {
    Roster<Animator>::ForEach("an animator", [](Animator& animator) { animator.Advance(Time::Delta()); });
}

void Animator::OnEnable() { Roster<Animator>::Join(this); }

void Animator::OnDisable() {
    Roster<Animator>::Leave(this);
    // If IsEnabled is false here, the playbacks stay, and a later Advance goes on from them.
    if (IsEnabled()) playbacks.clear();
}

// Brings the playbacks in line with the controller before anything reads them, and starts the
// first state if none is playing. Even the plain queries can therefore change the list. The
// pointer returned goes stale once the list grows or shrinks, so callers ask again after enter.
Animator::Playback* Animator::current() {
    if (playing.Get() != controller.Get()) {
        // Playbacks point into the old controller's states and must go before it is let go.
        playbacks.clear();
        playing = controller;
    }
    if (!playing || playing->states.empty()) return nullptr;
    if (playbacks.empty()) playbacks.push_back({.state = &playing->states.front()});
    return &playbacks.back();
}

const AnimatorState* Animator::findState(std::string_view name) {
    const AnimatorState* state = current() ? playing->FindState(name) : nullptr;
    if (!state) Log::Warning("The animator of {} has no state \"{}\"", node->Path(), name);
    return state;
}

void Animator::enter(const AnimatorState& state) {
    // A state that never showed is nothing to fade from.
    if (playbacks.back().clipWeights.empty() && !playbacks.back().state->clips.empty()) playbacks.pop_back();
    // A state that is alone shows in full at once; one that follows another fades in from 0.
    playbacks.push_back({.state = &state, .presence = playbacks.empty() ? 1.f : 0.f});
}

void Animator::takeTransition() {
    const AnimatorState& state = *current()->state;
    const bool hasEnded = current()->time >= 1;
    // The first way in the list that holds is taken. Conditions compare floats exactly.
    const auto holds = [&](const AnimatorTransition& way) {
        const bool isTriggered = triggers.contains(way.trigger);
        // Without a trigger to use up, a way from any state would restart its own goal in every frame.
        const bool leadsFromHere =
            way.from.empty() ? isTriggered || way.to != state.name : way.from == state.name;
        return leadsFromHere && (way.trigger.empty() || isTriggered) && (!way.atEnd || hasEnded) &&
               std::ranges::all_of(way.conditions,
                                   [&](const auto& each) { return GetFloat(each.parameter) == each.equals; });
    };

    // The state's own `next` is the fallback at its end; a transition that holds overrides it.
    std::string_view goal = hasEnded ? std::string_view(state.next) : std::string_view();
    if (const auto way = std::ranges::find_if(playing->transitions, holds);
        way != playing->transitions.end()) {
        // Uses up the trigger of the way taken; other triggers stay set for later frames.
        triggers.erase(way->trigger);
        goal = way->to;
    }
    if (goal.empty()) return;
    if (const AnimatorState* next = findState(goal)) enter(*next);
}

// Clamped to the clips' indices: with three clips a parameter of 5 gives 2. Without clips the
// upper bound is -1, and the outer max still gives 0.
float Animator::blendPosition(const AnimatorState& state) const {
    const auto last = static_cast<float>(std::ssize(state.clips) - 1);
    return std::max(0.f, std::min(GetFloat(state.blendParameter), last));
}

Asset<AnimationClip> Animator::mainClip(const AnimatorState& state) const {
    // The clip nearest to the blend position stands for the state's length, looping and events:
    // 1.4 picks clip 1.
    return state.clips.empty() ? nullptr : state.clips[std::lround(blendPosition(state))];
}

float Animator::lengthOf(const AnimatorState& state) const {
    const Asset<AnimationClip> clip = mainClip(state);
    return std::max(clip ? clip->length : 0, SHORTEST_STATE);
}

void Animator::step(Playback& playback, float seconds) const {
    const AnimatorState& state = *playback.state;
    if (state.timeParameter.empty()) {
        playback.time += seconds * state.speed / lengthOf(state);
    } else {
        // The parameter is the time itself, so neither the seconds nor the speeds move it.
        playback.time = GetFloat(state.timeParameter);
    }

    // A step of 0.05 seconds in a fade of 0.2 moves 0.25 of the way. The absolute value lets fades
    // finish when time runs backwards.
    const float fade = state.fadeSeconds > 0 ? std::abs(seconds) / state.fadeSeconds : 1;
    playback.presence = MoveTowards(playback.presence, 1, fade);
    // The first step takes the wanted weights at once; later ones glide to them at the fade's
    // pace.
    const float blendStep = playback.clipWeights.empty() ? 1 : fade;
    playback.clipWeights.resize(state.clips.size());
    float total = 0;
    for (size_t i = 0; i < state.clips.size(); ++i) {
        // Shares the weight between the two neighbours: position 1.25 gives clip 1 0.75 and clip 2
        // 0.25.
        const float wanted = Clamp01(1 - std::abs(blendPosition(state) - static_cast<float>(i)));
        total += playback.clipWeights[i] = MoveTowards(playback.clipWeights[i], wanted, blendStep);
    }
    // Weights on the move need not add up to 1: from (1, 0, 0) towards (0, 0.5, 0.5), a step of
    // 0.25 gives (0.75, 0.25, 0.25).
    for (float& weight : playback.clipWeights) weight /= total;
}

void Animator::applyPose() {
    pose.root = node;
    float remaining = 1;
    size_t oldest = playbacks.size();
    // Newest first: each state takes its smoothed presence out of what newer ones left. At a
    // presence of 0.5 the newest takes half and the older ones share the rest.
    while (oldest > 0 && remaining > 0) {
        const Playback& playback = playbacks[--oldest];
        const float share = remaining * glm::smoothstep(0.f, 1.f, playback.presence);
        remaining -= share;
        for (size_t i = 0; i < playback.clipWeights.size(); ++i) {
            const float weight = share * playback.clipWeights[i];
            if (weight <= 0) continue;
            const AnimationClip& clip = *playback.state->clips[i];
            for (const auto& track : clip.tracks) track(pose, ClipTime(clip, playback.time));
            pose.mix(weight);
        }
    }
    // Whatever lies under a fully present state can no longer show, so it is dropped.
    playbacks.erase(playbacks.begin(), playbacks.begin() + static_cast<std::ptrdiff_t>(oldest));

    const Vec3 position = node->LocalPosition();
    const Quat rotation = node->LocalRotation();
    pose.apply();
    // Puts back the node's own local position and rotation, so the pose does not move it; the rest
    // of the pose stays.
    if (applyRootMotion) {
        node->SetLocalPosition(position);
        node->SetLocalRotation(rotation);
    }
}

void Animator::raiseEvents(const AnimationClip& clip, float from, float to) {
    // Time that stands still or runs backwards raises nothing.
    if (to <= from) return;
    for (const AnimationClip::Cue& event : clip.events) {
        float time = event.time / std::max(clip.length, SHORTEST_STATE);
        // Moves the cue to its latest pass up to `to`: a cue at 0.25 with a step from 0.9 to 1.3
        // becomes 1.25 and is raised. A step across several loops raises it once.
        if (clip.loop == Loop::Yes) time += std::floor(to - time);
        // The span leaves out its start, so a cue on the border of two steps is not raised twice.
        // A cue at 0 needs the exception for a step that starts at 0.
        const bool isPassed = time <= to && (time > from || (from == 0 && time == 0));
        if (isPassed) Faults::Guard("an animation event", [&] { event.call(node); });
    }
}

}  // namespace bauble
