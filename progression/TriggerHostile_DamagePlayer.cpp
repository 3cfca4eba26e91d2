/*
 * Lets an enemy's arrival hurt the player: a collider whose object carries a UnitAI may have that
 * unit cleared, then hit points and score are taken away and Triggered is called.
 */
#include "progression/TriggerHostile_DamagePlayer.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerHostile_DamagePlayer);

namespace {

UnitAI* Enemy(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitAI>() : nullptr;
}

}  // namespace

std::string TriggerHostile_DamagePlayer::GetEditorDescription() const {
    return "This is a trigger for hostile unit\nHostile unit hitting this trigger will damage player hit "
           "point";
}

void TriggerHostile_DamagePlayer::OnTriggerEnter(rs::Collider& other) {
    UnitAI* unit = Enemy(other);
    if (!unit) {
        rs::DevLog().info("no unit, return");
        return;
    }
    if (destroyUnit) {
        unit->ClearUnit(true, 0);
    }
    // The player comes from GameControl, since the collider belongs to the enemy. With no player
    // only this step is skipped; the score is still taken. Losses are passed as negative gains, so
    // hitPointLost 1 becomes -1.0f.
    if (UnitPlayer* player = GameControl::GetPlayer()) {
        player->GainHitPoint(static_cast<float>(-hitPointLost));
    }
    GameControl::GainScore(-scoreLost);
    Triggered();
}

}  // namespace Corvex
