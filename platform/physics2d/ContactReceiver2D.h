#pragma once

#include "platform/physics2d/Collision2D.h"

namespace rs {

class Collider2D;

// Mix-in for components that want the 2D contact notifications of their object's colliders. They
// arrive after the board's physics step, never inside it, so bodies may be created and destroyed here.
class ContactReceiver2D {
public:
    virtual ~ContactReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace rs
