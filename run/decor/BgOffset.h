#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RawImage.h"

// Scrolls the texture of an interface image at a steady speed.
class BgOffset : public rs::Component {
    RS_COMPONENT(BgOffset, rs::Component)
public:
    glm::vec2 speed{0.01f, 0.01f};  // texture units per second
    rs::Ref<rs::RawImage> RawImage;
    glm::vec2 offset{0.0f};  // the step of the last frame
    RS_FIELDS(RS_F(speed), RS_F(RawImage), RS_F(offset))

protected:
    void Update() override;
};
