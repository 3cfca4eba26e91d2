/*
 * Applies DamageAi to the UnitAI found on an entering collider's object and then adds scoreGain to
 * the score; other colliders are logged and ignored.
 */
#include "progression/TriggerHostile_Kill.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerHostile_Kill);

namespace {

// Gives null both for a collider without a game object and for an object without a UnitAI, so one
// test covers both.
UnitAI* Enemy(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitAI>() : nullptr;
}

}  // namespace

std::string TriggerHostile_Kill::GetEditorDescription() const {
    return "This is a trigger for hostile unit\nAny hostile unit hitting this trigger will be destroyed "
           "immediately";
}

void TriggerHostile_Kill::OnTriggerEnter(rs::Collider& other) {
    UnitAI* unit = Enemy(other);
    if (!unit) {
        rs::DevLog().info("no unit, return");
        return;
    }
    unit->ApplyDamage(DamageAi);
    GameControl::GainScore(scoreGain);
}

}  // namespace Corvex
