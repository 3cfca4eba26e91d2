/*
 * Controls how a built shape dies and moves, keeping the arrays it reads alive until it is gone.
 */
#include "platform/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

namespace rs {

ColliderShape::ColliderShape() = default;
ColliderShape::~ColliderShape() {
    shape.reset();  // the mesh shape points into the triangle data
    triangles.reset();
}
ColliderShape::ColliderShape(ColliderShape&&) noexcept = default;
ColliderShape& ColliderShape::operator=(ColliderShape&& other) noexcept {
    shape.reset();
    triangles.reset();
    shape = std::move(other.shape);
    triangles = std::move(other.triangles);
    vertices = std::move(other.vertices);
    // Moving a vector hands over its buffer, so addresses stored in the triangle array stay valid.
    indices = std::move(other.indices);
    return *this;
}

}  // namespace rs
