#pragma once

#include <string>

namespace rs {

class AudioClip;

// What actually makes sound: the mixer in the window build, a recorder in tests.
class AudioBackend {
public:
    using Voice = int;  // 0 is no voice
    struct Request {
        std::string label;     // the cue name, or the clip name for audio sources
        std::string category;  // empty for audio sources
        float volume = 1;      // final volume 0..1
        bool loop = false;
    };

    virtual ~AudioBackend() = default;
    virtual Voice Play(const AudioClip& clip, const Request& request) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Real time passed (the recorder ends one-shots by their length).
    virtual void Advance(float /*seconds*/) {}
};

}  // namespace rs
