/*
 * Adds this component's box to the build geometry as an obstacle, passing the object's matrix
 * along with it.
 */
#include "platform/nav/NavMeshObstacle.h"

#include "platform/nav/NavGeometry.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::AppendTo(NavGeometry& geometry) const {
    geometry.AddObstacleBox(transform()->localToWorldMatrix(), center, size);
}

}  // namespace rs
