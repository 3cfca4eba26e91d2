/*
 * Sets an entering UnitPlayer's position to that of targetTransform and records the effect
 * positions before Triggered runs; without a target it does nothing.
 */
#include "progression/TriggerPlayer_Teleport.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_Teleport);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_Teleport::GetEditorDescription() const {
    return "This is a trigger for player unit\nHitting this trigger will teleport player to a specific "
           "location";
}

void TriggerPlayer_Teleport::OnTriggerEnter(rs::Collider& other) {
    if (!targetTransform) {
        return;
    }
    UnitPlayer* player = Player(other);
    if (!player) {
        return;
    }
    // The departure point has to be read before SetPosition, because afterwards the player's
    // transform already gives the destination. The player's rotation is not set here.
    if (!spawnEffectAtOrigin) {
        effPos = player->transform()->position();
    }
    targetEffPos = targetTransform->position();
    player->transform()->SetPosition(targetTransform->position());
    Triggered();
}

}  // namespace Corvex
