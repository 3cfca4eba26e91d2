#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

class NavGeometry;

// Declares a static obstacle: agents keep out of this box (in the object's frame), plus their radius.
// Read when the mesh is built.
class NavMeshObstacle : public Component {
    RS_COMPONENT(NavMeshObstacle, Component)
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    RS_FIELDS(RS_F(center), RS_F(size))

    void AppendTo(NavGeometry& geometry) const;
};

}  // namespace rs
