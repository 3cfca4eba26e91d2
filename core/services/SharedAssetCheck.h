#pragma once

#include "core/services/DataCheckReport.h"

// The rules of the assets the whole game shares: the sound catalogue holds every cue the code
// plays (KeyAudio), the interface atlas reads, and every localisation term the code uses (KeyTxt)
// has an English text.
class SharedAssetCheck {
public:
    static void CheckSounds(DataCheckReport& report);
    static void CheckAtlas(DataCheckReport& report);
    static void CheckLocalisation(DataCheckReport& report);
};
