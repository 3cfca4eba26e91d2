/*
 * Turns the force values of an attack into physics impulses. A direct hit pushes the struck body
 * along the impact direction and then goes through the same explosion step that can be called by
 * itself, so both share one scale and one set of checks.
 */
#include "core/framework/ArxPhysics.h"

#include "core/framework/Arx.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

namespace {
constexpr float kForceScale = 10;
}

void ArxPhysics::ApplyAttackForce(const glm::vec3& impactPoint, const glm::vec3& impactDirection,
                                  rs::GameObject* hitObject, const AttackStats& stats) {
    // An impactForce of 3 becomes an impulse of 30 along a direction of length one; a longer
    // direction would strengthen it.
    const float force = stats.impactForce * kForceScale;
    if (force > 0 && hitObject != nullptr) {
        if (rs::Rigidbody* body = hitObject->GetComponent<rs::Rigidbody>()) {
            body->AddForce(impactDirection * force, rs::ForceMode::Impulse);
        }
    }
    // Runs even when nothing was struck or the object has no body, and here the player is not
    // spared.
    ApplyExplosionForce(impactPoint, stats, false);
}

void ArxPhysics::ApplyExplosionForce(const glm::vec3& impactPoint, const AttackStats& stats,
                                     bool ignorePlayer) {
    const float force = stats.explosionForce * kForceScale;
    // Written as negated comparisons so that NaN is turned away together with zero and negative
    // values.
    if (!(force > 0) || !(stats.explosionRadius > 0)) {
        return;
    }
    const rs::LayerMask mask =
        ignorePlayer ? rs::kAllLayers & ~rs::LayerBit(Arx::GetLayerPlayer()) : rs::kAllLayers;
    for (rs::Collider* collider : rs::Physics::OverlapSphere(impactPoint, stats.explosionRadius, mask)) {
        if (rs::Rigidbody* body = collider->gameObject()->GetComponent<rs::Rigidbody>()) {
            body->AddExplosionForce(force, impactPoint, stats.explosionRadius, rs::ForceMode::Impulse);
        }
    }
}

}  // namespace Corvex
