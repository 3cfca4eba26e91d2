/*
 * Gives callers two routes to one level and perk menu: static calls, and the LevelPerkMenu
 * interface that the nested Hook implements. Hook forwards each call to the matching static, and
 * IsOn answers from the shared instance, so neither route needs a menu object in hand.
 * UIMainControl takes the interface route and never names this class. The underscore members are
 * the per-object counterparts of the static calls.
 */
#pragma once

#include <cstdint>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/ui/LevelPerkMenu.h"
#include "progression/ui/UIButton.h"

namespace Corvex {
class UnitPlayer;
}

namespace Corvex_UI {

class UIStatsTab;
class UIPerkTabListDisplay;
class UIPerkTabList;
class UIPerkTab;

// The level and perk menu: the stats tab and one perk tab, opened and closed by the interface
// controller (which stops time around it), or the whole scene when it is the menu alone.
class UILevelPerkMenu : public rs::Component {
    RS_COMPONENT(UILevelPerkMenu, rs::Component)
public:
    enum class _PerkTabType { LevelList = 0, RepeatableList = 1, Item = 2, None = 3 };
    static constexpr int kMenuOnlyDelayFrames = 5;

    static inline rs::Ref<UILevelPerkMenu> instance;

    bool LevelPerkMenuOnly = false;
    bool enableStatsTab = true;
    rs::Ref<UIStatsTab> uiStatsTab;
    _PerkTabType perkTabType = _PerkTabType::Item;
    rs::Ref<UIPerkTabListDisplay> uiLPerkTabDisplay;
    rs::Ref<UIPerkTabList> uiPerkTabList;
    rs::Ref<UIPerkTab> uiPerkTab;
    rs::Ref<rs::GameObject> butCloseObj;
    UIButton butClose;
    rs::Ref<rs::GameObject> thisObj;
    rs::Ref<rs::CanvasGroup> canvasGroup;
    bool isOn = false;
    RS_FIELDS(RS_F(LevelPerkMenuOnly), RS_F(enableStatsTab), RS_F(uiStatsTab), RS_F(perkTabType),
              RS_F(uiLPerkTabDisplay), RS_F(uiPerkTabList), RS_F(uiPerkTab), RS_F(butCloseObj))

    static bool Enabled();
    static void Show();
    static void Hide();
    // Without a live instance the answer is false, so callers need no null check of their own.
    static bool IsOn() { return instance && instance->isOn; }
    static void OnPlayerRespawn(Corvex::UnitPlayer* player);
    void _Show();
    void _Hide();
    void _OnPlayerRespawn(Corvex::UnitPlayer* player);
    void OnCloseButton(rs::GameObject* object, int pointerID);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The menu as the interface controller and the touch panel reach it.
    class Hook : public LevelPerkMenu {
    public:
        // The class name in front is required: a bare Enabled() inside Hook would find Hook's own
        // member and call itself without end. The same holds for the four forwards below.
        bool Enabled() const override { return UILevelPerkMenu::Enabled(); }
        bool IsOn() const override { return UILevelPerkMenu::IsOn(); }
        void Show() override { UILevelPerkMenu::Show(); }
        void Hide() override { UILevelPerkMenu::Hide(); }
        void OnPlayerRespawn(Corvex::UnitPlayer* player) override {
            UILevelPerkMenu::OnPlayerRespawn(player);
        }
    };

    void ShowTabsInUse();
    void InitPerkTab();
    rs::Routine ShowAfterFrames(int frames);
    rs::Routine HideAfterFade();
    bool ClosePressed() const;

    // Held by value, so it lives exactly as long as the component; a pointer to it must not be
    // used after the component is destroyed.
    Hook hook_;
    uint64_t shownFrame_ = 0;
};

}  // namespace Corvex_UI
