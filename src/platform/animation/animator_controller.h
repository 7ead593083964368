#pragma once

#include <deque>
#include <map>

#include "platform/animation/animation_clip.h"

namespace bauble {

struct AnimatorState {
    std::string name;
    // Several are a blend: at a value of 1.25 the parameter gives three quarters of clip 1 and a quarter of
    // clip 2. With none, the state leaves everything at rest.
    std::vector<Asset<AnimationClip>> clips;
    std::string blendParameter;
    // Names a parameter that gives the time, from 0 to 1, in place of the clock.
    std::string timeParameter;
    float speed = 1;
    // How long it takes to blend into this state, and between its clips when the parameter jumps.
    float fadeSeconds = 0;
    // The state that follows when this one has played once.
    std::string next;
};

// Taken as soon as all that it names holds.
struct AnimatorTransition {
    struct Condition {
        std::string parameter;
        float equals = 0;
    };

    // Empty for any state.
    std::string from;
    std::string to;
    // Is used up by the transition.
    std::string trigger;
    std::vector<Condition> conditions;
    // Waits until the state has played once.
    bool atEnd = false;
};

// The states of an animator and the ways between them. It is shared, and holds nothing that changes in play.
struct AnimatorController {
    // An animator begins in the first.
    std::deque<AnimatorState> states;
    // The first that holds is taken.
    std::vector<AnimatorTransition> transitions;
    // What a parameter is until an animator sets it; any other is 0.
    std::map<std::string, float, std::less<>> defaults;

    // The state is named after the clip.
    AnimatorState& AddState(Asset<AnimationClip> clip, float fadeSeconds = 0);
    AnimatorState& AddBlend(std::string name, std::string parameter, std::vector<Asset<AnimationClip>> clips,
                            float fadeSeconds = 0);
    AnimatorState& AddEmptyState(std::string name);
    // From any state, unless one is named.
    void AddTrigger(std::string trigger, std::string to, std::string from = {});

    // Null when there is none.
    const AnimatorState* FindState(std::string_view name) const;
    // The clips of all states, in their order.
    std::vector<Asset<AnimationClip>> Clips() const;
};

// A controller that only plays this clip.
Asset<AnimatorController> MakeController(Asset<AnimationClip> clip);

}  // namespace bauble
