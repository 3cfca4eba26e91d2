#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"

namespace rs {

class NavGeometry;

// Declares walkable floor for the navigation mesh: a box in the object's frame whose top is walked on.
// Read when the mesh is built (scene load or NavigationSystem::BuildNavMesh).
class NavMeshSurface : public Component {
    RS_COMPONENT(NavMeshSurface, Component)
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    RS_FIELDS(RS_F(center), RS_F(size))

    void AppendTo(NavGeometry& geometry) const;
};

}  // namespace rs
