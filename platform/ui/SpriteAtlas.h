#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace rs {

class SpriteRenderer;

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
    // Shows a sprite of the default atlas on a world-space sprite renderer; false, the renderer
    // untouched, when the atlas has no such sprite.
    static bool ShowOn(SpriteRenderer& renderer, const std::string& name);
    // A sprite of the default atlas by name, else the image file of that path (the whole picture).
    static void ShowPictureOn(SpriteRenderer& renderer, const std::string& nameOrPath);

    // Points the renderer at the atlas picture and the sprite's region of it.
    bool Show(SpriteRenderer& renderer, const std::string& name) const;

    const Sprite* Get(const std::string& name) const;
    const std::map<std::string, Sprite>& sprites() const { return sprites_; }
    const std::shared_ptr<UiTexture>& texture() const { return texture_; }

private:
    std::shared_ptr<UiTexture> texture_;
    std::filesystem::path texturePath_;  // empty when the picture was unreadable
    std::map<std::string, Sprite> sprites_;
};

}  // namespace rs
