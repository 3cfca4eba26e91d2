/*
 * Simulates playback with a countdown per voice. Play writes to a log and to a voice table, which
 * live apart: clearing the log stops nothing, and a voice that ends stays in the log.
 */
#include "platform/audio/HeadlessAudioBackend.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace rs {

AudioBackend::Voice HeadlessAudioBackend::Play(const AudioClip& clip, const Request& request) {
    log_.push_back({request.label, clip.name(), request.category, request.volume, request.loop});
    // Numbers start at 1 and are not reused, so 0 stays free for no voice and an old number cannot
    // reach a newer sound.
    const Voice voice = nextVoice_++;
    voices_[voice] = {clip.length(), request.volume, request.loop};
    return voice;
}

void HeadlessAudioBackend::Stop(Voice voice) {
    voices_.erase(voice);
}

bool HeadlessAudioBackend::IsPlaying(Voice voice) const {
    return voices_.contains(voice);
}

void HeadlessAudioBackend::SetVolume(Voice voice, float volume) {
    if (const auto it = voices_.find(voice); it != voices_.end()) {
        it->second.volume = volume;
    }
}

float HeadlessAudioBackend::VolumeOf(Voice voice) const {
    const auto it = voices_.find(voice);
    // An ended or unknown voice reads as 0, the same as one that plays silently.
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void HeadlessAudioBackend::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.loop) {
            it->second.remaining -= seconds;
        }
        // Erasing returns the next entry, so the walk goes on safely. A 0.5 s one-shot advanced
        // twice by 0.25 reaches 0 and is removed; loops keep their time and stay.
        it = it->second.remaining <= 0 && !it->second.loop ? voices_.erase(it) : std::next(it);
    }
}

int HeadlessAudioBackend::CountOf(const std::string& label) const {
    return static_cast<int>(
        std::count_if(log_.begin(), log_.end(), [&](const Played& p) { return p.label == label; }));
}

}  // namespace rs
