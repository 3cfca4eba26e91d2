/*
 * Turns a transform into a spawn region and draws random points from it. Position, yaw, size and
 * random points all go through AreaTransform, so they describe the same region whichever transform
 * is in use.
 */
#include "core/framework/ArxArea.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"

namespace Corvex {

RS_REGISTER_COMPONENT(ArxArea);

// An assigned thisT takes precedence; otherwise the component's own transform defines the area.
const rs::Transform* ArxArea::AreaTransform() const {
    return thisT ? thisT.get() : transform();
}

glm::vec3 ArxArea::GetPos() const {
    return AreaTransform()->position();
}

glm::quat ArxArea::GetRotation() const {
    return rs::Math::Euler(0, AreaTransform()->eulerAngles().y, 0);
}

// The largest axis serves as the circle's radius, so a scale of (2, 1, 5) gives radius 5.
float ArxArea::GetMaximumScale() const {
    const glm::vec3 scale = AreaTransform()->localScale();
    return std::max({scale.x, scale.y, scale.z});
}

glm::vec3 ArxArea::GetPosition() const {
    const rs::Transform* area = AreaTransform();
    const glm::quat rotation = area->rotation();
    if (type == _AreaType::Circle) {
        glm::vec3 direction(rs::Random::Range(-1.0f, 1.0f), 0, rs::Random::Range(-1.0f, 1.0f));
        const float length = glm::length(direction);
        // Both draws can be zero, and dividing by that length would give an invalid position; the
        // centre is used instead.
        direction = length > 0 ? direction / length : glm::vec3(0.0f);
        return area->position() + rotation * direction * rs::Random::Range(0.0f, GetMaximumScale());
    }
    const glm::vec3 scale = area->localScale();
    // The scale acts as a half extent: a scale.x of 5 gives offsets from -5 to 5, ten units
    // across. The offset is turned by the area's rotation before it is added.
    const glm::vec3 offset(rs::Random::Range(-scale.x, scale.x), 0, rs::Random::Range(-scale.z, scale.z));
    return area->position() + rotation * offset;
}

}  // namespace Corvex
