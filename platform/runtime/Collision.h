#pragma once

#include <glm/glm.hpp>

namespace rs {

class Collider;
class GameObject;

// A contact between two solid colliders, as seen from one side.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace rs
