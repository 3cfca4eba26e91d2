#include "platform/audio/SoundCatalogue.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

std::filesystem::path SoundCatalogue::DefaultPath() {
    return Paths::dataDir() / "sounds" / "cues.json";
}

SoundCatalogue SoundCatalogue::Load(const std::filesystem::path& description) {
    SoundCatalogue catalogue;
    std::ifstream in(description);
    if (!in) {
        DevLog().warn("audio: no sound catalogue at {}", description.string());
        return catalogue;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        DevLog().warn("audio: sound catalogue {} is not valid JSON", description.string());
        return catalogue;
    }
    for (const nlohmann::json& entry : doc.value("cues", nlohmann::json::array())) {
        if (!entry.is_object()) {
            continue;
        }
        SoundItem item;
        item.cue = entry.value("cue", std::string());
        const std::string file = entry.value("file", std::string());
        item.category = entry.value("category", std::string());
        item.volume = entry.value("volume", 1.0f);
        item.loop = entry.value("loop", false);
        // Files stay inside the sounds folder.
        if (item.cue.empty() || file.empty() || file.find("..") != std::string::npos || file.front() == '/') {
            DevLog().warn("audio: catalogue entry without a usable cue or file skipped");
            continue;
        }
        item.clip = AudioClip::Load(description.parent_path() / file, item.cue);
        if (item.clip) {
            catalogue.Add(std::move(item));
        }
    }
    return catalogue;
}

void SoundCatalogue::Add(SoundItem item) {
    std::string cue = item.cue;
    items_[std::move(cue)] = std::move(item);
}

const SoundItem* SoundCatalogue::Find(const std::string& cue) const {
    const auto it = items_.find(cue);
    return it == items_.end() ? nullptr : &it->second;
}

}  // namespace rs
