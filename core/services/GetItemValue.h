#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MyIten;
class MyGameData;

// The item record codec and the item formulas. An item record is 14 decimal digits: order id (5),
// catalogue index (3), level (3), rarity (1), equipped (1), deleted (1). Stateless: any user may
// make its own instance or call the operations on the class.
class GetItemValue {
public:
    static constexpr int kRecordLength = 14;
    static constexpr int kMaxOrderID = 99999;
    static constexpr int kMaxCatalogueIndex = 999;
    static constexpr int kMaxRecordLevel = 999;

    static const std::map<long long, std::string> abbrevations;

    // Readers: a field that is missing or not a number reads as 0.
    static int OrderID(std::string_view record);
    static int ItemDataID(std::string_view record);
    static int ItemLevel(std::string_view record);
    static int RarityID(std::string_view record);
    static bool IsUsed(std::string_view record);
    static bool IsDel(std::string_view record);
    static int ItemByParam(std::string_view record, int start, int length);
    // The catalogue entry a record names, or none when its index lies outside the catalogue: a
    // hand-edited or damaged record such as "-01" must never read beside it. The refusal is logged
    // by the reader that reports it (the run logs each bad record once, while building its stats).
    static const MyIten* CatalogueItem(const MyGameData* data, std::string_view record,
                                       bool logRefusal = true);

    // A new record, or none (logged) when a value does not fit its field: an order id beyond five
    // digits would otherwise shift every later field.
    // Zero-padded to width 5 or 3 (longer numbers and negatives stay plain), plain at width 1,
    // "" at any other width.
    static std::string ConvertIntToString(int number, int width);
    static std::optional<std::string> NewItemString(int orderId, int catalogueIndex, int level, int rarity,
                                                    bool equipped, bool deleted);

    // Writers return the rewritten record; a value that does not fit leaves the record unchanged.
    static std::string SetLevelString(std::string_view record, int level);
    static std::string SetUnquipEquipItemString(std::string_view record, bool equipped);
    static std::string AddDeleteString(std::string_view record);
    static std::string UpRalityString(std::string_view record);

    // The owned-item list operations: they do nothing before "KeyMyListItem" exists.
    static void SetItemLevel(int orderId, int level);
    static void SetDeleteItem(int orderId);
    static void SetUpgradeRalityItem(int orderId);
    // The profile's ListAllItem, first filled from "KeyMyListItem" (and saved) when it is empty;
    // an empty list while "KeyMyListItem" does not exist.
    static std::vector<std::string> LoadListItemString();
    // Writes the copy under "KeyMyListItem" (the profile's ListAllItem is the caller's to save).
    static void SaveListItemString(const std::vector<std::string>& list);
    // The copy under "KeyMyListItem"; a copy that cannot be read is kept under a backup entry and
    // reads as an empty list.
    static std::vector<std::string> ReadStoredListItem();

    static float ItemEffectValue(const MyIten& item, int level, int rarity);
    static int MaxLevel(int rarity);
    static int GetX1UpgradePrice(int level);
    static int GetX1UpgradeRes(int level);
    static int GetMaxLvUpgrade(int level, int coins, int res, int rarity);
    static int GetMaxCoinUpgrade(int level, int coins, int res, int rarity);
    static int GetMaxResUpgrade(int level, int coins, int res, int rarity);
    static int GetResetCoin(int level);
    static int GetResetRes(int level);
    static std::string NumberString(float number);

private:
    struct UpgradeRun {
        int count = 0;
        long long coins = 0;
        long long res = 0;
    };
    static UpgradeRun AffordableUpgrades(int level, int coins, int res, int rarity);
    static std::string WithDigits(std::string_view record, int start, int width, int value);
    template <class Rewrite>
    static void RewriteMatching(int orderId, Rewrite rewrite);
};
