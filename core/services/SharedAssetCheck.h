#pragma once

#include <string>

#include "core/services/DataCheckReport.h"

// The rules of the assets the whole game shares: the sound catalogue holds every cue the code
// plays (KeyAudio), the interface atlas reads, and every localisation term the code uses (KeyTxt)
// has an English text.
class SharedAssetCheck {
public:
    static void CheckSounds(DataCheckReport& report);
    static void CheckAtlas(DataCheckReport& report);
    static void CheckLocalisation(DataCheckReport& report);
    // A term defined in two files would show whichever file happened to load last.
    static void CheckTermsDefinedOnce(const std::string& folder, DataCheckReport& report);
};
