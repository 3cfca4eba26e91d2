#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "items/deals/ItemDaily.h"
#include "items/deals/PopupDailyItemDetail.h"
#include "items/reveal/PopupOpenChest.h"
#include "items/service/ShopCallback.h"
#include "menu/calendar/ShopMessageWindow.h"
#include "menu/cards/CoinPurchaseItem.h"
#include "menu/cards/ETagIapCategory.h"
#include "menu/cards/GemPurchaseItem.h"
#include "menu/cards/ShopChapterItem.h"
#include "menu/shop/CashShopView.h"
#include "menu/shop/DailyItemSave.h"
#include "menu/shop/PopupDetailShop.h"
#include "platform/data/DateTime.h"
#include "platform/data/TimeSpan.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/store/StoreProduct.h"
#include "platform/ui/Text.h"

struct MyGameData;

// The cash shop of the menu: three wall-clock timers that refill its free goods, six daily deals
// bought with coins or gems, and the normal, gold and special chests with their epic pity
// counters. It lives outside the shop tab so its timers are restored when the menu comes up; the
// tab's controls are a CashShopView. Balances are the wallet's; the profile is loaded and saved
// whole at each change.
class CashShopControl : public rs::Component, public ShopCallback, public ShopMessageWindow {
    RS_COMPONENT(CashShopControl, rs::Component)
public:
    static constexpr const char* KeyDailyDate = "DailyDateTime";
    static constexpr const char* KeyVipDate = "VipDateTime";
    static constexpr const char* KeyCoinDate = "CoinDateTime";
    static constexpr const char* KeyListDealItem = "KeyListDealItem";
    static constexpr const char* KeyVipChestNum = "KeyVipChestNum";
    static constexpr const char* KeyIceBlastChest = "KeyIceBlastChest";
    static constexpr const char* KeyEternerChest = "KeyEternerChest";
    static constexpr int kDealSlots = 6;
    static constexpr int kDealGems = 30;
    static constexpr int kBundleUnits = 5;
    static constexpr int kBundlePrice = 5000;
    static constexpr int kNomalItemPrice = 85;
    static constexpr int kGoodItemPrice = 155;
    static constexpr int kNomalChestGems = 80;
    static constexpr int kSpecialOneGems = 300;
    static constexpr int kSpecialTenGems = 2700;
    static constexpr int kIceSet = 6;
    static constexpr int kEternerSet = 7;
    static constexpr int kPityCap = 9;
    static constexpr float kGoldGoodShare = 0.5f;
    static constexpr float kSpecialGoodShare = 0.55f;

    static inline rs::Ref<CashShopControl> Instance;

    rs::DateTime DailylastUpdateTime;
    rs::DateTime ViplastUpdateTime;
    rs::DateTime CoinlastUpdateTime;
    rs::TimeSpan updateDailyInterval;
    rs::TimeSpan updateVipInterval;
    rs::TimeSpan updateFreeInterval;
    bool DailyTimeSet = false;
    bool VipTimeSet = false;
    bool CoinTimeSet = false;
    float TimeSecond = 0;
    bool IsNomalX1 = true;
    bool IsVipX1 = true;
    int CurrentChapterSelect = 0;
    std::vector<MyIten> ListTutItem1;
    std::vector<MyIten> ListTutItem2;
    std::vector<MyIten> ListTutItem3;

    // Authored on the shop object.
    std::string ItemDailyTemplate = "Prefab_Menu/ItemDaily";
    static constexpr const char* kChapterCard = "Prefab_Menu/ShopItemChapter";
    static constexpr const char* kGemCard = "Prefab_Menu/GemShopItem";
    static constexpr const char* kCoinCard = "Prefab_Menu/CoinShopItem";
    std::string ShopItemChapter = kChapterCard;
    std::string GemShopItem = kGemCard;
    std::string CoinShopItem = kCoinCard;
    rs::Ref<PopupOpenChest> _popupOpenChest;
    rs::Ref<PopupDailyItemDetail> PopupDailyItem;
    rs::Ref<PopupDetailShop> popupDetailShop;
    rs::Ref<rs::GameObject> MessageWindow;
    rs::Ref<rs::Text> MessageTxt;
    rs::Ref<CashShopView> View;  // the shop tab's controls; the mounted one when not set
    RS_FIELDS(RS_F(IsNomalX1), RS_F(IsVipX1), RS_F(CurrentChapterSelect), RS_F(ItemDailyTemplate),
              RS_F(ShopItemChapter), RS_F(GemShopItem), RS_F(CoinShopItem), RS_F(_popupOpenChest),
              RS_F(PopupDailyItem), RS_F(popupDetailShop), RS_F(MessageWindow), RS_F(MessageTxt), RS_F(View))

    // Timers.
    // Restores the window stored under key, or starts and stores one now (then returns true), arms
    // the timer and resets it when the window is already over.
    bool TimeControl(const char* key, rs::DateTime& lastUpdate, bool& armed, rs::TimeSpan interval,
                     void (CashShopControl::*reset)());
    void DailyTimeControl();
    void VipChestTimeControl();
    void CoinTimeControl();
    void ResetDailyItem();
    void ResetVipFreeChest();
    void ResetCoinFreeItem();
    void initOpenChestNum();
    // The deals now; the chapter, gem and coin cards of the store are built here too.
    void InitAllItem();
    // "hh:mm:ss" of a remaining time; negative components show as they are.
    static std::string FormatRemaining(rs::TimeSpan remaining);
    // Whether a remaining time calls for the reset: its hours, minutes and seconds components all 0
    // or less.
    static bool IsOver(rs::TimeSpan remaining);

    // Deals.
    void DailyDealInit();
    std::vector<DailyItemSave> LoadListDailyItem() const;
    void SaveListDailyItem(const std::vector<DailyItemSave>& list) const;
    void ResetListDaily() const;
    // The stored text of a deal list: a JSON list of objects with the record's keys in order.
    static std::string DealsJson(const std::vector<DailyItemSave>& list);
    void BuyDailyItem(int slot) override;
    void AdsConpleteGem(bool completed, const std::string& advertiser);
    void ShowDailyItemInfo(int slot);
    void FinalBuyDailyItem(int slot) override;
    static std::string GetNumberstring(int ID);
    void ShowMessage(const std::string& text) override;
    void OnLanguageChanged();
    void ResetDailyClick() {}
    void ShowPopupDetail() {}
    int GetRalityNomalVip() const { return 0; }
    // The catalogue entries of TypeUnique 3 or less, in catalogue order.
    static std::vector<MyIten> DealPool(const std::vector<MyIten>& catalogue);
    // Whether a stored list can be shown as it is: six slots, each item within the current pool.
    static bool IsUsableDealList(const std::vector<DailyItemSave>& list, size_t poolSize);
    // The tiles of the latest build, slot by slot.
    std::vector<rs::Ref<ItemDaily>> ListDailyTile;

    // Product cards.
    ETagIapCategory _tagIap;
    rs::Ref<ShopChapterItem> ChapterCard;
    std::vector<rs::Ref<GemPurchaseItem>> ListGemCard;
    std::vector<rs::Ref<CoinPurchaseItem>> ListCoinCard;
    void ChapterProductInit(bool FirstInit);
    void NextBackChapterUi(bool isNext);
    void GemProductInit();
    void CoinProductInit();
    static std::string HotFixGemPackName(int ID);
    void FreeCoinsClick(const std::string& ProductID, int OrderID);
    void AdsCoinsClick(const std::string& ProductID, int OrderID);
    void CoinAdsComplete(bool completed, const std::string& advertiser);
    void ChapterPurchaseDone(const std::string& ItemID);
    // The coins of a free or extra take: the first reward of the first coin product.
    int RefillCoins() const;

    // Chests.
    std::vector<MyIten> GetListItemUse(int MaxItemType) const;
    // The pool a draw r in [0, 1000) picks for maxType; empty for a maxType no chest uses.
    static std::vector<MyIten> PoolFor(const std::vector<MyIten>& catalogue, int maxType, int r);
    struct PityResult {
        int rarity = 0;
        int counter = 0;
    };
    // One rarity roll of the gold and special chests at counter n with that good share.
    static PityResult PityRoll(int n, float goodShare);
    void OpenNomalChest() override;
    void OpenVipChest() override;
    void CompleteVipChestAds(bool completed, const std::string& advertiser);
    void OpenMultiNomalVipChest(bool IsVip) override;
    void OpenSpecialChest(int count, int type) override;
    void OpenSpecialChestx1(int type) { OpenSpecialChest(1, type); }
    void OpenSpecialChestx10(int type) { OpenSpecialChest(10, type); }
    MyIten GetTutItem();
    void SwitchNomalx1();
    void SwitchVipx1();
    void InitShopChestTxt();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const MyGameData* GameData() const;
    const std::vector<MyIten>& Catalogue() const;
    void LoadTutorialLists();
    void BindView();
    void HandTutorialControls() const;
    void RefreshTimers();
    // Writes one armed timer's countdown between before and after, and resets it when it is over.
    void RefreshTimer(const rs::DateTime& lastUpdate, rs::TimeSpan interval,
                      rs::Ref<rs::Text> CashShopView::*label, const std::string& before,
                      const std::string& after, void (CashShopControl::*reset)());
    void ClearDealTiles();
    ItemDaily* MakeTile(const DailyItemSave& record, const std::vector<MyIten>& pool);
    std::vector<DailyItemSave> GenerateDeals(size_t poolSize) const;
    void Refuse(bool hideReveal);
    bool ItemServiceReady() const;
    void ShowReveal(EOpenChestStatus status) const;
    void GrantOne(const MyIten& item, int rarity) const;
    void GrantMany(const std::vector<MyIten>& items, const std::vector<int>& rarities) const;
    // Shows the chosen single or five-pack button, label and picture of the normal or gold card.
    void ApplySwitch(bool gold) const;
    void ShowCountdown(bool shown) const;
    CashShopView* Screen() const;
    std::vector<const rs::StoreProduct*> Products(const std::string& category) const;
    rs::GameObject* MakeCard(const std::string& templatePath, const rs::Ref<rs::RectTransform>& warp) const;
    void FillChapterRewards(ShopChapterItem& card, const rs::StoreProduct& pack) const;
    void PayRefill();

    bool started_ = false;
};
