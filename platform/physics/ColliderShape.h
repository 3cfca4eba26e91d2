#pragma once

#include <memory>
#include <vector>

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace rs {

// A built collision shape with the triangle data it may point into.
struct ColliderShape {
    ColliderShape();
    ~ColliderShape();
    ColliderShape(ColliderShape&&) noexcept;
    ColliderShape& operator=(ColliderShape&&) noexcept;

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<float> vertices;
    std::vector<int> indices;
};

}  // namespace rs
