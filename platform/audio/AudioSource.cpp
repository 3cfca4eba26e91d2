/*
 * Ties one backend voice to a component: Play starts it and keeps its number in voice_, and Stop,
 * disabling or destroying the component ends it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(AudioSource);

namespace {
AudioBackend& Backend() {
    return SoundPlayer::Get().backend();
}
}  // namespace

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Play() {
    Stop();
    if (!clip || !isActiveAndEnabled()) {
        return;
    }
    // Only the applied copy is clamped here. A volume field of 1.5 plays at 1, and the next
    // LateUpdate sees the difference and brings the field to 1 too.
    appliedVolume_ = std::clamp(volume, 0.0f, 1.0f);
    voice_ = Backend().Play(*clip, {clip->name(), {}, appliedVolume_, loop});
}

void AudioSource::Stop() {
    // Zero means no voice is held, which makes repeated stops harmless, such as OnDisable followed
    // by OnDestroy.
    if (voice_ != 0) {
        Backend().Stop(voice_);
        voice_ = 0;
    }
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && Backend().IsPlaying(voice_);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    appliedVolume_ = volume;
    if (voice_ != 0) {
        Backend().SetVolume(voice_, volume);
    }
}

void AudioSource::LateUpdate() {
    if (voice_ != 0 && volume != appliedVolume_) {
        SetVolume(volume);
    }
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (isActiveAndEnabled()) {
        // The voice number is not kept, so Stop and later volume changes do not reach a one-shot.
        Backend().Play(oneShot, {oneShot.name(), {}, std::clamp(volume * volumeScale, 0.0f, 1.0f), false});
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace rs
