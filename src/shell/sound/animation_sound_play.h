#pragma once

#include <string>

#include "platform/scene/component.h"

namespace bauble {

// What an animation's events call to make sounds.
class AnimationSoundPlay : public Component {
public:
    void PlaySFX(const std::string& pSoundName);
    void StopSFX(const std::string& pSoundName);
    // If that child's "Image" is switched on, plays the star sound for its place among its siblings.
    void StarPlay(const std::string& goName);
};

}  // namespace bauble
