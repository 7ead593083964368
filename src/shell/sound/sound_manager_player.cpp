/*
 * Keeps a growing list of records per layer and plays each sound on the first one whose source is
 * idle and not paused. PlaySound picks the record, names it, loads the clip and starts it as a
 * loop or a one-shot. Stopping and querying by name go through Carries, so they match what a
 * source holds now.
 */
#include "shell/sound/sound_manager_player.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/scene/assets.h"

namespace bauble {
namespace {

// The mixer must use these names: they pick the output group, and "BGM" also gives the volume
// parameter "BGM_Volume".
std::string_view LayerName(SoundType layer) { return layer == SoundType::BGM ? "BGM" : "SFX"; }

}  // namespace

void SoundManagerPlayer::Awake() {
    // Both layers are entered here because the other methods look them up with at(), which throws
    // for a missing key.
    _layers = {{SoundType::BGM, {}}, {SoundType::SFX, {}}};
    if (!masterMixer) masterMixer = Assets::Load<AudioMixer>("AudioMixer");
}

SoundManagerClip& SoundManagerPlayer::PlaySound(std::string_view clipName, SoundType layer, bool isLooping) {
    SoundManagerClip& record = FindFreeAudioSource(layer, clipName);
    // The name must be set first, as LoadSoundClip loads from it.
    record._audioClipPath = clipName;
    record.LoadSoundClip();
    AudioSource& source = *record._audiSource;
    // A reused source still has the loop flag of its last sound, so the flag is set on each play.
    source.SetLoop(isLooping);
    if (isLooping) {
        source.Play();
    } else {
        source.PlayOneShot(source.clip);
    }
    return record;
}

SoundManagerClip& SoundManagerPlayer::FindFreeAudioSource(SoundType layer, std::string_view clipName) {
    auto& records = _layers.at(layer);
    for (SoundManagerClip& record : records) {
        if (!record._audiSource->IsPlaying() && !record._isPaused) return record;
    }
    // With "glow" sounding on the only record, a second "glow" gets a new record on the same
    // source, where its one-shot mixes in, while "fail" gets a source of its own.
    Ref<AudioSource> source = lastSourceOf(clipName, layer);
    if (!source) source = node->Add<AudioSource>();
    source->outputGroup = GetAudioGroup(layer);
    source->playOnAwake = false;
    // Adding at the end of a deque leaves references to its elements valid, so records returned
    // earlier stay usable.
    return records.emplace_back(SoundManagerClip{._audiSource = source});
}

void SoundManagerPlayer::StopAllSoundsOnLayer(SoundType layer) {
    for (SoundManagerClip& record : _layers.at(layer)) record._audiSource->Stop();
}

void SoundManagerPlayer::StopSFX(std::string_view clipName) {
    for (SoundManagerClip& record : _layers.at(SoundType::SFX)) {
        if (record.Carries(clipName) && record._audiSource->IsPlaying()) record._audiSource->Stop();
    }
}

void SoundManagerPlayer::StopLoopSFX() {
    for (SoundManagerClip& record : _layers.at(SoundType::SFX)) {
        if (record._audiSource->Loop()) record._audiSource->Stop();
    }
}

bool SoundManagerPlayer::IsPlaying(std::string_view clipName, SoundType layer) const {
    return std::ranges::any_of(_layers.at(layer), [&](const SoundManagerClip& record) {
        return record.Carries(clipName) && record._audiSource->IsPlaying();
    });
}

float SoundManagerPlayer::GetClipLength(std::string_view clipName, SoundType layer) const {
    Ref<AudioSource> source = lastSourceOf(clipName, layer);
    // Carries has already checked that the source has a clip, so a source found here can be asked
    // for its length.
    return source ? source->clip->Length() : 0;
}

void SoundManagerPlayer::SetLayerVolume(SoundType layer, float pVolume) {
    masterMixer->SetFloat(fmt::format("{0}_Volume", LayerName(layer)), pVolume);
}

Asset<AudioMixerGroup> SoundManagerPlayer::GetAudioGroup(SoundType layer) const {
    Asset<AudioMixerGroup> group = masterMixer->FindGroup(LayerName(layer));
    if (group) Log::Info("SetAudioGroup to: {}", group->name);
    return group;
}

Ref<AudioSource> SoundManagerPlayer::lastSourceOf(std::string_view clipName, SoundType layer) const {
    Ref<AudioSource> source;
    for (const SoundManagerClip& record : _layers.at(layer)) {
        if (record.Carries(clipName)) source = record._audiSource;
    }
    return source;
}

}  // namespace bauble
