#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace rs {

// A texture with named sprites, read from a JSON description next to it (SpriteAtlasFile).
class SpriteAtlas {
public:
    // Reads the description and its texture; none when the description is unreadable. Values of the
    // wrong kind keep their defaults and unusable sprites are left out, each reported (DataProblems).
    static std::unique_ptr<SpriteAtlas> Load(const std::filesystem::path& description);
    // The game's interface atlas (data/ui/atlas.json), read on first use.
    static SpriteAtlas* Default();
    // A sprite of the default atlas by name; none when missing.
    static const Sprite* Find(const std::string& name);

    const Sprite* Get(const std::string& name) const;
    const std::map<std::string, Sprite>& sprites() const { return sprites_; }
    const std::shared_ptr<UiTexture>& texture() const { return texture_; }

private:
    std::shared_ptr<UiTexture> texture_;
    std::map<std::string, Sprite> sprites_;
};

}  // namespace rs
