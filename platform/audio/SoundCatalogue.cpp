/*
 * Turns the authored cue list into a lookup table from cue name to playable sound. Load reads the
 * list into a SoundCatalogueFile, checks the entries in file order, loads their clips and stores
 * them through Add; SoundPlayer gets items back through Find. A rejected entry is reported and
 * costs only itself, and a list that cannot be read gives an empty catalogue.
 */
#include "platform/audio/SoundCatalogue.h"

#include "platform/audio/SoundCatalogueFile.h"
#include "platform/data/AuthoredFile.h"
#include "platform/data/DataProblems.h"
#include "platform/runtime/Paths.h"

namespace rs {

std::filesystem::path SoundCatalogue::DefaultPath() {
    return Paths::dataDir() / "sounds" / "cues.json";
}

SoundCatalogue SoundCatalogue::Load(const std::filesystem::path& description) {
    SoundCatalogue catalogue;
    SoundCatalogueFile authored;
    if (!AuthoredFile::Read(description, authored)) {
        return catalogue;
    }
    const std::string file = description.string();
    for (size_t i = 0; i < authored.cues.size(); ++i) {
        SoundCatalogueFile::Cue& entry = authored.cues[i];
        // Counts from zero over all authored entries, skipped ones included, so the third entry is
        // reported as cues[2].
        const std::string where = "cues[" + std::to_string(i) + "]";
        if (entry.cue.empty()) {
            DataProblems::Add(file, where + ".cue", "is missing or empty; the entry is skipped");
            continue;
        }
        // Files stay inside the sounds folder.
        if (entry.file.empty() || entry.file.find("..") != std::string::npos || entry.file.front() == '/') {
            DataProblems::Add(file, where + ".file",
                              "does not name a file in the sounds folder; the entry is skipped");
            continue;
        }
        if (catalogue.Find(entry.cue) != nullptr) {
            DataProblems::Add(file, where + ".cue",
                              "names \"" + entry.cue + "\" again; this entry replaces the first");
        }
        SoundItem item{entry.cue, AudioClip::Load(description.parent_path() / entry.file, entry.cue),
                       entry.category, entry.volume, entry.loop};
        // SoundPlayer::Start dereferences the clip without a check, so an item without one must
        // not be stored.
        if (!item.clip) {
            DataProblems::Add(file, where + ".file", "is not a readable WAV file; the entry is skipped");
            continue;
        }
        catalogue.Add(std::move(item));
    }
    return catalogue;
}

void SoundCatalogue::Add(SoundItem item) {
    // The key is a copy, so the stored item keeps its own cue; an item already under that cue is
    // overwritten.
    std::string cue = item.cue;
    items_[std::move(cue)] = std::move(item);
}

const SoundItem* SoundCatalogue::Find(const std::string& cue) const {
    const auto it = items_.find(cue);
    return it == items_.end() ? nullptr : &it->second;
}

}  // namespace rs
