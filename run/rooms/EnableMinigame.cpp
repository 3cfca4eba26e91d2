/*
 * Opens the drop-pin board when an object carrying a UnitPlayer enters the volume: the trigger
 * callback filters the collider and TankEntered does the rest.
 */
#include "run/rooms/EnableMinigame.h"

#include "core/framework/UnitPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(EnableMinigame);

void EnableMinigame::TankEntered() {
    if (InGameControler* run = InGameControler::Instance.get()) {
        // Cleared before the board is shown; nothing in this component sets it again.
        run->PauseReady = false;
    }
    if (minigameObj) {
        minigameObj->SetActive(true);
    }
}

void EnableMinigame::OnTriggerEnter(rs::Collider& other) {
    if (other.gameObject() != nullptr && other.gameObject()->GetComponent<Corvex::UnitPlayer>() != nullptr) {
        TankEntered();
    }
}
