#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "items/reveal/ButtonID.h"
#include "items/reveal/ChestFxItem.h"
#include "items/reveal/EOpenChestStatus.h"
#include "items/reveal/SingleShopItem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The chest reveal: the shop has already granted and paid; this popup only presents. One chest
// per item opens in turn, a multi opening ends in a result list, and collect or continue (open
// the same kind again through the shop) follow.
class PopupOpenChest : public rs::Component {
    RS_COMPONENT(PopupOpenChest, rs::Component)
public:
    static constexpr float kRowStep = 0.1f;
    static constexpr float kSkipRowStep = 0.15f;
    static constexpr float kButtonsAfterRows = 0.6f;
    static constexpr float kButtonScale = 0.45f;
    static constexpr float kButtonDelay = 0.15f;
    static constexpr float kShrink = 0.5f;
    static constexpr float kFadeIn = 0.75f;
    static constexpr float kChildAlpha = 0.9f;
    static constexpr int kNomalChestGems = 80;
    static constexpr int kSpecialOneGems = 300;
    static constexpr int kSpecialTenGems = 2700;

    static inline rs::Ref<PopupOpenChest> _instance;

    std::vector<rs::Ref<ChestFxItem>> ListChestOpen;
    std::vector<rs::Ref<ChestFxItem>> ListMultiChest;
    rs::Ref<SingleShopItem> ItemShopMulti;  // the result row template
    std::vector<rs::Ref<SingleShopItem>> ListItemReward;
    std::vector<std::string> ListFramebg{"frame_NOMAL", "frame_GOOD", "frame_EPIC",
                                         "frame_LEGENDARY", "frame_MYTHIC", "frame_DIVINE"};
    EOpenChestStatus _chestStatus = EOpenChestStatus::VipChest;
    rs::Ref<ChestFxItem> ChestItemPrefab;  // the reveal template
    rs::Ref<rs::UiImage> BgPopup;
    rs::Ref<ButtonID> collectBtn;
    rs::Ref<ButtonID> ContinueBtn;
    rs::Ref<rs::GameObject> iconGemContinue;
    rs::Ref<rs::GameObject> iconGoldKeyContinue;
    rs::Ref<rs::GameObject> iconNomalContinue;
    rs::Ref<rs::Text> ContinueValueTxt;
    rs::Ref<rs::GameObject> SkipBtn;
    rs::Ref<rs::RectTransform> chestWarp;
    rs::Ref<rs::GameObject> listItemWarp;
    rs::Ref<rs::RectTransform> ListContent;
    bool IsMulti = false;
    int CurrentChest = 0;
    int CurrentMultichest = 0;
    bool LastChest = false;
    int OpenChestNum = 1;
    RS_FIELDS(RS_F(ItemShopMulti), RS_F(ListFramebg), RS_F(_chestStatus), RS_F(ChestItemPrefab), RS_F(BgPopup),
              RS_F(collectBtn), RS_F(ContinueBtn), RS_F(iconGemContinue), RS_F(iconGoldKeyContinue),
              RS_F(iconNomalContinue), RS_F(ContinueValueTxt), RS_F(SkipBtn), RS_F(chestWarp), RS_F(listItemWarp),
              RS_F(ListContent), RS_F(IsMulti), RS_F(CurrentChest), RS_F(CurrentMultichest), RS_F(LastChest),
              RS_F(OpenChestNum))

    void OpenSingerItem(const MyIten& item, int rarity, bool gold);
    void OpenMultiItem(const std::vector<MyIten>& items, const std::vector<int>& rarities);
    // Starts the next chest of a multi opening, or the result list when none is left.
    void NextMultiChest();
    void ShowBtn(int chestId);
    void btnCollectClick(int chestId);
    void BtnContinueClick(int chestId);
    void SkipBtnClick();
    // Going back (Escape or pad B): skips a multi opening's chests, or collects once the buttons show.
    void GoBack();
    void HideBg();
    void ShowBg();
    // The continue price shown for a kind and the key balances: its text and which icon.
    struct ContinuePrice {
        std::string text;
        int icon = 0;  // 0 gem, 1 gold key, 2 normal key
    };
    static ContinuePrice PriceFor(EOpenChestStatus status, int nomalKeys, int vipKeys);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    ChestFxItem* MakeChest(const MyIten& item, int rarity, bool gold, bool multi);
    void ShowList(float rowStep);
    rs::Routine ListLater(float rowStep);
    void ClearRows();
    ChestFxItem* OpenChestWithId(int chestId) const;
    void DropChest(int chestId);
    void ShrinkButtons(bool hideBackground);

    rs::RoutineHandle list_;
};
