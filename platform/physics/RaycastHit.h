#pragma once

#include <glm/glm.hpp>

namespace rs {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One hit of a ray or sphere cast. A sphere cast that starts overlapping a collider reports it at
// distance 0, at the cast's origin, with the normal facing back along the cast.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace rs
