/*
 * Builds one Box2D circle at the mapped offset and adds the radius to the rebuild key.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include "platform/runtime/ComponentRegistry.h"

namespace rs {

RS_REGISTER_COMPONENT(CircleCollider2D);

bool CircleCollider2D::BuildShapes(const ShapeFrame2D& frame,
                                   std::vector<std::unique_ptr<b2Shape>>& shapes) const {
    // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 under scale (2, 1)
    // gives 1.0.
    const float scaled = radius * frame.Scale();
    // The negated test also refuses a NaN radius.
    if (!(scaled > 0)) {
        return false;
    }
    auto circle = std::make_unique<b2CircleShape>();
    const glm::vec2 center = frame.Point(offset);
    circle->m_p.Set(center.x, center.y);
    circle->m_radius = scaled;
    shapes.push_back(std::move(circle));
    return true;
}

void CircleCollider2D::AppendShapeKey(std::vector<float>& key) const {
    Collider2D::AppendShapeKey(key);
    key.push_back(radius);
}

}  // namespace rs
