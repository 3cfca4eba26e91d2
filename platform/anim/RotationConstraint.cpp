/*
 * Blends the object's world rotation toward the source's each LateUpdate, starting from the
 * rotation it has at that moment.
 */
#include "platform/anim/RotationConstraint.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"

namespace rs {

RS_REGISTER_COMPONENT(RotationConstraint);

void RotationConstraint::LateUpdate() {
    const Transform* from = source.get();
    if (!constraintActive || from == nullptr) {
        return;
    }
    // The weights multiply: 0.5 and 0.5 turn the object a quarter of the remaining way.
    const float blend = std::clamp(sourceWeight * weight, 0.0f, 1.0f);
    transform()->SetRotation(glm::slerp(transform()->rotation(), from->rotation(), blend));
}

}  // namespace rs
