#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/framework/hooks/ItemGrantHook.h"
#include "core/services/ETaskType.h"
#include "core/services/UserData.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

struct MyIten;
struct MyGameData;

// The menu's item service: every grant of equipment becomes a record of the owned-item list
// (the profile's ListAllItem, mirrored under "KeyMyListItem") through one of its four add
// operations, each saving the profile itself. It writes the starter equipment on a new device,
// raises the item task counters and forwards the equipment tab's hub events to the screen.
// One per menu scene: a second copy removes itself.
class MyItemManager : public rs::Component, public Corvex::ItemGrantHook {
    RS_COMPONENT(MyItemManager, rs::Component)
public:
    static constexpr int kRarityCount = 6;
    static constexpr float kStartSceneSeconds = 0.5f;

    static inline rs::Ref<MyItemManager> _instance;

    MyGameData* _MyGameData = nullptr;
    bool IsPosHave = false;  // a change marker is showing; the next one waits
    float ShowTime = 1;
    float TimeStep = 1;
    float startSceneTime = kStartSceneSeconds;  // no marker shows while above 0
    // Atlas sprites: the rarity frames of the tiles and the upgrade resource icons, by EItemType.
    std::vector<std::string> Spriteframe{"frame_NOMAL",     "frame_GOOD",   "frame_EPIC",
                                         "frame_LEGENDARY", "frame_MYTHIC", "frame_DIVINE"};
    std::vector<std::string> ListResIcon;
    std::vector<std::string> listProperty;  // the owned-item list last loaded or written
    int keyItemOrderID = 0;
    int keyItemDataID = 0;
    int keyItemLevel = 0;
    int keyItemRality = 0;
    int keyItemUsed = 0;
    int keyItemDelete = 0;
    RS_FIELDS(RS_F(IsPosHave), RS_F(ShowTime), RS_F(TimeStep), RS_F(startSceneTime), RS_F(Spriteframe),
              RS_F(ListResIcon))

    // The profile's list, first refilled from "KeyMyListItem" (and saved) when it is empty and
    // the copy exists.
    std::vector<std::string> LoadListItemString();
    // Raises the item task counters, appends the record, saves the profile and the mirror copy.
    // Returns whether the record was stored (a value that does not fit its field is refused).
    bool SaveItemToList(int orderId, int dataId, int level, int rarity, int used, int deleted);

    // One level-1 item of the last catalogue entry with that ItemUniqueID; an id no entry has
    // grants nothing.
    void AddItemToList(int ItemUniqueID, int rarity) override;
    void AddItemToListFixLevel(int ItemUniqueID, int rarity, int level);
    // One level-1 item of the catalogue entry at that index.
    void addItemByID(int catalogueIndex, int rarity);
    // Several level-1 items (rarities parallel to items) with one profile save; of the rarity
    // counters only EpicNum is raised.
    void AddMultiItem(const std::vector<MyIten>& items, const std::vector<int>& rarities);
    // On a new device (no "KeyMyListItem"): one equipped level-1 NOMAL record per starter entry.
    void StartGameInitTankItem();

    // The menu totals as the equipment tab last computed them; 0 before that or without the tab.
    float GetTotalDamage() const;
    float GetTotalHP() const;
    float GetTotalpow() const;

    void CheckItemParam(std::string_view record);
    static int GetItemParam(std::string_view record, int start, int length);
    static std::string ConvertIntToString(int number, int width);
    // Atlas sprite names: the frame of a rarity (frame 0 outside 0-5), the icon of an item type.
    std::string GetFrameSprite(int rarity) const;
    std::string GetResSpriteByType(int type) const;
    static std::string GetRarityName(int rarity);
    static std::string GetNumberstring(int number);
    static std::string GetTxt(std::string_view term);
    static void SoundTik();
    // In memory: adds amount to every task record of that kind; the caller saves.
    static UserData AddTaskExp(UserData profile, ETaskType kind, int amount);

    // The hub handlers, subscribed while enabled.
    void MyEventManagerOnClickItem(int orderId);
    void MyEventManagerOnEquipClickEvt(int orderId);
    void EvtUpgradeItem(int orderId);
    void EvtUpgradeMaxItem(int orderId);
    void EvtResetItemFunc(int orderId);
    void OnchangeTabHome(int tab);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const MyIten* EntryByUniqueID(int ItemUniqueID) const;
    const MyIten* EntryAt(int catalogueIndex) const;
    void AddOne(const MyIten& entry, int catalogueIndex, int level, int rarity);
    void TellItemAdded(int orderId, int catalogueIndex, int level, int rarity) const;
    static bool RarityFits(int rarity);
    void CountDownMarker(float deltaTime);
};
