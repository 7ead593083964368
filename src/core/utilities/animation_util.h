// Posing an animated object at one moment of a state, at once.
#pragma once

#include <string_view>

#include "platform/animation/animator.h"

namespace bauble::KR::Core::AnimationUtil {

// The state named after the clip: the controller's first clip for an empty name, else its clip of that name.
// Null when there is no such clip.
const AnimatorState* GetAnimState(const Animator& anim, std::string_view clipName = {});
// Plays the state from `time`, a fraction of its length when `normalized` and else in seconds, and poses the
// nodes now.
void Sample(Animator& animator, float time, std::string_view stateName, bool normalized);
// Poses the nodes at that moment of the clip's state (see GetAnimState) and pauses the animator there, so
// that it does not run on. Nothing without such a clip.
void SampleClip(Animator& anim, float time, std::string_view clipName, bool normalized);

}  // namespace bauble::KR::Core::AnimationUtil

namespace bauble::KR::Core::AnimationExtensions {
using AnimationUtil::GetAnimState;
using AnimationUtil::Sample;
using AnimationUtil::SampleClip;
}  // namespace bauble::KR::Core::AnimationExtensions
