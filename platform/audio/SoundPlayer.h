#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundCatalogue.h"

namespace rs {

// The game's named-sound player: plays sound items by cue name at
// item volume x category volume x global volume. Category and global volumes apply at once to
// what is playing. Looping items play once per cue until stopped.
class SoundPlayer {
public:
    SoundPlayer(AudioBackend& backend, SoundCatalogue catalogue);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The running player, or a silent one when none runs, so callers never need to check.
    static SoundPlayer& Get();

    // Plays the cue once (a looping cue keeps playing until StopLoop); false for an unknown cue.
    bool Play(const std::string& cue);
    // Starts a looping play of the cue unless it is playing already.
    bool StartLoop(const std::string& cue);
    void StopLoop(const std::string& cue);
    // Stops every voice of the cue, one-shots included.
    void Stop(const std::string& cue);
    void StopAll();
    bool IsPlaying(const std::string& cue) const;

    float globalVolume() const { return globalVolume_; }
    void SetGlobalVolume(float volume);
    float CategoryVolume(const std::string& category) const;
    void SetCategoryVolume(const std::string& category, float volume);

    const SoundCatalogue& catalogue() const { return catalogue_; }
    AudioBackend& backend() const { return backend_; }

private:
    struct Playing {
        std::string cue;
        AudioBackend::Voice voice;
        bool loop;
    };
    float VolumeOf(const SoundItem& item) const;
    bool Start(const SoundItem& item, bool loop);
    void RefreshVolumes();
    void Forget();

    AudioBackend& backend_;
    SoundCatalogue catalogue_;
    std::map<std::string, float> categories_;
    float globalVolume_ = 1;
    std::vector<Playing> playing_;
};

}  // namespace rs
