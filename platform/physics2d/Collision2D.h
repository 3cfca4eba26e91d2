#pragma once

#include <glm/glm.hpp>

namespace rs {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A contact between two solid 2D colliders as seen by one of them. Points and directions are in the
// board's plane (its world's local X/Y).
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Rigidbody2D* rigidbody = nullptr;     // the other collider's body; none for a static collider
    glm::vec2 point{0.0f};                // where they touch (at the start of the contact)
    glm::vec2 normal{0.0f};               // from the other collider toward the receiver's
    glm::vec2 relativeVelocity{0.0f};     // the other's velocity minus the receiver's
};

}  // namespace rs
