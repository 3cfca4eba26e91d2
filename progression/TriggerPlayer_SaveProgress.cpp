/*
 * Calls Save on the UnitPlayer found on an entering collider's object and then Triggered; other
 * colliders have no effect.
 */
#include "progression/TriggerPlayer_SaveProgress.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_SaveProgress);

namespace {

// Gives null both for a collider without a game object and for an object without a UnitPlayer, so
// one test covers both.
UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_SaveProgress::GetEditorDescription() const {
    return "This is a trigger for player unit\nThe progress made on PlayerProgression and PlayerPerk is "
           "saved when player hit this trigger";
}

void TriggerPlayer_SaveProgress::OnTriggerEnter(rs::Collider& other) {
    UnitPlayer* player = Player(other);
    if (!player) {
        return;
    }
    player->Save();
    Triggered();
}

}  // namespace Corvex
