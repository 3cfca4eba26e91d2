#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/ui/UiTexture.h"

namespace rs {

// A named region of an atlas texture. Pixel units, origin at the texture's top-left; the border
// (left, bottom, right, top) marks the edges that a sliced image keeps unstretched.
struct Sprite {
    std::string name;
    std::shared_ptr<UiTexture> texture;
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
    glm::vec4 border{0.0f};

    // Texture coordinates of a point given as a fraction of the sprite (0,0 lower-left).
    glm::vec2 Uv(const glm::vec2& fraction) const;
};

}  // namespace rs
