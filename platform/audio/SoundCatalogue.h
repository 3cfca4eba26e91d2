#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/SoundItem.h"

namespace rs {

// The sound items by cue name, read from a JSON list next to the clips (SoundCatalogueFile).
class SoundCatalogue {
public:
    // Entries that cannot be used (no cue, a file that is not a readable clip) are left out and
    // values of the wrong kind keep their defaults, each reported (DataProblems).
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
