/*
 * Applies damage when an enemy enters the trigger, and can remove the trigger's parent object on
 * request. Enemy finds the UnitAI behind a collider, and OnTriggerEnter passes it DamageAi once
 * per entry.
 */
#include "progression/TriggerDamageEnemy.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerDamageEnemy);

namespace {

// Null both for a collider without a game object and for an object without a UnitAI, so one test
// covers both.
UnitAI* Enemy(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitAI>() : nullptr;
}

}  // namespace

std::string TriggerDamageEnemy::GetEditorDescription() const {
    return "This is a trigger for hostile unit\nAny hostile unit hitting this trigger will be destroyed "
           "immediately";
}

void TriggerDamageEnemy::OnTriggerEnter(rs::Collider& other) {
    if (UnitAI* unit = Enemy(other)) {
        unit->ApplyDamage(DamageAi);
    }
}

void TriggerDamageEnemy::DestroyAffterTrigger(bool destroy) {
    rs::Transform* parent = transform()->parent();
    if (destroy && parent) {
        rs::Destroy(parent->gameObject());
    }
}

}  // namespace Corvex
