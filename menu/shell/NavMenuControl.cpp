/*
 * Drives the menu's bottom bar, from which panel is visible to what the back key does. Awake makes
 * sure a profile exists, chooses between the first-launch routine and the plain menu, and binds
 * the tab buttons. Start puts the panels into their opening state and only then lets a returning
 * run switch tabs. A tab change goes through MenuClick, which records the tab in CurrentSceneNum,
 * and the back key reads that number to decide whether it may ask about leaving.
 */
#include "menu/shell/NavMenuControl.h"

#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "items/inventory/InventoryTab.h"
#include "items/inventory/PopUpDetailItem.h"
#include "items/service/MyItemManager.h"
#include "menu/shell/PressFeedback.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Shown.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "run/request/PlayModeControl.h"
#include "run/story/TutorialControl.h"

RS_REGISTER_COMPONENT(NavMenuControl);

namespace {

// Returns the button's child 0, the mark of the selected tab, or null for a missing button or one
// without children, so callers can skip the mark.
rs::GameObject* Mark(rs::GameObject* button) {
    rs::Transform* holder = button ? button->transform() : nullptr;
    return holder && holder->childCount() > 0 ? holder->GetChild(0)->gameObject() : nullptr;
}

}  // namespace

void NavMenuControl::Awake() {
    CurrentSceneNum = kHomeTab;
    // StartInit has to come before the load, because the profile read next decides whether this is
    // a first launch.
    MyUserData::StartInit();
    const UserData profile = MyUserData::LoadUserData();
    if (profile.IsFirstPlay) {
        rs::SetShown(LoadingScrene, true);
        firstLaunch_ = StartRoutine(FirstLaunch());
    } else {
        rs::SetShown(LoadingScrene, false);
    }
    rs::Application::SetTargetFrameRate(kFrameRate);
    BindTabButtons();
}

void NavMenuControl::BindTabButtons() {
    for (size_t i = 0; i < ListButtonActive.size(); ++i) {
        rs::Button* button = ListButtonActive[i] ? ListButtonActive[i]->GetComponent<rs::Button>() : nullptr;
        if (button != nullptr) {
            // Copied into the lambda by value, so each button keeps its own tab index after the
            // loop has moved on.
            const int tab = static_cast<int>(i);
            button->onClick.Add(this, [this, tab] { MenuClick(tab); });
        }
    }
}

void NavMenuControl::Start() {
    // A panel the scene keeps shown for its screens' first frame (the equipment tab) goes now.
    for (size_t i = 0; i < ListScene.size(); ++i) {
        if (static_cast<int>(i) != CurrentSceneNum) {
            rs::SetShown(ListScene[i], false);
        }
    }
    if (static_cast<size_t>(kHomeTab) < ListButtonActive.size()) {
        HighLightMenu(ListButtonActive[kHomeTab].get());
    }
    rs::SetShown(Tank3DObj, false);
    // Runs after the panels are hidden and the home tab is highlighted; earlier, the challenge
    // panel it may open would be hidden again by the loop above.
    CheckPreScene();
    checkTheQueen();
    setBtnEvt();
    HandTabToTutorial();
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { CheckBackBtn(); });
}

// The equipment tab is mounted from its own template, so the tutorial gets its grid and equip
// button from here.
void NavMenuControl::HandTabToTutorial() const {
    TutorialControl* tutorial = TutorialControl::_instance.get();
    const InventoryTab* tab = InventoryTab::_instance.get();
    if (tutorial == nullptr || tab == nullptr) {
        return;
    }
    rs::GameObject* grid = tab->ItemGroup ? tab->ItemGroup->gameObject() : nullptr;
    const PopUpDetailItem* details = tab->PopupDetailItem.get();
    tutorial->SetInventoryControls(grid,
                                   details && details->BtnEquip ? details->BtnEquip->gameObject() : nullptr);
}

void NavMenuControl::OnDestroy() {
    rs::EventSystem::Current().RemovePanel(*this);
}

rs::Routine NavMenuControl::FirstLaunch() {
    co_await rs::WaitForSeconds{kFirstLaunchDelay};
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_StartGame);
    rs::SceneManager::LoadScene(kRunScene);
    // No wait lies between the scene request and the end of the routine, so the run request, the
    // play count and the time scale are all set in the same resumption.
    UserData profile = MyUserData::LoadUserData();
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->_PlayMode = MyPlayMode::NomalMode;
        request->LevelSelect = profile.CurrentSelectChapter;
    }
    profile.PlayTime += 1;
    MyUserData::SaveUsetData(profile);
    rs::Time::SetTimeScale(1);
}

void NavMenuControl::CheckPreScene() {
    PlayModeControl* request = PlayModeControl::_instance.get();
    if (request == nullptr || request->_PreScrene != PreScrene::WinChallenge) {
        return;
    }
    MenuClick(kChallengeTab);
    // Resetting the marker uses up the request, so the next visit to the menu does not jump to the
    // challenge tab again.
    request->_PreScrene = PreScrene::NewOpen;
}

void NavMenuControl::checkTheQueen() {
    // Without its popup the introduction cannot show, so it is not spent either.
    if (!PopupQueenQuest) {
        return;
    }
    // The stored flag means the introduction has been shown. A missing key is first written as
    // false, and the flag turns true only when the popup really opens. With a limit of 2, the
    // popup first appears once LastUnlockChapter is 3.
    rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeySave::IsQueenShow)) {
        store.SetBool(KeySave::IsQueenShow, false);
    } else if (store.GetBool(KeySave::IsQueenShow)) {
        return;
    }
    if (MyUserData::LoadUserData().LastUnlockChapter > kQueenIntroChapter) {
        PopupQueenQuest->SetActive(true);
        store.SetBool(KeySave::IsQueenShow, true);
    }
}

void NavMenuControl::MenuClick(int MenuName) {
    CurrentSceneNum = MenuName;
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    MyEventManager::OnChangeTabHome(MenuName);
    ShowTab(MenuName);
    rs::SetShown(Tank3DObj, MenuName == kEquipmentTab);
    if (MenuName == kEquipmentTab && MyItemManager::_instance && InventoryTab::_instance) {
        InventoryTab::_instance->CheckHeightItemList();
    }
}

// Walks the panels and treats the button at the same index as that panel's tab, so ListScene and
// ListButtonActive must keep the same order. A panel without a button is still switched, since
// both highlight methods accept null.
void NavMenuControl::ShowTab(int tab) {
    for (size_t i = 0; i < ListScene.size(); ++i) {
        const bool selected = static_cast<int>(i) == tab;
        rs::SetShown(ListScene[i], selected);
        rs::GameObject* button = i < ListButtonActive.size() ? ListButtonActive[i].get() : nullptr;
        if (selected) {
            HighLightMenu(button);
        } else {
            UnHighLightMenu(button);
        }
    }
}

void NavMenuControl::HighLightMenu(rs::GameObject* button) {
    if (button == nullptr) {
        return;
    }
    // Slides the shared highlight to the button's x and keeps its own y. The earlier tween is
    // killed first, so quick taps on several tabs do not leave two slides pulling at the same
    // object.
    if (ActiveNav) {
        const rs::RectTransform* place = button->GetComponent<rs::RectTransform>();
        const float x = place ? place->anchoredPosition().x : button->transform()->localPosition().x;
        rs::Tweens::Kill(ActiveNav.get());
        rs::Tweens::AnchorPos(ActiveNav.get(), {x, ActiveNav->anchoredPosition().y}, kHighlightSeconds)
            .SetEase(rs::Ease::OutBack);
    }
    rs::Tweens::Kill(button->transform());
    rs::Tweens::Scale(button->transform(), kHighlightScale, kHighlightSeconds).SetEase(rs::Ease::OutBack);
    if (rs::GameObject* mark = Mark(button)) {
        mark->SetActive(true);
    }
}

void NavMenuControl::UnHighLightMenu(rs::GameObject* button) {
    if (button == nullptr) {
        return;
    }
    rs::Tweens::Kill(button->transform());
    rs::Tweens::Scale(button->transform(), 1.0f, kHighlightSeconds).SetEase(rs::Ease::OutBack);
    if (rs::GameObject* mark = Mark(button)) {
        mark->SetActive(false);
    }
}

void NavMenuControl::BtnResponse(rs::GameObject* button, bool isDown) {
    PressFeedback::Respond(button, isDown);
}

void NavMenuControl::EvtTriggerSet(rs::GameObject* button) {
    PressFeedback::Attach(button);
}

void NavMenuControl::setBtnEvt() {
    for (const rs::Ref<rs::GameObject>& button : ListTriggerBtn) {
        EvtTriggerSet(button.get());
    }
    // A button that appears in both lists is harmless here, because Attach reuses the handler it
    // finds and only sets its callback again.
    for (const rs::Ref<rs::GameObject>& button : ListButtonActive) {
        EvtTriggerSet(button.get());
    }
}

void NavMenuControl::ClickMoreItem() {
    MenuClick(kShopTab);
    if (_Scroll) {
        _Scroll->SetVerticalNormalizedPosition(kMoreItemScroll);
    }
}

void NavMenuControl::ClickMoreGems() {
    MenuClick(kShopTab);
    if (_Scroll) {
        _Scroll->SetVerticalNormalizedPosition(kMoreGemsScroll);
    }
}

void NavMenuControl::BackFc() {
    if (!BackScene.empty()) {
        rs::SceneManager::LoadScene(BackScene);
    }
}

void NavMenuControl::PopupSound() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_game_popup);
}

void NavMenuControl::CheckBackBtn() {
    // The flag is worked out anew on each press, so a popup closed since the last one no longer
    // blocks the exit question. On other tabs it stays false and the method ends before asking.
    IsShowPopup = false;
    if (CurrentSceneNum != kHomeTab) {
        return;
    }
    for (const rs::Ref<rs::GameObject>& popup : ListPopup) {
        IsShowPopup = IsShowPopup || (popup && popup->activeInHierarchy());
    }
    CheckShowExit();
}

void NavMenuControl::CheckShowExit() {
    if (!IsShowPopup && ExitPopup) {
        ExitPopup->gameObject()->SetActive(true);
    }
}
