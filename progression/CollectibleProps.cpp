/*
 * Aligns a pickup with the main camera's rotation and pulses its scale each frame.
 */
#include "progression/CollectibleProps.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"

namespace Corvex {

RS_REGISTER_COMPONENT(CollectibleProps);

void CollectibleProps::Awake() {
    defaultScale_ = transform()->localScale();
}

void CollectibleProps::Update() {
    if (faceCamera) {
        if (const rs::Camera* camera = rs::Camera::main()) {
            transform()->SetRotation(camera->transform()->rotation());
        }
    }
    if (oscillate) {
        // The factor runs between 1 and 1.1, about once a second. Multiplying the scale saved in
        // Awake keeps pulses from compounding.
        const float pulse = 1 + 0.1f * std::fabs(std::sin(3 * rs::Time::time()));
        transform()->SetLocalScale(defaultScale_ * pulse);
    }
}

}  // namespace Corvex
