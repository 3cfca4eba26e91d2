#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"

namespace rs {

// The sound catalogue as authored: {"cues": [{"cue": "MenuUi_Tik2", "file": "MenuUi_Tik2.wav",
// "category": "Menu Ui", "volume": 1.0, "loop": false}]}, the file names relative to it.
struct SoundCatalogueFile {
    struct Cue {
        RS_RECORD(Cue)
        std::string cue;
        std::string file;
        std::string category;
        float volume = 1;
        bool loop = false;
        RS_FIELDS(RS_F(cue), RS_F(file), RS_F(category), RS_F(volume), RS_F(loop))
    };

    RS_RECORD(SoundCatalogueFile)
    std::vector<Cue> cues;
    RS_FIELDS(RS_F(cues))
};

}  // namespace rs
