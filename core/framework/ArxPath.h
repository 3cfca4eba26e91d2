#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// An authored list of waypoints, drawn in the editor as lines between consecutive set points.
class ArxPath : public rs::Component {
    RS_COMPONENT(ArxPath, rs::Component)
public:
    std::vector<rs::Ref<rs::Transform>> waypointList;
    bool showGizmo = true;
    glm::vec4 gizmoColor{0.0f, 0.0f, 1.0f, 1.0f};
    RS_FIELDS(RS_F(waypointList), RS_F(showGizmo), RS_F(gizmoColor))
};

}  // namespace Corvex
