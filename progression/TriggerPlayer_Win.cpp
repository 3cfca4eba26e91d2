/*
 * Calls GameOver with true when a collider whose object has a UnitPlayer enters, then calls
 * Triggered.
 */
#include "progression/TriggerPlayer_Win.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_Win);

namespace {

// Gives null both for a collider without a game object and for an object without a UnitPlayer, so
// one test covers both.
UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_Win::GetEditorDescription() const {
    return "This is a trigger for player unit\nThe level is considered cleared when player hit this trigger";
}

void TriggerPlayer_Win::OnTriggerEnter(rs::Collider& other) {
    if (!Player(other)) {
        return;
    }
    GameControl::GameOver(true);
    Triggered();
}

}  // namespace Corvex
