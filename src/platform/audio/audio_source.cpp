/*
 * Starts, holds and ends sounds through a list of playbacks, each pairing a shared voice with
 * times on the unscaled clock. Whether a sound is over follows from those times and the voice's
 * flags; nothing is read back from the mixing side. Changes go out through the same flags, and a
 * new voice is announced through Audio::Started. The limit on one-shots looks through all sources
 * in the roster, which a source joins when enabled and leaves when disabled.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/scene/roster.h"

namespace bauble {
namespace {

// Without this wait, a clip played every frame would never get past its first instants and would buzz.
constexpr double MIN_SECONDS_BETWEEN_TAKEOVERS = 0.06;

}  // namespace

// A pause freezes the clock at pauseTime, so a held sound does not run out.
double AudioSource::Playback::Elapsed() const { return pauseTime.value_or(Time::UnscaledNow()) - startTime; }

bool AudioSource::Playback::IsOver() const {
    return voice->stopped || (!voice->loop && Elapsed() >= voice->clip->Length());
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    for (Playback& playback : playbacks) {
        if (playback.isOneShot || playback.IsOver()) continue;
        // Only the present round counts towards the end.
        const double elapsed = playback.Elapsed();
        // Drops the full rounds: 5 s into a 2 s clip, startTime moves on by 4 s and 1 s has
        // elapsed. Otherwise a loop switched off would count as over at once.
        playback.startTime += elapsed - std::fmod(elapsed, playback.voice->clip->Length());
        playback.voice->loop = value;
    }
}

void AudioSource::SetMute(bool value) {
    mute = value;
    for (Playback& playback : playbacks) playback.voice->muted = value;
}

void AudioSource::Play() {
    bool resumed = false;
    for (Playback& playback : playbacks) {
        if (playback.pauseTime) {
            // Must precede the reset, as Elapsed still measures up to pauseTime: started at 1 and
            // held at 3, a sound resumed at 10 gets the start 8.
            playback.startTime = Time::UnscaledNow() - playback.Elapsed();
            playback.pauseTime.reset();
            playback.voice->paused = false;
            resumed = true;
        } else if (!playback.isOneShot) {
            playback.voice->stopped = true;
        }
    }
    if (!resumed && clip && IsActiveAndEnabled()) startVoice(clip, false);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& oneShot) {
    if (oneShot && IsActiveAndEnabled() && makeRoomFor(oneShot)) startVoice(oneShot, true);
}

void AudioSource::Pause() {
    for (Playback& playback : playbacks) {
        if (!playback.IsSounding()) continue;
        playback.pauseTime = Time::UnscaledNow();
        playback.voice->paused = true;
    }
}

void AudioSource::Stop() {
    // Clearing the list alone would silence nothing, since the mixdown keeps its own reference to
    // the voice.
    for (Playback& playback : playbacks) playback.voice->stopped = true;
    playbacks.clear();
}

bool AudioSource::IsPlaying() const { return std::ranges::any_of(playbacks, &Playback::IsSounding); }

Asset<AudioClip> AudioSource::SoundingLoop() const {
    for (const Playback& playback : playbacks) {
        if (playback.voice->loop && playback.IsSounding()) return playback.voice->clip;
    }
    return nullptr;
}

void AudioSource::OnEnable() {
    Roster<AudioSource>::Join(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Roster<AudioSource>::Leave(this);
}

bool AudioSource::makeRoomFor(const Asset<AudioClip>& oneShot) {
    std::vector<const Playback*> rivals;
    for (const AudioSource* source : Roster<AudioSource>::Members()) {
        for (const Playback& playback : source->playbacks) {
            if (playback.isOneShot && playback.voice->clip == oneShot && playback.IsSounding()) {
                rivals.push_back(&playback);
            }
        }
    }
    if (std::ssize(rivals) < MAX_VOICES_PER_CLIP) return true;

    const auto [oldest, newest] = std::ranges::minmax(rivals, {}, &Playback::startTime);
    // If the newest began 0.05 s ago the request is dropped; at 0.07 s the oldest gives way.
    if (newest->Elapsed() < MIN_SECONDS_BETWEEN_TAKEOVERS) return false;
    oldest->voice->stopped = true;
    return true;
}

void AudioSource::startVoice(const Asset<AudioClip>& sound, bool isOneShot) {
    // An empty clip has a length of 0, by which SetLoop would divide, and no sample for a looping
    // channel to read.
    if (sound->samples.empty()) return;
    auto voice = MakeAsset<Voice>();
    voice->clip = sound;
    voice->group = outputGroup;
    voice->loop = loop && !isOneShot;
    voice->muted = mute;
    // Entries that ran out stay listed until the next start or Stop, so the other methods must
    // reckon with them.
    std::erase_if(playbacks, [](const Playback& playback) { return playback.IsOver(); });
    playbacks.push_back({voice, isOneShot, Time::UnscaledNow()});
    // Comes after the flags are set, since the mixdown's handler reads them for the first gain.
    Audio::Started().Raise(voice);
}

}  // namespace bauble
