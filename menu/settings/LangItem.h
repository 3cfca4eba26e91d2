#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

class SettingControl;

// One row of the settings' language list: pressing it chooses its language.
class LangItem : public rs::Component {
    RS_COMPONENT(LangItem, rs::Component)
public:
    rs::Ref<rs::GameObject> activeObject;  // the mark of the current language
    rs::Ref<rs::Text> LangTxt;
    int LangID = 0;
    std::string LangName;
    rs::Ref<SettingControl> parent;  // set by the settings that made the row
    RS_FIELDS(RS_F(activeObject), RS_F(LangTxt))

    void LangClickBtn();

protected:
    void Start() override;
};
