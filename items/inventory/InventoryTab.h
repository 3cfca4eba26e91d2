#pragma once

#include <string>
#include <vector>

#include "items/inventory/EquipItem.h"
#include "items/inventory/PopUpDetailItem.h"
#include "items/inventory/SingerItem.h"
#include "items/service/ItemAddedListener.h"
#include "items/service/ItemScreenHook.h"
#include "items/totals/TankTotals.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

struct MyGameData;

// The equipment tab: the scrolling grid of the owned items that are neither equipped nor consumed,
// the six equipped slots around the tank preview, the totals and the merge badge, all rebuilt from
// the owned-item list; the merge button opening the merge screen the tab places over itself; and
// the detail popup's equip, upgrade and reset that the item service hands over from the item hub.
// It is the service's screen and its grid for its lifetime.
class InventoryTab : public rs::Component, public ItemScreenHook, public ItemAddedListener {
    RS_COMPONENT(InventoryTab, rs::Component)
public:
    static constexpr const char* kTemplate = "Prefab_Menu/InventoryTab";
    static constexpr int kTabIndex = 1;
    static constexpr int kColumns = 5;
    static constexpr float kRowHeight = 245;
    static constexpr float kBaseHeight = 1785;
    static constexpr float kMinHeight = 2700;
    static constexpr int kRebuildAfterPlays = 2;
    static constexpr float kSlotPopScale = 3;
    static constexpr float kSlotPopSeconds = 1.5f;

    static inline rs::Ref<InventoryTab> _instance;
    rs::Ref<rs::ScrollRect> _scroll;
    rs::Ref<rs::RectTransform> ItemContentwrap;
    rs::Ref<rs::Transform> ItemGroup;
    rs::Ref<SingerItem> SingerItemPrefab;
    rs::Ref<PopUpDetailItem> PopupDetailItem;
    rs::Ref<rs::GameObject> MoreItemBtn;
    rs::Ref<rs::GameObject> MergeNotiObj;
    rs::Ref<rs::Button> MergeButton;
    rs::Ref<rs::GameObject> MergeScreenPrefab;      // the merge screen's template, placed hidden over the tab
    std::vector<rs::Ref<EquipItem>> ListEquipItem;  // by EItemType
    std::vector<std::string> ListResIcon;           // resource icons by EItemType
    rs::Ref<TankTotals> Totals;
    std::vector<std::string> listProperty;  // the owned-item list last read or written
    RS_FIELDS(RS_F(_scroll), RS_F(ItemContentwrap), RS_F(ItemGroup), RS_F(SingerItemPrefab),
              RS_F(PopupDetailItem), RS_F(MoreItemBtn), RS_F(MergeNotiObj), RS_F(MergeButton),
              RS_F(MergeScreenPrefab), RS_F(ListEquipItem), RS_F(ListResIcon), RS_F(Totals))

    // Records in grid order: rarity descending, then catalogue index descending within a rarity,
    // both by the same exchange sort.
    static std::vector<std::string> SortItemInlist(std::vector<std::string> list);
    // The grid content's height for that many records not deleted.
    static float ContentHeight(int records);
    static int CountNotDeleted(const std::vector<std::string>& list);

    void StartInintAllItem() override;
    void CheckHeightItemList();
    void IntitEquipItem();
    int GetItemSlotById(int catalogueIndex) const;
    void ClearListItem();
    void ResetListItem();
    void OnchangeTabHome(int tab) override;
    void PopupItemInit(int orderId) override;
    // A record just added to the list gets its tile at once.
    void OnItemAdded(int orderId, const MyIten& entry, int level, int rarity) override;
    int TileCount() const;
    // The merge button: opens the merge screen.
    void OnClickMerge();
    // The merge screen placed over the tab; null before the tab first shows.
    rs::GameObject* MergeScreen() const { return mergeScreen_.get(); }

    void EquipUnquipItem(int orderId) override;
    void UpgradeItemEvt(int orderId, bool max) override;
    void ResetItenFunc(int orderId) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceMergeScreen();
    void SizeContent(int records) const;
    void BuildTiles(const std::vector<std::string>& list, const MyGameData& data);
    SingerItem* NextTile();
    void HideSpareTiles();
    void CreateTile(const MyIten& item, int orderId, int level, int rarity);
    void FillSlots(const std::vector<std::string>& list, const MyGameData& data) const;
    void HideSlots() const;
    void PopSlot(EItemType type) const;
    void RefreshAfterChange(int orderId);
    std::string ResourceIcon(EItemType type) const;
    std::string FrameSprite(int rarity) const;

    rs::Ref<rs::GameObject> mergeScreen_;
    // Every tile the grid made, in their order under ItemGroup; the first usedTiles_ are shown and
    // the rest wait hidden for the next rebuild, which refills them instead of making new ones.
    std::vector<rs::Ref<SingerItem>> tilePool_;
    size_t usedTiles_ = 0;
};
