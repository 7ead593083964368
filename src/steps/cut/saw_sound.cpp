#include "steps/cut/saw_sound.h"

#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

void Play(std::string_view name) { SoundManager::Instance->PlaySFX(name, true); }
void Stop(std::string_view name) { SoundManager::Instance->StopSFX(name); }

// A powered saw: its idle loop gives way to its cutting loop.
struct PoweredSaw {
    std::string_view model;
    std::string_view idle;
    std::string_view cutting;
};

constexpr PoweredSaw POWERED[] = {
    {"cutter_001", "chainsaw_loop", "electronic_knife_loop"},
    {"cutter_003", "chainsaw_loop", "chainsaw_cut_loop"},
    {"cutter_005", "laser_standby_loop", "laser_cut_loop"},
};

constexpr std::string_view HACKSAW = "cutter_006";
constexpr std::string_view HACKSAW_CUT = "hand_cut";
constexpr std::string_view LASER = "cutter_005";

const PoweredSaw* Powered(std::string_view model) {
    for (const PoweredSaw& saw : POWERED) {
        if (saw.model == model) return &saw;
    }
    return nullptr;
}

}  // namespace

std::string_view ISawSound::getDefaultCuttingSound() const {
    return m_cuttrtType == CutterType::LineCutter ? "hand_saw_short_cut" : "hand_saw_cut_loop";
}

void ISawSound::PlayToolIdleSound() {
    if (const PoweredSaw* saw = Powered(m_propName)) Play(saw->idle);
}

void ISawSound::PlayToolWorkingSound() {
    if (m_propName.empty()) return;
    if (const PoweredSaw* saw = Powered(m_propName)) {
        Stop(saw->idle);
        Play(saw->cutting);
    } else {
        Play(m_propName == HACKSAW ? HACKSAW_CUT : getDefaultCuttingSound());
    }
}

void ISawSound::PlayToolEndSound() {
    if (m_propName.empty()) return;
    if (const PoweredSaw* saw = Powered(m_propName)) {
        Play(saw->idle);
        Stop(saw->cutting);
    } else {
        Stop(m_propName == HACKSAW ? HACKSAW_CUT : getDefaultCuttingSound());
    }
}

void ISawSound::HideToolSound() {
    if (m_propName.empty()) return;
    if (const PoweredSaw* saw = Powered(m_propName)) {
        Stop(saw->idle);
        Stop(saw->cutting);
        if (m_propName == LASER) Stop(getDefaultCuttingSound());
    } else {
        Stop(m_propName == HACKSAW ? HACKSAW_CUT : getDefaultCuttingSound());
    }
}

}  // namespace bauble
