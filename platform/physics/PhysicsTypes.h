#pragma once

#include <cstdint>
#include <span>

#include <glm/glm.hpp>

#include "platform/runtime/Ray.h"

namespace rs {

// A set of collision layers, one bit per layer 0-31.
using LayerMask = uint32_t;

inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer) {
    return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}

class Collider;

// Colliders a sphere cast passes over, together with every collider that one of them ignores
// contact with (IgnoreCollision): a shot names its own trigger and so also skips the shots fired
// beside it, which would otherwise block it at distance 0.
using QueryIgnore = std::span<const Collider* const>;

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

// How AddForce changes a body's velocity: Force and Acceleration act over the next physics step,
// Impulse and VelocityChange at once; Force and Impulse are divided by the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes a dynamic body may not move along or turn about (bits of Rigidbody::constraints).
enum RigidbodyConstraints : int {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

}  // namespace rs
