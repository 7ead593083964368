/*
 * Renders sources into sample buffers and checks the sums. Clips hold one constant value, so each
 * sample heard shows how many voices sound and at what gain. Rendering moves the sound on, while
 * RunFrames moves the game, and several tests depend on the order of the two.
 */
#include "platform/audio/mixdown.h"

#include "platform/audio/audio_source.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using testing::Each;

class MixdownTest : public GameTest {
protected:
    // A second of one value, which makes sums easy to read.
    static Asset<AudioClip> Steady(int16_t value) {
        return MakeAsset<AudioClip>(AudioClip{"steady", std::vector<int16_t>(AudioClip::SAMPLE_RATE, value)});
    }

    // Successive calls carry on where the last one stopped, so a call whose result is ignored
    // still uses up time.
    std::vector<int16_t> Hear(float seconds) {
        std::vector<int16_t> output(static_cast<size_t>(seconds * AudioClip::SAMPLE_RATE));
        mixdown.Render(output);
        return output;
    }

    Mixdown mixdown;
    Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
};

TEST_F(MixdownTest, ALoopRepeatsWithoutAGapAndObeysItsGroup) {
    source->outputGroup = MakeAsset<AudioMixerGroup>();
    source->clip = Steady(1000);
    source->SetLoop(true);
    source->Play();
    Hear(0.1f);
    // Runs from 0.1 to 1.6 seconds and so crosses the end of the one-second clip.
    EXPECT_THAT(Hear(1.5f), Each(1000));

    source->outputGroup->decibels = -20;
    // -20 decibels is a tenth of the amplitude, 1000 to 100. Only the last sample is looked at,
    // which leaves the gain time to settle.
    EXPECT_NEAR(Hear(0.1f).back(), 100, 1);
    source->outputGroup->decibels = AudioMixerGroup::SILENT_DECIBELS;
    EXPECT_EQ(Hear(0.1f).back(), 0);
}

TEST_F(MixdownTest, ASourceThatGoesFadesItsOneShotsOut) {
    source->PlayOneShot(Steady(1000));
    EXPECT_THAT(Hear(0.1f), Each(1000));
    source->node->Destroy();
    RunFrames();
    const std::vector<int16_t> fade = Hear(0.05f);
    EXPECT_GT(fade.front(), 990);
    EXPECT_EQ(fade.back(), 0);
}

TEST_F(MixdownTest, AClipPlayedEveryFrameTakesBoundedVoicesAndKeepsSounding) {
    const Asset<AudioClip> clip = Steady(1000);
    for (int frame = 0; frame < 150; ++frame) {
        source->PlayOneShot(clip);
        RunFrames();
        const int voices = std::min(frame + 1, AudioSource::MAX_VOICES_PER_CLIP);
        ASSERT_EQ(Hear(frameSeconds).back(), 1000 * voices) << "frame " << frame;
    }
}

TEST_F(MixdownTest, OneClipPlayedTwiceAtOnceSoundsOnceAndLaterAgain) {
    const Asset<AudioClip> clip = Steady(1000);
    source->PlayOneShot(clip);
    // No sound was rendered between these two calls, so they count as one. The later call comes
    // 0.1 seconds in and adds a second voice.
    source->PlayOneShot(clip);
    EXPECT_THAT(Hear(0.1f), Each(1000));
    source->PlayOneShot(clip);
    EXPECT_THAT(Hear(0.1f), Each(2000));
}

TEST_F(MixdownTest, ManyLoudSoundsAtOnceDoNotClip) {
    // Each call gets a clip of its own, so none are merged. The plain sum would be 200000, far
    // beyond the 32767 a sample can hold.
    for (int i = 0; i < 10; ++i) source->PlayOneShot(Steady(20000));
    EXPECT_THAT(Hear(0.5f), Each(testing::AllOf(testing::Gt(20000), testing::Lt(32000))));
}

}  // namespace
}  // namespace bauble
