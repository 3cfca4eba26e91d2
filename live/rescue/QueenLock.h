#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

class SaveQueenControl;

// One of the rescue event's seven locks: lock i takes i + 4 keys, and only the active one takes any.
class QueenLock : public rs::Component {
    RS_COMPONENT(QueenLock, rs::Component)
public:
    rs::Ref<SaveQueenControl> parrent;
    int BtnID = 0;
    int KeyVolume = 4;
    rs::Ref<rs::Button> ItemBtn;
    rs::Ref<rs::GameObject> ActiveIcon;
    rs::Ref<rs::UiImage> FillmentImage;
    rs::Ref<rs::GameObject> HandHint;
    bool IsActive = false;
    RS_FIELDS(RS_F(parrent), RS_F(BtnID), RS_F(KeyVolume), RS_F(ItemBtn), RS_F(ActiveIcon),
              RS_F(FillmentImage), RS_F(HandHint), RS_F(IsActive))

    void btnClick();

protected:
    void Start() override;

private:
    bool bound_ = false;
};
