/*
 * Declares a circular 2D collider that is built as a single circle shape.
 */
#pragma once

#include "platform/physics2d/Collider2D.h"

namespace rs {

class CircleCollider2D : public Collider2D {
    RS_COMPONENT(CircleCollider2D, Collider2D)
public:
    // Measured before the object's scale; zero or less makes the shape unusable.
    float radius = 0.5f;
    RS_FIELDS(RS_F(radius))

    bool BuildShapes(const ShapeFrame2D& frame, std::vector<std::unique_ptr<b2Shape>>& shapes) const override;
    void AppendShapeKey(std::vector<float>& key) const override;
};

}  // namespace rs
