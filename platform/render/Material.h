#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/runtime/Fields.h"

namespace rs {

// How a surface looks. Each renderer holds its own copy, so tinting one object (an enemy's hit
// flash) never changes another that came from the same template.
struct Material {
    RS_RECORD(Material)
    glm::vec4 color{1.0f};
    std::string mainTexture;  // image path under the data directory; empty: plain colour
    glm::vec2 mainTextureScale{1.0f};
    glm::vec2 mainTextureOffset{0.0f};
    bool unlit = false;  // ignore the light (effects, markers)
    RS_FIELDS(RS_F(color), RS_F(mainTexture), RS_F(mainTextureScale), RS_F(mainTextureOffset), RS_F(unlit))

    bool transparent() const { return color.a < 0.999f; }
};

}  // namespace rs
