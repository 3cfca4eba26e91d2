/*
 * Builds a table of named sprites from an authored description and serves it either as pointers to
 * sprites or by writing a picture path and region into a world-space renderer. The static lookups
 * go through one shared default atlas and treat one that failed to load like a missing sprite. An
 * unreadable description makes Load fail, but an unreadable picture does not: names and regions
 * stay usable over a white texture.
 */
#include "platform/ui/SpriteAtlas.h"

#include "platform/data/AuthoredFile.h"
#include "platform/data/DataProblems.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/SpriteAtlasFile.h"

namespace rs {

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& description) {
    SpriteAtlasFile authored;
    if (!AuthoredFile::Read(description, authored)) {
        return nullptr;
    }
    const std::string file = description.string();
    auto atlas = std::make_unique<SpriteAtlas>();
    if (!authored.texture.empty()) {
        // The path operator joins a relative name to the description's folder; an absolute one
        // replaces the folder.
        atlas->texturePath_ = description.parent_path() / authored.texture;
        atlas->texture_ = UiTexture::Load(atlas->texturePath_);
    }
    if (!atlas->texture_) {
        DataProblems::Add(file, "texture", "names no readable picture; the sprites are drawn plain white");
        atlas->texture_ = UiTexture::White();
        atlas->texturePath_.clear();
    }
    for (size_t i = 0; i < authored.sprites.size(); ++i) {
        const SpriteAtlasFile::Entry& entry = authored.sprites[i];
        // The index leads a report to its entry, as in sprites[2].name.
        const std::string where = "sprites[" + std::to_string(i) + "]";
        if (entry.name.empty()) {
            DataProblems::Add(file, where + ".name", "is missing or empty; the sprite is skipped");
            continue;
        }
        Sprite sprite{entry.name, atlas->texture_, {entry.x, entry.y}, {entry.w, entry.h}, glm::vec4(0.0f)};
        if (entry.border.size() == 4) {
            sprite.border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]};
        } else if (!entry.border.empty()) {
            // An absent border is normal and goes unreported; only a wrong count is.
            DataProblems::Add(file, where + ".border", "is not four numbers; the sprite has no border");
        }
        // A later entry with the same name replaces the earlier one.
        atlas->sprites_[sprite.name] = sprite;
    }
    return atlas;
}

SpriteAtlas* SpriteAtlas::Default() {
    // Loading happens once, on the first call. A failure is kept as well: later calls return null
    // without trying again.
    static const std::unique_ptr<SpriteAtlas> atlas = Load(Paths::dataDir() / "ui" / "atlas.json");
    return atlas.get();
}

const Sprite* SpriteAtlas::Find(const std::string& name) {
    const SpriteAtlas* atlas = Default();
    return atlas ? atlas->Get(name) : nullptr;
}

bool SpriteAtlas::ShowOn(SpriteRenderer& renderer, const std::string& name) {
    const SpriteAtlas* atlas = Default();
    return atlas != nullptr && atlas->Show(renderer, name);
}

void SpriteAtlas::ShowPictureOn(SpriteRenderer& renderer, const std::string& nameOrPath) {
    // Atlas names come first, so a sprite hides an image file whose path is spelled the same.
    if (!ShowOn(renderer, nameOrPath)) {
        renderer.sprite = nameOrPath;
        // Resets the region, which may still be that of an atlas sprite shown earlier.
        renderer.region = {0.0f, 0.0f, 1.0f, 1.0f};
    }
}

bool SpriteAtlas::Show(SpriteRenderer& renderer, const std::string& name) const {
    const Sprite* sprite = Get(name);
    if (sprite == nullptr) {
        return false;
    }
    const glm::vec2 lowerLeft = sprite->Uv({0.0f, 0.0f});
    const glm::vec2 upperRight = sprite->Uv({1.0f, 1.0f});
    // Interface textures count rows from the top, world textures from the bottom.
    renderer.sprite = texturePath_.string();
    // In a texture 100 pixels high, a sprite at y 20 with height 30 has its lower edge at 0.5,
    // which stays 0.5, and its upper edge at 0.2, which becomes 0.8.
    renderer.region = {lowerLeft.x, 1.0f - lowerLeft.y, upperRight.x, 1.0f - upperRight.y};
    return true;
}

const Sprite* SpriteAtlas::Get(const std::string& name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace rs
