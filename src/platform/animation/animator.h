#pragma once

#include <set>

#include "platform/animation/animator_controller.h"
#include "platform/scene/component.h"

namespace bauble {

// Poses its node and those below it every frame, after routines and before late updates. Disabling it pauses
// it; when its node is hidden it goes back to the first state. Parameters and triggers outlast both.
class Animator : public Component {
public:
    // May be assigned at any time. Another controller begins in its first state.
    OptionalAsset<AnimatorController> controller;
    float speed = 1;
    // Off, the clips' position and rotation for the animator's own node are its local pose. On, that node is
    // left to whoever walks it about.
    bool applyRootMotion = false;

    // The state is current at once, and shows with the next evaluation. One that is still playing goes on.
    // An unknown state gives a warning and false.
    bool Play(std::string_view state);
    // Both jump there without a fade. A normalised time counts in lengths of the state.
    bool Play(std::string_view state, float normalizedTime);
    bool PlayInFixedTime(std::string_view state, float seconds);
    // Moves on and poses the nodes now, even when disabled.
    void Advance(float seconds);

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { triggers.emplace(name); }
    void ResetTrigger(std::string_view name) { triggers.erase(std::string(name)); }
    // A parameter that was never set has the controller's default, or else 0.
    void SetFloat(std::string_view name, float value) { parameters[std::string(name)] = value; }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    // Empty without a controller.
    std::string CurrentState();
    // The current state's clip, or the strongest of its blend; empty when it has none.
    Asset<AnimationClip> CurrentClip();
    // Goes on beyond 1.
    float NormalizedTime();

    // For the loop.
    static void AdvanceAll();

    COPIED_FIELDS(Component, controller, speed, applyRootMotion)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playback {
        const AnimatorState* state;
        // Normalised.
        float time = 0;
        // How far it has taken over from those before it.
        float presence = 1;
        // One for each clip; empty until first evaluated.
        std::vector<float> clipWeights;
    };

    // Null without a state to play.
    Playback* current();
    const AnimatorState* findState(std::string_view name);
    void enter(const AnimatorState& state);
    void takeTransition();
    // The place among the state's clips that its parameter asks for.
    float blendPosition(const AnimatorState& state) const;
    Asset<AnimationClip> mainClip(const AnimatorState& state) const;
    float lengthOf(const AnimatorState& state) const;
    void step(Playback& playback, float seconds) const;
    void applyPose();
    void raiseEvents(const AnimationClip& clip, float from, float to);

    // The controller that `playbacks` point into.
    Asset<AnimatorController> playing;
    // The last is the current state, and the others are fading out.
    std::vector<Playback> playbacks;
    std::map<std::string, float, std::less<>> parameters;
    std::set<std::string> triggers;
    Pose pose;
};

}  // namespace bauble
