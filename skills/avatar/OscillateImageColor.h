#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/UiImage.h"

// Pulses the brightness of the image on its object between the given colour bounds, on game
// time: it stands still while the game is paused. Alpha is left alone.
class OscillateImageColor : public rs::Component {
    RS_COMPONENT(OscillateImageColor, rs::Component)
public:
    float freq = 5;
    float minR = 0.5f;
    float maxR = 1;
    float minG = 0.5f;
    float maxG = 1;
    float minB = 0.5f;
    float maxB = 1;
    rs::Ref<rs::UiImage> sprite;
    RS_FIELDS(RS_F(freq), RS_F(minR), RS_F(maxR), RS_F(minG), RS_F(maxG), RS_F(minB), RS_F(maxB))

protected:
    void Awake() override;
    void Update() override;
};
