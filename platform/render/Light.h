#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

// The scene's directional light: it shines along its transform's +Z. Lit surfaces get
// ambient + color * intensity * max(0, facing). With no light in the scene surfaces show their
// plain colours.
class Light : public Component {
    RS_COMPONENT(Light, Component)
public:
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    glm::vec4 ambient{0.35f, 0.37f, 0.42f, 1.0f};
    RS_FIELDS(RS_F(color), RS_F(intensity), RS_F(ambient))

    // The first enabled light, nullptr when there is none.
    static Light* active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rs
