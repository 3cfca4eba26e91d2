#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

// Pulses the transparency of the image on its object, on unscaled time: it keeps blinking while
// the game is paused. Colour is left alone.
class UI_OscImageAlpha : public rs::Component {
    RS_COMPONENT(UI_OscImageAlpha, rs::Component)
public:
    float freq = 1.5f;
    float max = 0.5f;
    float min = 0;
    rs::Ref<rs::UiImage> img;
    glm::vec4 color{1.0f};
    RS_FIELDS(RS_F(freq), RS_F(max), RS_F(min))

protected:
    void Awake() override;
    void Update() override;
};
