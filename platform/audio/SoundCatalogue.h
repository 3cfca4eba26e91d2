#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/SoundItem.h"

namespace rs {

// The sound items by cue name, read from a JSON list next to the clips:
//   {"cues": [{"cue": "MenuUi_Tik2", "file": "MenuUi_Tik2.wav", "category": "Menu Ui",
//              "volume": 1.0, "loop": false}]}
class SoundCatalogue {
public:
    // Items whose file is unreadable are left out (and logged).
    static SoundCatalogue Load(const std::filesystem::path& description);
    // data/sounds/cues.json.
    static std::filesystem::path DefaultPath();

    void Add(SoundItem item);
    const SoundItem* Find(const std::string& cue) const;
    const std::map<std::string, SoundItem>& items() const { return items_; }

private:
    std::map<std::string, SoundItem> items_;
};

}  // namespace rs
