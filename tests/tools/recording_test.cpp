/*
 * Plays a clip of known length and loudness through a recording, then reads the file back as a
 * header and raw samples to check its length and content. A path in a folder that does not exist
 * must throw from the constructor.
 */
#include "playthrough/recording.h"

#include <fstream>

#include "platform/audio/audio_source.h"
#include "platform/audio/wav_header.h"
#include "support/game_test.h"

namespace bauble::playthrough {
namespace {

using testing::Each;

class RecordingTest : public GameTest {};

// Frames of 1/144 s do not come out as whole samples, and must not drift.
TEST_F(RecordingTest, TheFileLastsAsLongAsTheFramesAndHoldsWhatWasPlayed) {
    const std::filesystem::path file = dataFolder.path / "day.wav";
    {
        // The inner scope destroys the recording before the file is opened for reading.
        Recording recording(file);
        Ref<AudioSource> source = Node::Create("Speaker")->Add<AudioSource>();
        // Half a second of sound in a recording of 144 frames, which is one second: the first half
        // must hold 1000 and the second 0.
        source->PlayOneShot(MakeAsset<AudioClip>(
            AudioClip{"steady", std::vector<int16_t>(AudioClip::SAMPLE_RATE / 2, 1000)}));
        for (int frame = 0; frame < 144; ++frame) recording.Ran(1.f / 144);
    }
    std::ifstream in(file, std::ios::binary);
    WavHeader header(0, 0);
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    EXPECT_EQ(header, WavHeader(AudioClip::SAMPLE_RATE, AudioClip::SAMPLE_RATE));
    // Room for one sample too many, so that a file longer than a second would show in gcount.
    std::vector<int16_t> samples(AudioClip::SAMPLE_RATE + 1);
    in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(int16_t)));
    ASSERT_EQ(in.gcount(), AudioClip::SAMPLE_RATE * sizeof(int16_t));
    samples.pop_back();
    const auto half = samples.begin() + AudioClip::SAMPLE_RATE / 2;
    EXPECT_THAT(std::vector(samples.begin(), half), Each(1000));
    EXPECT_THAT(std::vector(half, samples.end()), Each(0));
}

TEST_F(RecordingTest, AFileThatCannotBeMadeIsSaidAtOnce) {
    EXPECT_THROW(Recording(dataFolder.path / "missing" / "day.wav"), std::runtime_error);
}

}  // namespace
}  // namespace bauble::playthrough
