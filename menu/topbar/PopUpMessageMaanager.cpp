/*
 * Shows and hides the message popup. It listens to EventShowMessage only while enabled, and each
 * message replaces the text of the one before.
 */
#include "menu/topbar/PopUpMessageMaanager.h"

#include "core/services/MyEventManager.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(PopUpMessageMaanager);

void PopUpMessageMaanager::OnEnable() {
    MyEventManager::EventShowMessage.Add(this, &PopUpMessageMaanager::ShowMessage);
}

void PopUpMessageMaanager::OnDisable() {
    MyEventManager::EventShowMessage.Remove(this, &PopUpMessageMaanager::ShowMessage);
}

void PopUpMessageMaanager::ShowMessage(const std::string& text) {
    if (MessageTxt) {
        // The term test comes first so that ready-made text is never looked up as a term.
        MessageTxt->text = rs::Localization::HasTerm(text) ? rs::Localization::Get(text) : text;
    }
    if (PopupObject) {
        PopupObject->SetActive(true);
    }
}

// The argument is ignored, and the old text stays in place until the next message.
void PopUpMessageMaanager::ClosePopup(const std::string& /*text*/) {
    if (PopupObject) {
        PopupObject->SetActive(false);
    }
}
