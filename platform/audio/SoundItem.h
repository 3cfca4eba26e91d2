#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace rs {

// A named sound: the cue the game plays it by, its clip, category, own volume and looping.
struct SoundItem {
    std::string cue;
    std::shared_ptr<AudioClip> clip;
    std::string category;
    float volume = 1;
    bool loop = false;
};

}  // namespace rs
