/*
 * Adds this component's box to the build geometry as walkable floor, passing the object's matrix
 * along with it.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/nav/NavGeometry.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::AppendTo(NavGeometry& geometry) const {
    geometry.AddWalkableBox(transform()->localToWorldMatrix(), center, size);
}

}  // namespace rs
