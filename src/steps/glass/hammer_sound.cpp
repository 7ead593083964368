/*
 * Picks a random landing sound from a table keyed by the name of the hammer's copy.
 */
#include "steps/glass/hammer_sound.h"

#include "platform/base/random.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

// The blows "<prefix>1" to "<prefix><count>" of the copies of each hammer.
struct Blows {
    // Compared with the whole of m_propName, so the "(Clone)" ending has to be there too.
    std::string_view model;
    std::string_view prefix;
    int count;
};

constexpr Blows BLOWS[] = {
    {"hammer_001(Clone)", "hammer_", 3},      {"hammer_002(Clone)", "thor_hammer_", 3},
    {"hammer_005(Clone)", "thor_hammer_", 3}, {"hammer_003(Clone)", "punch_", 4},
    {"hammer_006(Clone)", "punch_", 4},       {"hammer_004(Clone)", "yellow_chicken_", 7},
};

}  // namespace

void IHammerSound::PlayToolWorkingSound() {
    for (const Blows& blows : BLOWS) {
        if (blows.model != m_propName) continue;
        // The upper bound is left out of the draw: a count of 3 asks for 1 to 4 and gets 1, 2 or
        // 3.
        const int number = Random::Range(1, blows.count + 1);
        SoundManager::Instance->PlaySFX(std::string(blows.prefix) + std::to_string(number), false);
        return;
    }
}

}  // namespace bauble
