/*
 * Calls StartSpawn on the spawners in spawnerList when a collider whose object has a UnitPlayer
 * enters, then calls Triggered.
 */
#include "progression/TriggerPlayer_CollectibleSpawner.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_CollectibleSpawner);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_CollectibleSpawner::GetEditorDescription() const {
    return "This is a trigger for player unit\nThe spawner listed will start spawning when player hit this "
           "trigger";
}

void TriggerPlayer_CollectibleSpawner::OnTriggerEnter(rs::Collider& other) {
    if (!Player(other)) {
        return;
    }
    // The loop walks a copy, so a change to spawnerList made during StartSpawn cannot invalidate
    // the iteration. Empty references are skipped.
    for (const rs::Ref<CollectibleSpawner>& spawner : std::vector<rs::Ref<CollectibleSpawner>>(spawnerList)) {
        if (spawner) {
            spawner->StartSpawn();
        }
    }
    Triggered();
}

}  // namespace Corvex
