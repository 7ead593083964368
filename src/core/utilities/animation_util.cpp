/*
 * Finds a state through the controller's clips and poses the animator at a given time in it.
 */
#include "core/utilities/animation_util.h"

namespace bauble::KR::Core::AnimationUtil {

const AnimatorState* GetAnimState(const Animator& anim, std::string_view clipName) {
    if (!anim.controller) return nullptr;
    for (const Asset<AnimationClip>& clip : anim.controller->Clips()) {
        if (clipName.empty() || clip->name == clipName) return anim.controller->FindState(clip->name);
    }
    return nullptr;
}

void Sample(Animator& animator, float time, std::string_view stateName, bool normalized) {
    if (normalized) {
        animator.Play(stateName, time);
    } else {
        animator.PlayInFixedTime(stateName, time);
    }
    // A step of zero length applies the pose now without moving past `time`.
    animator.Advance(0);
}

void SampleClip(Animator& anim, float time, std::string_view clipName, bool normalized) {
    const AnimatorState* state = GetAnimState(anim, clipName);
    if (!state) return;
    Sample(anim, time, state->name, normalized);
    // Only after sampling, so the pose is already applied when the animator stops.
    anim.SetEnabled(false);
}

}  // namespace bauble::KR::Core::AnimationUtil
