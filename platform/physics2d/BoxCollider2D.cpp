/*
 * Turns an offset rectangle into one Box2D polygon in body space, and adds its size to the key
 * that shows when the shape must be rebuilt.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include "platform/physics2d/ConvexPolygon2D.h"
#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(BoxCollider2D);

bool BoxCollider2D::BuildShapes(const ShapeFrame2D& frame,
                                std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    const glm::vec2 half = size * 0.5f;
    // Each corner is mapped on its own, so turning, uneven scale and shear all reach the polygon.
    std::unique_ptr<b2PolygonShape> box = MakeConvexPolygon({
        frame.Point(offset + glm::vec2(-half.x, -half.y)),
        frame.Point(offset + glm::vec2(half.x, -half.y)),
        frame.Point(offset + glm::vec2(half.x, half.y)),
        frame.Point(offset + glm::vec2(-half.x, half.y)),
    });
    // A size of 0 on either axis encloses no area and ends here, leaving shapes untouched.
    if (!box) {
        return false;
    }
    shapes.push_back(std::move(box));
    return true;
}

void BoxCollider2D::AppendShapeKey(std::vector<float>& key) const {
    Collider2D::AppendShapeKey(key);
    key.insert(key.end(), {size.x, size.y});
}

}  // namespace rs
