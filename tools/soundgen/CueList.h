#pragma once

#include <string>
#include <vector>

// What a cue should sound like; the synthesiser has one recipe per kind.
enum class SoundKind {
    Tick,
    Collect,
    Popup,
    Wrong,
    Fanfare,
    Fail,
    Spin,
    Whoosh,
    Shot,
    Laser,
    Hit,
    Explosion,
    Engine,
    Chime,
    Zap,
    Hum,
};

struct CueSpec {
    std::string cue;
    std::string category;
    SoundKind kind;
    float volume;
    bool loop;
};

// Every sound cue the game plays by name.
const std::vector<CueSpec>& AllCues();
