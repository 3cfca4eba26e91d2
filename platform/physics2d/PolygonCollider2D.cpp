/*
 * Turns a list of corners into one Box2D polygon placed by the given frame, and writes the same
 * corners into the collider's shape key.
 */
#include "platform/physics2d/PolygonCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "platform/physics2d/ConvexPolygon2D.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(PolygonCollider2D);

bool PolygonCollider2D::BuildShapes(const ShapeFrame2D& frame,
                                    std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    std::vector<glm::vec2> placed;
    for (const glm::vec2& p : points) {
        placed.push_back(frame.Point(offset + p));
    }
    std::unique_ptr<b2PolygonShape> polygon = MakeConvexPolygon(std::move(placed));
    // A null polygon fails the build and leaves shapes as it was.
    if (!polygon) {
        return false;
    }
    shapes.push_back(std::move(polygon));
    return true;
}

void PolygonCollider2D::AppendShapeKey(std::vector<float>& key) const {
    Collider2D::AppendShapeKey(key);
    // Three corners append seven floats: the count, then x and y of each.
    key.push_back(static_cast<float>(points.size()));
    for (const glm::vec2& p : points) {
        key.insert(key.end(), {p.x, p.y});
    }
}

}  // namespace rs
