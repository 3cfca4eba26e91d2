#pragma once

#include "platform/physics2d/ContactReceiver2D.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// A doubling circle of the drop-pin board: the first ball through it gets a twin, then it is gone.
class CircleAddPin : public rs::Component, public rs::ContactReceiver2D {
    RS_COMPONENT(CircleAddPin, rs::Component)
public:
    rs::Ref<rs::Transform> warpBall;  // the parent of the balls it adds
    RS_FIELDS(RS_F(warpBall))

    void OnTriggerEnter2D(rs::Collider2D& other) override;

private:
    bool used_ = false;
};
