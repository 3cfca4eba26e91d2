#pragma once

#include "core/services/UserData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace rs {
class Button;
}

// The menu tutorial after the welcome gift: darkens the screen and lifts one control at a time
// above the backdrop (open a gold chest, collect, equip three times, back to the stage screen).
// Also keeps the save entries saying whether it is done and how many tutorial chest items the
// shop handed out.
class TutorialControl : public rs::Component {
    RS_COMPONENT(TutorialControl, rs::Component)
public:
    static constexpr int kLiftOrder = 10;
    static constexpr int kChestButtonOrder = 11;
    static constexpr float kShopScroll = 0.45f;
    static constexpr float kEquipHintDelay = 0.5f;
    static constexpr float kNextTileDelay = 0.1f;
    static constexpr int kOpenAgainUnlocks = 2;
    static constexpr const char* kMenuScene = "Main Menu";

    static inline rs::Ref<TutorialControl> _instance;

    rs::Ref<rs::GameObject> HintFx;
    rs::Ref<rs::GameObject> BlackBgTut;
    rs::Ref<rs::GameObject> StoryChatObj;
    rs::Ref<rs::Text> StoryTextGuide;
    rs::Ref<rs::GameObject> ShopBtn;
    rs::Ref<rs::ScrollRect> ShopScrol;
    rs::Ref<rs::GameObject> VipChest;
    rs::Ref<rs::GameObject> VipChestBtn;
    rs::Ref<rs::GameObject> OpenAgainBtn;
    rs::Ref<rs::GameObject> CollectBtn;
    rs::Ref<rs::GameObject> ItemBtn;
    rs::Ref<rs::GameObject> ItemWarp;
    int NumberEquipItem = 0;
    rs::Ref<rs::GameObject> EquipBtn;
    rs::Ref<rs::GameObject> StageBtn;
    rs::Ref<rs::GameObject> PlayBtn;
    int TutNumber = 0;
    rs::Ref<rs::GameObject> TestObj;
    int OpenChestTime = 0;
    bool IsEndTut = false;
    RS_FIELDS(RS_F(HintFx), RS_F(BlackBgTut), RS_F(StoryChatObj), RS_F(StoryTextGuide), RS_F(ShopBtn),
              RS_F(ShopScrol), RS_F(VipChest), RS_F(VipChestBtn), RS_F(OpenAgainBtn), RS_F(CollectBtn),
              RS_F(ItemBtn), RS_F(ItemWarp), RS_F(EquipBtn), RS_F(StageBtn), RS_F(PlayBtn), RS_F(TutNumber),
              RS_F(TestObj))

    void EnableTut1();
    // The equipment tab's grid and equip button, which the menu mounts from a template of their
    // own; the equip step is bound at once when the steps already are.
    void SetInventoryControls(rs::GameObject* grid, rs::GameObject* equipButton);
    // Lifts a control above the backdrop: its own draw order and taps, with the hint over it.
    void HighLightObject(rs::GameObject* control, int order);
    void UnHighLight(rs::GameObject* control);

    // Whether the chest step is done / the welcome gift collected; the first call copies the
    // stored flag into the profile, which answers from then on.
    static bool GetTutUi();
    static bool GetFirstGift();
    // Whether the step handlers are bound (they are not once the chest step is done).
    bool Bound() const { return bound_; }

    void ShopClick();
    void VipChestClick();
    void OpenAgainClick();
    void CollectClick();
    void ItemClick();
    void TileClick();
    void EquipClick();
    void StageClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindSteps();
    void LiftFirstTile();
    rs::GameObject* FirstTile() const;
    void ShowHint(rs::GameObject* over) const;
    rs::Routine HintLater(float seconds);
    rs::Routine TileLater(float seconds);

    rs::Ref<rs::Button> tileButton_;
    bool bound_ = false;
};
