#include "steps/cut/saw_sound.h"

#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

// What a saw plays while idle, if anything, and while it cuts; an empty cutting sound is the default one.
struct Voice {
    std::string_view idle;
    std::string_view cutting;
};

struct ModelVoice {
    std::string_view model;
    Voice voice;
};

constexpr ModelVoice VOICES[] = {
    {"cutter_001", {"chainsaw_loop", "electronic_knife_loop"}},
    {"cutter_003", {"chainsaw_loop", "chainsaw_cut_loop"}},
    {"cutter_005", {"laser_standby_loop", "laser_cut_loop"}},
    {"cutter_006", {"", "hand_cut"}},
};

// Whose hide also stops the default cutting sound.
constexpr std::string_view LASER = "cutter_005";

void Play(std::string_view name) {
    if (!name.empty()) SoundManager::Instance->PlaySFX(name, true);
}
void Stop(std::string_view name) {
    if (!name.empty()) SoundManager::Instance->StopSFX(name);
}

// Empty sounds without a name.
Voice VoiceOf(const ISawSound& saw) {
    if (saw.m_propName.empty()) return {};
    for (const ModelVoice& each : VOICES) {
        if (each.model == saw.m_propName) return each.voice;
    }
    return {"", saw.getDefaultCuttingSound()};
}

}  // namespace

std::string_view ISawSound::getDefaultCuttingSound() const {
    return m_cuttrtType == CutterType::LineCutter ? "hand_saw_short_cut" : "hand_saw_cut_loop";
}

void ISawSound::PlayToolIdleSound() { Play(VoiceOf(*this).idle); }

void ISawSound::PlayToolWorkingSound() {
    const Voice voice = VoiceOf(*this);
    Stop(voice.idle);
    Play(voice.cutting);
}

void ISawSound::PlayToolEndSound() {
    const Voice voice = VoiceOf(*this);
    Play(voice.idle);
    Stop(voice.cutting);
}

void ISawSound::HideToolSound() {
    const Voice voice = VoiceOf(*this);
    Stop(voice.idle);
    Stop(voice.cutting);
    if (m_propName == LASER) Stop(getDefaultCuttingSound());
}

}  // namespace bauble
