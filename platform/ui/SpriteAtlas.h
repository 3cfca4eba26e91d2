#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace rs {

// A texture with named sprites, read from a JSON description next to it:
//   {"texture": "atlas.png", "sprites": [{"name": "coin", "x": 0, "y": 0, "w": 64, "h": 64,
//                                          "border": [0, 0, 0, 0]}]}
class SpriteAtlas {
public:
    // Reads the description and its texture; none when the description is unreadable.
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
