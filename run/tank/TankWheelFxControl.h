#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class TouchInput;

// Scrolls a track mesh's texture while the movement stick is pushed, so the tracks seem to roll.
class TankWheelFxControl : public rs::Component {
    RS_COMPONENT(TankWheelFxControl, rs::Component)
public:
    static constexpr float kOffsetSpeed = 0.5f;

    rs::Ref<rs::Component> WheelMove;  // the run's movement stick (a component implementing TouchInput)
    glm::vec2 _WheelMat{0.0f};         // the texture offset written to the mesh's material
    bool IsMove = false;
    float OffsetSpeed = kOffsetSpeed;  // texture widths per second
    bool OffSetX = false;              // scroll the x offset, else the y offset
    RS_FIELDS(RS_F(WheelMove), RS_F(_WheelMat), RS_F(IsMove), RS_F(OffsetSpeed), RS_F(OffSetX))

protected:
    void Start() override;
    void Update() override;

private:
    const TouchInput* Stick() const;
};
