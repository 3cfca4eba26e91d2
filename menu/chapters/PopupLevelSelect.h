#pragma once

#include <string>

#include "core/services/UserData.h"
#include "menu/offers/FxIapFirst.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"

// The home tab's group of offer and task buttons and the holder of the popups they open: the
// buttons get the press feedback and the back key hides every popup placed directly under it.
// It also keeps the visit count, the month cards' daily gems and the offer button's effect.
class PopupLevelSelect : public rs::Component {
    RS_COMPONENT(PopupLevelSelect, rs::Component)
public:
    static constexpr const char* KeyPopupIap = "KeyPopupIap";
    static constexpr int kVisitCycle = 2;  // the count reads 1, 2, 0, 1, ...
    static constexpr int kPlaysBeforeFx = 2;

    rs::Ref<rs::GameObject> BtnMonthCard;
    rs::Ref<rs::GameObject> BtnProBoost;
    rs::Ref<rs::GameObject> BtnfirstPurchase;
    rs::Ref<rs::GameObject> BtnEmmaTask;
    rs::Ref<rs::GameObject> BtnValueSaver;
    rs::Ref<rs::GameObject> BtnSpecialPack;
    rs::Ref<rs::GameObject> BtnLimmitedPack;
    rs::Ref<rs::GameObject> BtnCollectMonth;
    rs::Ref<rs::Text> TextMonthGemValue;
    rs::Ref<rs::GameObject> popupEmmaTask;
    rs::Ref<rs::GameObject> PopupSpecialPack;
    rs::Ref<rs::GameObject> PopupLimmitedPack;
    rs::Ref<rs::GameObject> popupChest;
    rs::Ref<rs::GameObject> popupProBoost;
    rs::Ref<rs::GameObject> popupFirstPurchase;
    rs::Ref<rs::GameObject> popupValueSaver;
    rs::Ref<FxIapFirst> IapFirst;
    RS_FIELDS(RS_F(BtnMonthCard), RS_F(BtnProBoost), RS_F(BtnfirstPurchase), RS_F(BtnEmmaTask),
              RS_F(BtnValueSaver), RS_F(BtnSpecialPack), RS_F(BtnLimmitedPack), RS_F(BtnCollectMonth),
              RS_F(TextMonthGemValue), RS_F(popupEmmaTask), RS_F(PopupSpecialPack), RS_F(PopupLimmitedPack),
              RS_F(popupChest), RS_F(popupProBoost), RS_F(popupFirstPurchase), RS_F(popupValueSaver),
              RS_F(IapFirst))

    // The profile held for the daily gem collection since the screen came up.
    UserData _userData;

    void IntitBtn();
    void CheckPopupSpecialLimmited();
    void InitMonthCollect();
    void CollectMonthClick();
    void FcPurchaseComplete(const std::string& ItemID);
    void PopupStartGame();
    void OpenMonthChest();
    void OpenProBoost();
    void OpenFirstPurchase();
    void OpenValueSaver();
    void OpenSpecialPack();
    void OpenLimmitedPack();
    // Shows the task board popup, where the scene has one.
    void OpenEmmaTask();
    void BtnResponse(rs::GameObject* button, bool isDown);
    void EvtTriggerSet(rs::GameObject* button);
    void CheckBackBtnClosePopup();

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(const rs::Ref<rs::GameObject>& button, void (PopupLevelSelect::*open)());
    void AddPopupPanels();
};
