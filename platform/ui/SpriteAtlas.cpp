#include "platform/ui/SpriteAtlas.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"

namespace rs {

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(const std::filesystem::path& description) {
    std::ifstream in(description);
    if (!in) {
        DevLog().warn("ui: no atlas description at {}", description.string());
        return nullptr;
    }
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        DevLog().warn("ui: atlas description {} is not valid JSON", description.string());
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->texture_ = UiTexture::Load(description.parent_path() / doc.value("texture", std::string()));
    if (!atlas->texture_) {
        atlas->texture_ = UiTexture::White();
    }
    for (const nlohmann::json& entry : doc.value("sprites", nlohmann::json::array())) {
        Sprite sprite;
        sprite.name = entry.value("name", std::string());
        sprite.texture = atlas->texture_;
        sprite.position = {entry.value("x", 0.0f), entry.value("y", 0.0f)};
        sprite.size = {entry.value("w", 0.0f), entry.value("h", 0.0f)};
        const nlohmann::json border = entry.value("border", nlohmann::json::array());
        if (border.is_array() && border.size() == 4) {
            sprite.border = {border[0].get<float>(), border[1].get<float>(), border[2].get<float>(),
                             border[3].get<float>()};
        }
        if (!sprite.name.empty()) {
            atlas->sprites_[sprite.name] = sprite;
        }
    }
    return atlas;
}

SpriteAtlas* SpriteAtlas::Default() {
    static const std::unique_ptr<SpriteAtlas> atlas = Load(Paths::dataDir() / "ui" / "atlas.json");
    return atlas.get();
}

const Sprite* SpriteAtlas::Find(const std::string& name) {
    const SpriteAtlas* atlas = Default();
    return atlas ? atlas->Get(name) : nullptr;
}

const Sprite* SpriteAtlas::Get(const std::string& name) const {
    const auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace rs
