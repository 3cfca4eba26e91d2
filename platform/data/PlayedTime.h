#pragma once

#include "platform/data/TimeSpan.h"

namespace rs {

// How long the game has run on the profile of the current save file: the played time every
// saved-games commit carries, so a conflict keeps the copy played longest. Time since the last
// flush counts in memory and is added to the stored total at each read or flush.
class PlayedTime {
public:
    static constexpr const char* kKey = "PlayedTimeSeconds";

    static TimeSpan Total();
    // A restored profile takes the played time of the copy it came from.
    static void Set(TimeSpan total);
    static void Flush();
};

}  // namespace rs
