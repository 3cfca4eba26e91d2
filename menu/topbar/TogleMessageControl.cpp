/*
 * Shows a text on a toast copied from a template, through one controller that the first live copy
 * claims in Awake and gives up in OnDestroy.
 */
#include "menu/topbar/TogleMessageControl.h"

#include "core/services/KeyAudio.h"
#include "menu/topbar/QueenMessage.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(TogleMessageControl);

void TogleMessageControl::Awake() {
    if (_instance && _instance.get() != this) {
        rs::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void TogleMessageControl::OnDestroy() {
    // A duplicate removed by Awake also ends up here, and must not clear the slot that the
    // surviving controller holds.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void TogleMessageControl::ShowTogleMessage(const std::string& text) {
    // The sound comes before the template check, so it plays even when no toast can be made.
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Wrong);
    if (!prefabMessage) {
        return;
    }
    const glm::vec3 at = transform()->position();
    rs::GameObject* toast = rs::Instantiate(prefabMessage.get(), transform());
    // Made at the controller's place, the toast keeps those coordinates as its local ones.
    toast->transform()->SetLocalPosition(at);
    toast->SetActive(true);
    if (QueenMessage* message = toast->GetComponent<QueenMessage>(); message && message->IMessage) {
        message->IMessage->text = text;
    }
}
