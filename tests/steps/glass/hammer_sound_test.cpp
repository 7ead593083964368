/*
 * Plays a run of blows on a sound component initialised with a node name and gathers every
 * numbered clip heard into a set. That set must equal the whole family the name selects: a missing
 * number fails, and so does one from another family. A name without the clone suffix, or an empty
 * one, must stay silent.
 */
#include "steps/glass/hammer_sound.h"

#include "content/shell/sound.h"
#include "shell/sound/sound_manager.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class HammerSoundTest : public GameTest {
protected:
    HammerSoundTest() {
        SoundFacade();
        RunFrames();
    }
};

TEST_F(HammerSoundTest, EachHammersCopyLandsWithOneOfItsOwnBlowsAndOthersWithNone) {
    struct Case {
        const char* name;
        const char* prefix;
        int count;
    };
    const std::vector<Case> cases{
        {"hammer_001(Clone)", "hammer_", 3},
        {"hammer_002(Clone)", "thor_hammer_", 3},
        {"hammer_005(Clone)", "thor_hammer_", 3},
        {"hammer_003(Clone)", "punch_", 4},
        {"hammer_006(Clone)", "punch_", 4},
        {"hammer_004(Clone)", "yellow_chicken_", 7},
        {"hammer_001", nullptr, 0},
        {"", nullptr, 0},
    };
    const std::vector<std::string> prefixes{"hammer_", "thor_hammer_", "punch_", "yellow_chicken_"};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Ref<IHammerSound> sound = Node::Create("Hammer")->Add<IHammerSound>();
        sound->InitSound(each.name);
        // Enough blows to meet every number of the family.
        std::set<std::string> heard;
        for (int blow = 0; blow < 60; ++blow) {
            sound->PlayToolWorkingSound();
            for (const std::string& prefix : prefixes) {
                // Seven is the size of the largest family, so smaller ones are also probed past
                // their end.
                for (int n = 1; n <= 7; ++n) {
                    const std::string name = prefix + std::to_string(n);
                    if (SoundManager::Instance->IsPlayingSFX(name)) heard.insert(name);
                }
            }
            // Silenced before the next case too, whose set would otherwise pick up a clip still
            // playing.
            SoundManager::Instance->StopSFX();
        }
        std::set<std::string> expected;
        // A count of 3 gives numbers 1 to 3. With a count of 0 the loop is skipped, so the null
        // prefix is never read.
        for (int n = 1; n <= each.count; ++n) expected.insert(each.prefix + std::to_string(n));
        EXPECT_EQ(heard, expected);
        sound->node->Destroy();
    }
}

}  // namespace
}  // namespace bauble
