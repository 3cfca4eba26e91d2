/*
 * Plays catalogue items through an AudioBackend and keeps a list of the voices it started, so that
 * they can be stopped or rescaled later by cue name. Play and StartLoop look the cue up and meet
 * in Start, which records the new voice in playing_. Voices can end on their own in the backend,
 * so Forget prunes the list before a start or a volume refresh relies on it.
 */
#include "platform/audio/SoundPlayer.h"

#include <algorithm>
#include <set>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/HeadlessAudioBackend.h"
#include "platform/runtime/DevLog.h"

namespace rs {

SoundPlayer::SoundPlayer(AudioBackend& backend, SoundCatalogue catalogue)
    : backend_(backend), catalogue_(std::move(catalogue)) {}

// The backend is held by reference and used here, so it has to outlive the player.
SoundPlayer::~SoundPlayer() {
    StopAll();
}

SoundPlayer& SoundPlayer::Get() {
    if (AudioSystem* system = AudioSystem::Current()) {
        return system->player();
    }
    // Statics are destroyed in reverse order of construction, so silent is still there when
    // fallback's destructor runs StopAll.
    static HeadlessAudioBackend silent;
    static SoundPlayer fallback(silent, SoundCatalogue{});
    return fallback;
}

float SoundPlayer::VolumeOf(const SoundItem& item) const {
    // Each factor lies in 0 to 1, the last two being clamped when set: item 0.5, category 0.5 and
    // global 0.8 give 0.2.
    return std::clamp(item.volume, 0.0f, 1.0f) * CategoryVolume(item.category) * globalVolume_;
}

bool SoundPlayer::Start(const SoundItem& item, bool loop) {
    Forget();
    const AudioBackend::Voice voice =
        backend_.Play(*item.clip, {item.cue, item.category, VolumeOf(item), loop});
    // Voice 0 is not tracked, yet the result is still true, because false is kept for an unknown
    // cue.
    if (voice != 0) {
        playing_.push_back({item.cue, voice, loop});
    }
    return true;
}

bool SoundPlayer::Play(const std::string& cue) {
    const SoundItem* item = catalogue_.Find(cue);
    if (!item) {
        static std::set<std::string> reported;
        if (reported.insert(cue).second) {
            DevLog().warn("audio: no sound item named '{}'", cue);
        }
        return false;
    }
    if (item->loop) {
        return StartLoop(cue);
    }
    return Start(*item, false);
}

bool SoundPlayer::StartLoop(const std::string& cue) {
    const SoundItem* item = catalogue_.Find(cue);
    if (!item) {
        // Play looks the cue up again, finds nothing and returns before it could call StartLoop
        // back; going through it gives the once-per-cue warning.
        return Play(cue);
    }
    Forget();
    const bool looping = std::any_of(playing_.begin(), playing_.end(),
                                     [&](const Playing& p) { return p.cue == cue && p.loop; });
    return looping || Start(*item, true);
}

void SoundPlayer::StopLoop(const std::string& cue) {
    for (const Playing& p : playing_) {
        if (p.cue == cue && p.loop) {
            backend_.Stop(p.voice);
        }
    }
    // Erased after the loop, since erasing inside it would invalidate its iterators. One-shots of
    // the cue play on.
    std::erase_if(playing_, [&](const Playing& p) { return p.cue == cue && p.loop; });
}

void SoundPlayer::Stop(const std::string& cue) {
    for (const Playing& p : playing_) {
        if (p.cue == cue) {
            backend_.Stop(p.voice);
        }
    }
    std::erase_if(playing_, [&](const Playing& p) { return p.cue == cue; });
}

void SoundPlayer::StopAll() {
    for (const Playing& p : playing_) {
        backend_.Stop(p.voice);
    }
    playing_.clear();
}

bool SoundPlayer::IsPlaying(const std::string& cue) const {
    // Asks the backend too, as playing_ may still hold voices that have ended.
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const Playing& p) { return p.cue == cue && backend_.IsPlaying(p.voice); });
}

void SoundPlayer::SetGlobalVolume(float volume) {
    globalVolume_ = std::clamp(volume, 0.0f, 1.0f);
    RefreshVolumes();
}

float SoundPlayer::CategoryVolume(const std::string& category) const {
    const auto it = categories_.find(category);
    return it == categories_.end() ? 1.0f : it->second;
}

void SoundPlayer::SetCategoryVolume(const std::string& category, float volume) {
    categories_[category] = std::clamp(volume, 0.0f, 1.0f);
    RefreshVolumes();
}

void SoundPlayer::RefreshVolumes() {
    Forget();
    for (const Playing& p : playing_) {
        if (const SoundItem* item = catalogue_.Find(p.cue)) {
            backend_.SetVolume(p.voice, VolumeOf(*item));
        }
    }
}

void SoundPlayer::Forget() {
    std::erase_if(playing_, [this](const Playing& p) { return !backend_.IsPlaying(p.voice); });
}

}  // namespace rs
