/*
 * Runs the menu that holds the stats tab and one of three kinds of perk tab, chosen by
 * perkTabType. Awake registers the instance and selects the tabs, Start fills them and hides the
 * menu, and the static calls then forward to the instance. In normal use _Show and _Hide add and
 * remove the menu on the event system's panel stack, and closing goes through UIMainControl. With
 * LevelPerkMenuOnly the menu opens by itself and has no close button or close key.
 */
#include "progression/ui/UILevelPerkMenu.h"

#include "core/framework/GameControl.h"
#include "core/framework/hooks/HookSlot.h"
#include "platform/input/Input.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "progression/ui/UIMainControl.h"
#include "progression/ui/UIPerkPanels.h"
#include "progression/ui/UIPerkTab.h"
#include "progression/ui/UIPerkTabList.h"
#include "progression/ui/UIPerkTabListDisplay.h"
#include "progression/ui/UIStatsTab.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UILevelPerkMenu);

namespace {

template <class Tab>
void ShowTab(const rs::Ref<Tab>& tab, bool shown) {
    if (tab) {
        tab->gameObject()->SetActive(shown);
    }
}

}  // namespace

bool UILevelPerkMenu::Enabled() {
    // False until Awake has set the instance. With perkTabType None the menu still counts as
    // enabled if it has the stats tab.
    return instance && (instance->perkTabType != _PerkTabType::None || instance->enableStatsTab);
}

void UILevelPerkMenu::Awake() {
    // Set before the Enabled test below, which reads the instance.
    instance = this;
    thisObj = gameObject();
    canvasGroup = GetComponent<rs::CanvasGroup>();
    if (!canvasGroup) {
        canvasGroup = gameObject()->AddComponent<rs::CanvasGroup>();
    }
    Corvex::HookSlot<LevelPerkMenu>::Install(&hook_);
    if (!Enabled()) {
        thisObj->SetActive(false);
        return;
    }
    if (butCloseObj) {
        butClose = UIButton(butCloseObj.get());
        butClose.SetCallback(
            nullptr, nullptr, [this](rs::GameObject* object, int id) { OnCloseButton(object, id); }, nullptr);
    }
    // Each tab object is switched on or off to match the settings, so at most one perk tab is
    // active.
    ShowTab(uiStatsTab, enableStatsTab);
    ShowTab(uiLPerkTabDisplay, perkTabType == _PerkTabType::LevelList);
    ShowTab(uiPerkTabList, perkTabType == _PerkTabType::RepeatableList);
    ShowTab(uiPerkTab, perkTabType == _PerkTabType::Item);
}

void UILevelPerkMenu::OnDestroy() {
    // The panel stack was given this object, so the entry must go before the object does.
    rs::EventSystem::Current().RemovePanel(*this);
    Corvex::HookSlot<LevelPerkMenu>::Uninstall(&hook_);
    if (instance.get() == this) {
        instance = nullptr;
    }
}

void UILevelPerkMenu::Start() {
    if (enableStatsTab && uiStatsTab) {
        uiStatsTab->SetPlayer(Corvex::GameControl::GetPlayer());
    }
    // The tab is set up before the menu is hidden or shown, as ShowTabsInUse expects one that is
    // ready.
    InitPerkTab();
    // This mode returns before the hiding below, so the object stays active and can run the
    // routine that opens it.
    if (LevelPerkMenuOnly) {
        UIPerkPanels::ShowIf(butClose.rootObj, false);
        StartRoutine(ShowAfterFrames(kMenuOnlyDelayFrames));
        return;
    }
    if (rs::RectTransform* rect = GetComponent<rs::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
    canvasGroup->alpha = 0;
    thisObj->SetActive(false);
}

void UILevelPerkMenu::InitPerkTab() {
    // Only the tab in use is initialised; the others stay inactive.
    switch (perkTabType) {
        case _PerkTabType::LevelList:
            if (uiLPerkTabDisplay) {
                uiLPerkTabDisplay->Init();
            }
            break;
        case _PerkTabType::RepeatableList:
            if (uiPerkTabList) {
                uiPerkTabList->Init();
            }
            break;
        case _PerkTabType::Item:
            if (uiPerkTab) {
                uiPerkTab->Init();
            }
            break;
        case _PerkTabType::None:
            break;
    }
}

rs::Routine UILevelPerkMenu::ShowAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await rs::NextFrame();
    }
    _Show();
}

void UILevelPerkMenu::Show() {
    if (instance) {
        instance->_Show();
    }
}

void UILevelPerkMenu::Hide() {
    if (instance) {
        instance->_Hide();
    }
}

void UILevelPerkMenu::OnPlayerRespawn(Corvex::UnitPlayer* player) {
    if (instance) {
        instance->_OnPlayerRespawn(player);
    }
}

void UILevelPerkMenu::ShowTabsInUse() {
    if (enableStatsTab && uiStatsTab) {
        uiStatsTab->Show();
    }
    switch (perkTabType) {
        case _PerkTabType::Item:
            if (uiPerkTab) {
                // The item list is brought up to date first, then the display is drawn from it.
                uiPerkTab->UpdatePerkItemList();
                uiPerkTab->UpdateDisplay();
            }
            break;
        case _PerkTabType::RepeatableList:
            if (uiPerkTabList) {
                uiPerkTabList->UpdateDisplay();
            }
            break;
        case _PerkTabType::LevelList:
            if (uiLPerkTabDisplay) {
                uiLPerkTabDisplay->Show();
            }
            break;
        case _PerkTabType::None:
            break;
    }
}

void UILevelPerkMenu::_Show() {
    // Remembered so that ClosePressed can ignore the key press that opened the menu.
    shownFrame_ = rs::Time::frameCount();
    // The tabs are refreshed before the fade begins, so old values are not seen.
    ShowTabsInUse();
    isOn = true;
    if (!LevelPerkMenuOnly) {
        UIPerkPanels::ShowIf(butClose.rootObj, true);
        // Escape reaches the menu only while it is the topmost panel.
        rs::EventSystem::Current().AddPanel(*this, *thisObj, [] { UIMainControl::CloseLevelPerkMenu(); });
    }
    rs::Screen::SetCursorVisible(true);
    UIMainControl::FadeIn(canvasGroup.get(), UIMainControl::kFadeDuration, thisObj.get());
}

void UILevelPerkMenu::_Hide() {
    rs::EventSystem::Current().RemovePanel(*this);
    // The object is not passed here, unlike in _Show; HideAfterFade switches it off when the time
    // is up.
    UIMainControl::FadeOut(canvasGroup.get(), UIMainControl::kFadeDuration);
    UIPerkPanels::ShowIf(butClose.rootObj, false);
    rs::Screen::SetCursorVisible(false);
    // A routine needs an active object, so for a menu that is already inactive the flag is cleared
    // at once.
    if (thisObj && thisObj->activeInHierarchy()) {
        StartRoutine(HideAfterFade());
    } else {
        isOn = false;
    }
}

rs::Routine UILevelPerkMenu::HideAfterFade() {
    // Waits as long as the fade takes, so isOn stays true and the object stays active until the
    // menu has faded out.
    co_await UIMainControl::WaitForRealSeconds(UIMainControl::kFadeDuration);
    isOn = false;
    thisObj->SetActive(false);
}

void UILevelPerkMenu::_OnPlayerRespawn(Corvex::UnitPlayer* player) {
    // Every bound tab gets the new tank, whether or not it is in use, so none keeps the old one.
    if (uiStatsTab) {
        uiStatsTab->SetPlayer(player);
    }
    if (uiLPerkTabDisplay) {
        uiLPerkTabDisplay->SetPlayer(player);
    }
    if (uiPerkTabList) {
        uiPerkTabList->SetPlayer(player);
    }
    if (uiPerkTab) {
        uiPerkTab->SetPlayer(player);
    }
}

void UILevelPerkMenu::OnCloseButton(rs::GameObject* /*object*/, int /*pointerID*/) {
    // Closing goes through UIMainControl, as it does for Escape and the C key, so all three take
    // the same path.
    UIMainControl::CloseLevelPerkMenu();
}

// If the menu opens in frame 500, a C press in that frame is ignored and one in frame 501 closes
// it.
bool UILevelPerkMenu::ClosePressed() const {
    // The press that opened the menu this frame does not close it again.
    if (shownFrame_ == rs::Time::frameCount()) {
        return false;
    }
    // Escape comes through the panel stack, so a panel over the menu takes it first.
    return rs::Input::GetKeyDown(rs::KeyCode::C);
}

void UILevelPerkMenu::Update() {
    // A menu that is the whole scene's purpose has nothing to return to, so the key is not read in
    // that mode.
    if (!LevelPerkMenuOnly && ClosePressed()) {
        UIMainControl::CloseLevelPerkMenu();
    }
}

}  // namespace Corvex_UI
