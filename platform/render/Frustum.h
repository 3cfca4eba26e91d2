#pragma once

#include <array>

#include <glm/glm.hpp>

namespace rs {

// The six planes of a camera's view volume, for skipping objects that cannot be seen.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the sphere lies wholly outside one of the planes.
    bool Intersects(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace rs
