#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace rs {

// Plays nothing: records every request so tests can assert what was heard, and keeps each voice
// "playing" for its clip's length (loops until stopped).
class HeadlessAudioBackend : public AudioBackend {
public:
    struct Played {
        std::string label;
        std::string clip;
        std::string category;
        float volume;
        bool loop;
    };

    Voice Play(const AudioClip& clip, const Request& request) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Advance(float seconds) override;

    const std::vector<Played>& log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // How many times the label was played since the log was cleared.
    int CountOf(const std::string& label) const;
    float VolumeOf(Voice voice) const;
    // The voice of the latest request.
    Voice lastVoice() const { return nextVoice_ - 1; }

private:
    struct VoiceState {
        float remaining;
        float volume;
        bool loop;
    };

    std::vector<Played> log_;
    std::map<Voice, VoiceState> voices_;
    Voice nextVoice_ = 1;
};

}  // namespace rs
