#include "run/rooms/CircleAddPin.h"

#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "run/rooms/Pinball.h"

RS_REGISTER_COMPONENT(CircleAddPin);

void CircleAddPin::OnTriggerEnter2D(rs::Collider2D& other) {
    Pinball* ball = other.GetComponent<Pinball>();
    if (used_ || ball == nullptr || ball->landed) {
        return;
    }
    used_ = true;
    // The twin is a fresh body at the circle's centre, so it starts at rest and falls from there.
    rs::GameObject* twin =
        rs::Instantiate(other.gameObject(), warpBall ? warpBall.get() : transform()->parent());
    if (twin != nullptr) {
        twin->transform()->SetPositionAndRotation(transform()->position(), transform()->rotation());
    }
    rs::Destroy(gameObject());
}
