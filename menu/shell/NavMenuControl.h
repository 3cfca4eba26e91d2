#pragma once

#include <string>
#include <vector>

#include "menu/shell/ExitPopupControl.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

// The menu's navigation shell: makes sure a profile exists, sends a first-time player straight
// into a run, switches the bottom-bar tabs with their highlight, opens the screen a returning run
// asked for and answers the back key with the exit confirmation on the home tab.
class NavMenuControl : public rs::Component {
    RS_COMPONENT(NavMenuControl, rs::Component)
public:
    static constexpr int kHomeTab = 2;
    static constexpr int kShopTab = 0;
    static constexpr int kEquipmentTab = 1;
    static constexpr int kChallengeTab = 4;
    static constexpr int kFrameRate = 60;
    static constexpr float kFirstLaunchDelay = 1;
    static constexpr float kHighlightSeconds = 0.5f;
    static constexpr float kHighlightScale = 1.5f;
    static constexpr float kMoreItemScroll = 0.45f;
    static constexpr float kMoreGemsScroll = 0.2f;
    static constexpr int kQueenIntroChapter = 2;  // shown once LastUnlockChapter is above this
    static constexpr const char* kRunScene = "Main Game";

    std::vector<rs::Ref<rs::GameObject>> ListScene;
    std::vector<rs::Ref<rs::GameObject>> ListButtonActive;  // child 0 marks the selected tab
    std::vector<rs::Ref<rs::GameObject>> ListTriggerBtn;
    rs::Ref<rs::RectTransform> ActiveNav;
    rs::Ref<rs::ScrollRect> _Scroll;
    rs::Ref<rs::GameObject> Tank3DObj;
    int CurrentSceneNum = kHomeTab;
    std::string BackScene;
    rs::Ref<rs::GameObject> LoadingScrene;
    rs::Ref<rs::GameObject> PopupQueenQuest;
    rs::Ref<ExitPopupControl> ExitPopup;
    std::vector<rs::Ref<rs::GameObject>> ListPopup;
    bool IsShowPopup = false;
    RS_FIELDS(RS_F(ListScene), RS_F(ListButtonActive), RS_F(ListTriggerBtn), RS_F(ActiveNav), RS_F(_Scroll),
              RS_F(Tank3DObj), RS_F(CurrentSceneNum), RS_F(BackScene), RS_F(LoadingScrene),
              RS_F(PopupQueenQuest), RS_F(ExitPopup), RS_F(ListPopup))

    void MenuClick(int MenuName);
    void ClickMoreItem();
    void ClickMoreGems();
    void BackFc();
    void PopupSound();
    void ClosePopup() {}
    void HighLightMenu(rs::GameObject* button);
    void UnHighLightMenu(rs::GameObject* button);
    void BtnResponse(rs::GameObject* button, bool isDown);
    void EvtTriggerSet(rs::GameObject* button);
    void setBtnEvt();
    void CheckPreScene();
    void checkTheQueen();
    // The back key: on the home tab with no listed popup open, the exit confirmation.
    void CheckBackBtn();
    void CheckShowExit();

    bool firstLaunchPending() const { return firstLaunch_.IsRunning(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    rs::Routine FirstLaunch();
    void BindTabButtons();
    void ShowTab(int tab);
    void HandTabToTutorial() const;

    rs::RoutineHandle firstLaunch_;
};
