#include "platform/backend/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

#include "platform/base/log.h"
#include "platform/storage/descriptor.h"

namespace bauble {
namespace {

constexpr int CHANNELS = 2;
// About 23 ms: short enough for a tap to sound at once, long enough to outlast a busy processor.
constexpr int BUFFER_FRAMES = 1024;

// While one exists, the terminal is spared what the system's sound libraries print as they look for a device.
class QuietTerminal {
public:
    QuietTerminal() { dup2(Descriptor("/dev/null", O_WRONLY).Number(), STDERR_FILENO); }
    ~QuietTerminal() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal = dup(STDERR_FILENO);
};

}  // namespace

AudioDevice::AudioDevice() { mixdown.emplace(); }

void AudioDevice::Open() {
    if (std::exchange(wasOpened, true)) return;
    const SDL_AudioSpec format{.freq = AudioClip::SAMPLE_RATE,
                               .format = AUDIO_S16SYS,
                               .channels = CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = fill,
                               .userdata = this};
    const QuietTerminal quiet;
    subsystemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (subsystemStarted) device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (device == 0) {
        Log::Warning("No audio device, so the game is silent: {}", SDL_GetError());
        mixdown.reset();
        return;
    }
    SDL_PauseAudioDevice(device, SDL_FALSE);
}

AudioDevice::~AudioDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::fill(void* self, uint8_t* stream, int bytes) {
    auto& audio = *static_cast<AudioDevice*>(self);
    audio.mono.resize(bytes / (CHANNELS * sizeof(int16_t)));
    audio.mixdown->Render(audio.mono);
    auto* output = reinterpret_cast<int16_t*>(stream);
    for (int16_t sample : audio.mono) output = std::fill_n(output, CHANNELS, sample);
}

}  // namespace bauble
