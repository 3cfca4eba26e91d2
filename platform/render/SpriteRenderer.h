#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

// A picture on a quad that always faces the camera, centred on its object, sized in world units
// (times the object's scale).
class SpriteRenderer : public Component {
    RS_COMPONENT(SpriteRenderer, Component)
public:
    std::string sprite;  // image path under the data directory; empty: a plain rectangle
    // The part of the image drawn, in texture coordinates (lower-left u, v, upper-right u, v), so
    // one region of a sheet of pictures can be shown.
    glm::vec4 region{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 color{1.0f};
    glm::vec2 size{1.0f};
    bool flipX = false;
    bool flipY = false;
    RS_FIELDS(RS_F(sprite), RS_F(region), RS_F(color), RS_F(size), RS_F(flipX), RS_F(flipY))

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rs
