/*
 * Calls StartSpawn on the spawners in spawnerList when a collider whose object has a UnitPlayer
 * enters, then calls Triggered.
 */
#include "progression/TriggerPlayer_UnitSpawner.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_UnitSpawner);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_UnitSpawner::GetEditorDescription() const {
    return "This is a trigger for player unit\nThe spawner listed will start spawning when player hit this "
           "trigger";
}

void TriggerPlayer_UnitSpawner::OnTriggerEnter(rs::Collider& other) {
    if (!Player(other)) {
        return;
    }
    // The copy keeps the loop valid if spawnerList changes meanwhile. A spawner that has already
    // started ignores the call, so entering again starts no second run.
    for (const rs::Ref<UnitSpawner>& spawner : std::vector<rs::Ref<UnitSpawner>>(spawnerList)) {
        if (spawner) {
            spawner->StartSpawn();
        }
    }
    Triggered();
}

}  // namespace Corvex
