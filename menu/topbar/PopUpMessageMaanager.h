#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// The menu's message popup, opened by EventShowMessage with a term or a text.
class PopUpMessageMaanager : public rs::Component {
    RS_COMPONENT(PopUpMessageMaanager, rs::Component)
public:
    rs::Ref<rs::GameObject> PopupObject;
    rs::Ref<rs::Text> MessageTxt;
    rs::Ref<rs::Text> Titletxt;
    RS_FIELDS(RS_F(PopupObject), RS_F(MessageTxt), RS_F(Titletxt))

    // A localisation term shows its translation; any other text shows as it stands.
    void ShowMessage(const std::string& text);
    void ClosePopup(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
