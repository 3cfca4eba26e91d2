#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace rs {

// Sound through SDL_mixer: one channel per voice, clips decoded once and kept.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the audio device; check opened() (it stays silent when no device is available).
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    bool opened() const { return opened_; }

    Voice Play(const AudioClip& clip, const Request& request) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;

private:
    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(Voice voice) const;

    bool opened_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::vector<Voice> channelVoice_;
    Voice nextVoice_ = 1;
};

}  // namespace rs
