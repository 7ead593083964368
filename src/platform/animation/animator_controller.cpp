/*
 * Builds up a controller's states and transitions, and looks states up by name. The ways to add a
 * state all end in AddBlend, which appends to a deque, so the references it returns stay valid
 * while more states are added and can be used to set the remaining fields.
 */
#include "platform/animation/animator_controller.h"

#include <algorithm>

namespace bauble {

AnimatorState& AnimatorController::AddState(Asset<AnimationClip> clip, float fadeSeconds) {
    // The clip gives the state its name, so it must not be null here.
    return AddBlend(clip->name, {}, {clip}, fadeSeconds);
}

AnimatorState& AnimatorController::AddBlend(std::string name, std::string parameter,
                                            std::vector<Asset<AnimationClip>> clips, float fadeSeconds) {
    return states.emplace_back(AnimatorState{.name = std::move(name),
                                             .clips = std::move(clips),
                                             .blendParameter = std::move(parameter),
                                             .fadeSeconds = fadeSeconds});
}

AnimatorState& AnimatorController::AddEmptyState(std::string name) {
    return AddBlend(std::move(name), {}, {});
}

void AnimatorController::AddTrigger(std::string trigger, std::string to, std::string from) {
    // Goes to the end of the list, so transitions added earlier take precedence.
    transitions.push_back({.from = std::move(from), .to = std::move(to), .trigger = std::move(trigger)});
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    // When two states share a name, the one added first is found.
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

std::vector<Asset<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Asset<AnimationClip>> clips;
    for (const AnimatorState& state : states)
        clips.insert(clips.end(), state.clips.begin(), state.clips.end());
    return clips;
}

Asset<AnimatorController> MakeController(Asset<AnimationClip> clip) {
    auto controller = MakeAsset<AnimatorController>();
    controller->AddState(std::move(clip));
    return controller;
}

}  // namespace bauble
