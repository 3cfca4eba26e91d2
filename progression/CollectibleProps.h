#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace Corvex {

// Turns a pickup to the camera and pulses its size.
class CollectibleProps : public rs::Component {
    RS_COMPONENT(CollectibleProps, rs::Component)
public:
    bool faceCamera = true;
    bool oscillate = true;
    RS_FIELDS(RS_F(faceCamera), RS_F(oscillate))

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 defaultScale_{1.0f};
};

}  // namespace Corvex
