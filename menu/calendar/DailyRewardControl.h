#pragma once

#include <string>
#include <vector>

#include "core/services/MyIten.h"
#include "menu/calendar/DailyGiftItem.h"
#include "menu/calendar/DailyRewardClass.h"
#include "platform/data/DateTime.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/RectTransform.h"

// The 14-day login calendar: tile i opens i whole days after the cycle's start date and can be
// collected once; missed days stay collectable until every tile is collected, which starts a new
// cycle at once. The notice dot shows while an open tile waits.
class DailyRewardControl : public rs::Component {
    RS_COMPONENT(DailyRewardControl, rs::Component)
public:
    static constexpr const char* KeyDatePlay = "Playdate";
    static constexpr const char* KeyDay14 = "14DayBool";
    static constexpr const char* KeyDayCount = "DayCount";
    static constexpr int kDay7Tile = 6;
    static constexpr int kDay14Tile = 13;
    static constexpr int kDay7Catalogue = 37;
    static constexpr int kDay14Catalogue = 39;
    static constexpr float kPulseGrowth = 0.04f;
    static constexpr float kPulseSeconds = 0.4f;

    rs::Ref<rs::RectTransform> DailyContentWarp;
    rs::Ref<rs::GameObject> DailyItemPrefab;  // a DailyGiftItem template
    rs::Ref<rs::GameObject> DailyNotiObject;
    int Day7ItemID = kDay7Catalogue;
    int Day14ItemID = kDay14Catalogue;
    std::string CoinSprite = "coins";
    std::string ResSprite = "resrandom";
    std::string GemSprite = "gems";
    std::string GoldKeySprite = "keyvip";
    std::string NomalKeySprite = "keynomal";
    RS_FIELDS(RS_F(DailyContentWarp), RS_F(DailyItemPrefab), RS_F(DailyNotiObject), RS_F(Day7ItemID),
              RS_F(Day14ItemID), RS_F(CoinSprite), RS_F(ResSprite), RS_F(GemSprite), RS_F(GoldKeySprite),
              RS_F(NomalKeySprite))

    // The reward table, read from the shipped file when the calendar is created.
    std::vector<DailyRewardClass> ListItem;
    // The catalogue records whose picture and name tiles 6 and 13 show.
    MyIten Day7Item;
    MyIten Day14Item;
    std::vector<bool> ListCollected;
    int TotalActiveItem = 0;
    int Daycount = 0;
    // The tiles of the latest build.
    std::vector<rs::Ref<DailyGiftItem>> ListSpawnedItem;

    void FirstInit();
    void DailyRewardInit();
    void ItemClick(int ID, int StatusID);
    void CollectItem(int ID);
    static bool IsAllCollect(const std::vector<bool>& flags);
    void ResetDailyList();
    int PlayDateNum() const;
    // Whole 24-hour periods from start to end, cut toward zero (negative when end is earlier).
    static int CountDaysBetweenDates(const rs::DateTime& start, const rs::DateTime& end);
    const std::string& GetSprite(DailyRewardType kind) const;
    void ShowMessage(const std::string& text) const;
    // The atlas picture of a catalogue record, by its item type.
    static std::string ItemPicture(const MyIten& item);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnsureTable();
    // The stored collected flags, one per tile at least: a list stored before the table grew is
    // extended with false flags.
    std::vector<bool> StoredFlags() const;
    void SaveFlags() const;
    void ClearTiles();
    DailyGiftItem* BuildTile(int index);
    void MarkSpecial(DailyGiftItem& tile, int index) const;
    void MarkOpen(DailyGiftItem& tile, int index);
    void Pay(int ID);
    void PayItem(int ID);

    bool tableRead_ = false;
};
