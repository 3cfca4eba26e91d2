#pragma once

#include <cstdint>

namespace rs {

class Object;

// Shared record that outlives its object while handles still point at it, so a handle to a
// destroyed object reads as none instead of dangling.
struct Anchor {
    Object* target = nullptr;
    uint32_t handles = 0;
};

// Base of everything a weak handle can point at: scene objects, transforms and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Anchor* anchor() const { return anchor_; }
    uint64_t instanceId() const { return instanceId_; }

private:
    Anchor* anchor_;
    uint64_t instanceId_;
};

}  // namespace rs
