/*
 * Loads the sounds by name and checks their samples, without playing them. LOOPS and OneShots()
 * list the names, and the list decides the test: a one-shot must be near silence at both ends, a
 * loop must run smoothly from its last sample into its first. Both lists share the checks for
 * level, clipping and duplicates, and Loudness() also compares the music with some effects.
 */
#include <set>

#include "content/shell/sound.h"
#include "platform/audio/audio_clip.h"
#include "shell/sound/sounds_clip.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using namespace SoundsClip;
using Names = std::vector<std::string>;

// A name here is tested at its seam and is excused from beginning and ending in silence.
const Names LOOPS = {bgm,
                     auto_grind,
                     hand_grinder_loop,
                     hand_saw_lift,
                     hand_saw_cut_loop,
                     hand_saw_short_cut,
                     hand_cut,
                     laser_standby_loop,
                     laser_cut_loop,
                     chainsaw_loop,
                     chainsaw_cut_loop,
                     electronic_knife_loop,
                     laser_loop,
                     glass_polish_loop,
                     spray_paint_loop,
                     dry__loop,
                     "Marble/color_mixing_loop",
                     "pelk_Coin_Counter_new"};

Names OneShots() {
    Names names = {BUTTON_TAP_SOUND,
                   hand_saw_after_cut,
                   chainsaw_end,
                   woosh,
                   Engrave,
                   pop_decoration,
                   small_success,
                   glow,
                   score_heart,
                   score_rank,
                   level_success,
                   next_level_button,
                   fail,
                   new_item_unlocked,
                   choose_paint_type,
                   choose_item,
                   woman_reaction_unhappy,
                   pelk_coin,
                   pelk_upgrade_decoration,
                   pelk_legendary_skin,
                   "Marble/pelk_into_the_tank",
                   "Marble/pelk_out_of_the_tank",
                   fmt::format(DipSfx, 1),
                   fmt::format(DipSfx, 2)};
    // A prefix with its first and last number, both included: {"hammer_", 1, 3} gives hammer_1,
    // hammer_2 and hammer_3. The numbers of metal_hit start at 0.
    const std::tuple<std::string, int, int> families[] = {
        {metal_hit, 0, 5},        {glass_brake, 1, 6},    {"hammer_", 1, 3},
        {"thor_hammer_", 1, 3},   {"punch_", 1, 4},       {"yellow_chicken_", 1, 7},
        {"name_type_sfx_", 1, 3}, {woman_reaction, 1, 4}, {"star_", 1, 3}};
    for (const auto& [prefix, first, last] : families) {
        for (int n = first; n <= last; ++n) names.push_back(prefix + std::to_string(n));
    }
    return names;
}

// Decibels of full scale over the loudest fifth of a second.
double Loudness(const AudioClip& clip) {
    constexpr size_t WINDOW = AudioClip::SAMPLE_RATE / 5;
    // A running sum of squares: each step adds the newest sample and drops the one that leaves the
    // window. Squares of 16-bit samples are whole numbers, so the sum stays exact in a double.
    double energy = 0, most = 0;
    for (size_t i = 0; i < clip.samples.size(); ++i) {
        energy += clip.samples[i] * clip.samples[i];
        if (i >= WINDOW) energy -= clip.samples[i - WINDOW] * clip.samples[i - WINDOW];
        most = std::max(most, energy);
    }
    // The sum is divided by the whole window even for a shorter clip, as if silence filled the
    // rest. A tenth of full scale gives -20; a silent clip gives minus infinity and fails the
    // level check.
    return 20 * std::log10(std::sqrt(most / WINDOW) / AudioClip::FULL_SCALE);
}

using SoundsTest = GameTest;

TEST_F(SoundsTest, EveryNameHasAnUnclippedSoundOfItsOwnAtAnEvenLevel) {
    // Shared by both lists, so a sound that repeats another's samples under a different name fails
    // too.
    std::set<std::vector<int16_t>> seen;
    for (const Names& names : {LOOPS, OneShots()}) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const Asset<AudioClip> clip = Assets::Load<AudioClip>(name);
            // Ends the test on a missing sound, before the clip is used.
            ASSERT_TRUE(clip);
            EXPECT_TRUE(seen.insert(clip->samples).second);
            const auto [lowest, highest] = std::ranges::minmax(clip->samples);
            // Negated as an int, since -32768 has no positive counterpart in 16 bits.
            EXPECT_LT(std::max<int>(-lowest, highest), 0.9 * AudioClip::FULL_SCALE);
            // Anything from -28 to -16 decibels passes.
            EXPECT_NEAR(Loudness(*clip), -22, 6);
        }
    }
}

TEST_F(SoundsTest, OneShotsBeginAndEndInSilence) {
    for (const std::string& name : OneShots()) {
        const Asset<AudioClip> clip = Assets::Load<AudioClip>(name);
        // For 16-bit samples, 100 is about 0.3 percent of the range. A larger step at either end
        // could be heard as a click.
        EXPECT_LT(std::abs(clip->samples.front()), 100) << name;
        EXPECT_LT(std::abs(clip->samples.back()), 100) << name;
    }
}

TEST_F(SoundsTest, LoopsBendNoMoreSharplyAtTheirSeamThanAroundIt) {
    constexpr int REACH = 500;
    for (const std::string& name : LOOPS) {
        const std::vector<int16_t>& samples = Assets::Load<AudioClip>(name)->samples;
        // Wraps round the loop: -1 is the last sample and the size is the first again.
        const auto at = [&](int i) { return samples[(i + std::ssize(samples)) % std::ssize(samples)]; };
        // How far a sample lies off the line through its neighbours, doubled: 10, 20, 30 gives 0,
        // while 0, 0, 100 gives 100.
        const auto bend = [&](int i) { return std::abs(at(i - 1) - 2 * at(i) + at(i + 1)); };
        int around = 0;
        // Covers samples 1 to 499 after the seam and -2 to -500 before it, leaving out the two
        // that the next check judges.
        for (int i = 1; i < REACH; ++i) around = std::max({around, bend(i), bend(-1 - i)});
        // The bends at -1 and 0 are the two that use samples from both sides of the seam.
        EXPECT_LE(std::max(bend(-1), bend(0)), around) << name;
    }
}

TEST_F(SoundsTest, TheMusicIsLongAndQuieterThanTheEffects) {
    const Asset<AudioClip> music = Assets::Load<AudioClip>(bgm);
    EXPECT_GE(music->Length(), 30);
    // The music must be quieter than each of these, not just than their average.
    for (const char* effect : {hand_saw_cut_loop, auto_grind, small_success, level_success}) {
        EXPECT_LT(Loudness(*music), Loudness(*Assets::Load<AudioClip>(effect))) << effect;
    }
}

}  // namespace
}  // namespace bauble
