#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The home tab's group of offer and task buttons and the holder of the popups they open: the
// buttons get the press feedback and the back key hides every popup placed directly under it.
class PopupLevelSelect : public rs::Component {
    RS_COMPONENT(PopupLevelSelect, rs::Component)
public:
    rs::Ref<rs::GameObject> BtnMonthCard;
    rs::Ref<rs::GameObject> BtnProBoost;
    rs::Ref<rs::GameObject> BtnfirstPurchase;
    rs::Ref<rs::GameObject> BtnEmmaTask;
    rs::Ref<rs::GameObject> BtnValueSaver;
    rs::Ref<rs::GameObject> popupEmmaTask;
    RS_FIELDS(RS_F(BtnMonthCard), RS_F(BtnProBoost), RS_F(BtnfirstPurchase), RS_F(BtnEmmaTask),
              RS_F(BtnValueSaver), RS_F(popupEmmaTask))

    // Shows the task board popup, where the scene has one.
    void OpenEmmaTask();
    void BtnResponse(rs::GameObject* button, bool isDown);
    void EvtTriggerSet(rs::GameObject* button);
    void CheckBackBtnClosePopup();

protected:
    void Start() override;
    void Update() override;
};
