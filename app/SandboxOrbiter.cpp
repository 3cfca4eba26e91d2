/*
 * Each frame turns elapsed time into an angle and places the object on a horizontal circle, with
 * angle 0 at +Z from centre.
 */
#include "app/SandboxOrbiter.h"

#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(SandboxOrbiter);

void SandboxOrbiter::Update() {
    angle_ += degreesPerSecond * rs::Time::deltaTime();
    const float a = glm::radians(angle_);
    const glm::vec3 height(0.0f, transform()->position().y, 0.0f);
    transform()->SetPosition(centre + glm::vec3(std::sin(a) * radius, 0.0f, std::cos(a) * radius) + height);
}
