/*
 * Picks out colliders whose object has a UnitPlayer, saves that player if triggerSave is set, and
 * gives GameControl a new respawn position before calling Triggered.
 */
#include "progression/TriggerPlayer_RespawnPoint.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_RespawnPoint);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_RespawnPoint::GetEditorDescription() const {
    return "This is a trigger for player unit\nIt set the player respawn point to the trigger's position";
}

void TriggerPlayer_RespawnPoint::OnTriggerEnter(rs::Collider& other) {
    UnitPlayer* player = Player(other);
    if (!player) {
        return;
    }
    if (triggerSave) {
        player->Save();
    }
    // The trigger's position is used, not the player's, so the respawn point does not depend on
    // where the collider was touched.
    GameControl::SetRespawnPoint(transform()->position());
    Triggered();
}

}  // namespace Corvex
