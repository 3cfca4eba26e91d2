/*
 * Swaps the entering UnitPlayer for an instance of targetPrefab: the new object is created and
 * handed to GameControl, the effect positions are recorded, and the old object is destroyed before
 * Triggered runs.
 */
#include "progression/TriggerPlayer_PlayerSwitch.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_PlayerSwitch);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_PlayerSwitch::GetEditorDescription() const {
    return "This is a trigger for player unit\nHitting this trigger will teleport player to a specific "
           "location";
}

void TriggerPlayer_PlayerSwitch::OnTriggerEnter(rs::Collider& other) {
    UnitPlayer* player = Player(other);
    if (!player || !targetPrefab) {
        return;
    }
    // With differentPrefabOnly set, a player whose prefabID equals the template's is left as it
    // is.
    if (differentPrefabOnly && targetPrefab->prefabID == player->prefabID) {
        return;
    }
    // Without a target the trigger's own transform is used, and the assignment stays in place for
    // later entries.
    if (!targetTransform) {
        targetTransform = transform();
    }
    rs::GameObject* fresh =
        rs::Instantiate(targetPrefab->gameObject(), targetTransform->position(), targetTransform->rotation());
    if (UnitPlayer* replacement = fresh ? fresh->GetComponent<UnitPlayer>() : nullptr) {
        GameControl::SetPlayer(replacement);
    }
    // This position belongs to the old player, so it is read before that object is destroyed.
    if (!spawnEffectAtOrigin) {
        effPos = player->transform()->position();
    }
    targetEffPos = targetTransform->position();
    rs::Destroy(player->gameObject());
    Triggered();
}

}  // namespace Corvex
