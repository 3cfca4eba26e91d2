/*
 * Turns the two damage bounds into an attack on the UnitPlayer found on the entering collider's
 * object, then calls Triggered; other colliders are ignored.
 */
#include "progression/TriggerPlayer_Damage.h"

#include "core/framework/AttackInstance.h"
#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_Damage);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_Damage::GetEditorDescription() const {
    return "This is a trigger for player unit\nHitting this trigger will damage player";
}

void TriggerPlayer_Damage::OnTriggerEnter(rs::Collider& other) {
    UnitPlayer* player = Player(other);
    if (!player) {
        return;
    }
    AttackStats stats;
    // The whole-number fields become float stats here. With the defaults both bounds are 1.0f,
    // which leaves the range no spread.
    stats.damageMin = static_cast<float>(damageMin);
    stats.damageMax = static_cast<float>(damageMax);
    player->ApplyAttack(AttackInstance(nullptr, stats));
    Triggered();
}

}  // namespace Corvex
