#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// A marker area, square or round, sized by its transform's local scale, that gives the framework's
// spawners random points on the ground.
class ArxArea : public rs::Component {
    RS_COMPONENT(ArxArea, rs::Component)
public:
    enum class _AreaType { Square = 0, Circle = 1 };

    _AreaType type = _AreaType::Square;
    rs::Ref<rs::Transform> thisT;
    glm::vec4 gizmoColor{1, 1, 1, 1};
    RS_FIELDS(RS_F(type), RS_F(thisT), RS_F(gizmoColor))

    glm::vec3 GetPos() const;
    // The rotation reduced to its yaw.
    glm::quat GetRotation() const;
    float GetMaximumScale() const;
    glm::vec3 GetPosition() const;

private:
    const rs::Transform* AreaTransform() const;
};

}  // namespace Corvex
