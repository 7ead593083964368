/*
 * Passes sound names on to the sound manager, and picks a star's sound by its place among its
 * siblings.
 */
#include "shell/sound/animation_sound_play.h"

#include "shell/sound/sound_manager.h"

namespace bauble {

void AnimationSoundPlay::PlaySFX(const std::string& pSoundName) {
    SoundManager::Instance->PlaySFX(pSoundName, false);
}

void AnimationSoundPlay::StopSFX(const std::string& pSoundName) {
    SoundManager::Instance->StopSFX(pSoundName);
}

void AnimationSoundPlay::StarPlay(const std::string& goName) {
    if (!node->Find(goName + "/Image")->IsActiveSelf()) return;
    // Sibling indices start at 0, so the third child plays "star_3".
    PlaySFX(fmt::format("star_{}", node->Find(goName)->SiblingIndex() + 1));
}

}  // namespace bauble
