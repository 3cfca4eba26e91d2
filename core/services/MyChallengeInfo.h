#pragma once

#include "platform/runtime/Fields.h"

// One chapter's challenge progress; the record of chapter n is the profile list entry at n.
struct MyChallengeInfo {
    RS_RECORD(MyChallengeInfo)
    int challengeID = 0;
    bool FirstComplete = false;   // normal challenge won
    bool SeconeComplete = false;  // hard challenge won
    bool FirstCollected = false;
    bool SeconeCollected = false;
    RS_FIELDS(RS_F(challengeID), RS_F(FirstComplete), RS_F(SeconeComplete), RS_F(FirstCollected),
              RS_F(SeconeCollected))
};
