#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

class SettingControl;

// One avatar of the settings' picker: pressing it chooses that avatar.
class AvataItem : public rs::Component {
    RS_COMPONENT(AvataItem, rs::Component)
public:
    int idAvata = 0;
    rs::Ref<rs::UiImage> ThumpAvata;
    rs::Ref<rs::GameObject> activeBtn;  // the mark of the chosen avatar
    rs::Ref<rs::Button> ThisBtn;
    rs::Ref<SettingControl> parrent;  // set by the settings that made the avatar
    RS_FIELDS(RS_F(ThumpAvata), RS_F(activeBtn), RS_F(ThisBtn))

    void callParrent();

protected:
    void Start() override;
};
