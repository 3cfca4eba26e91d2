#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rs {

// Where a collider's shape stands: its centre and turn in world space, and its object's scale
// (absolute values). The shape's own frame has its origin at the centre and is not scaled.
struct ShapePose {
    glm::vec3 centre{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::vec3 ToLocal(const glm::vec3& world) const { return glm::inverse(rotation) * (world - centre); }
    glm::vec3 ToWorld(const glm::vec3& local) const { return centre + rotation * local; }
};

}  // namespace rs
