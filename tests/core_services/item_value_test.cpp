/*
 * Item records are fixed-width digit strings, and these tests pin the reading and writing of their
 * fields as well as the arithmetic on levels, rarities and prices. Readers turn a range of
 * characters into a number and fall back to zero; writers return a record with one field replaced,
 * or the old record when the new value does not fit. The formula tests take plain numbers or an
 * item with just its effect value set, so no store or profile is involved.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/GetItemValue.h"
#include "core/services/MyIten.h"

namespace core_test {
namespace {

// Order id 12, catalogue index 3, level 15, rarity 2 (EPIC), equipped, not deleted.
const std::string kExample = std::string("00012") + "003" + "015" + "2" + "1" + "0";

TEST(ItemRecord, ReadersTakeTheirCharacters) {
    EXPECT_EQ(GetItemValue::OrderID(kExample), 12);
    EXPECT_EQ(GetItemValue::ItemDataID(kExample), 3);
    EXPECT_EQ(GetItemValue::ItemLevel(kExample), 15);
    EXPECT_EQ(GetItemValue::RarityID(kExample), 2);
    EXPECT_TRUE(GetItemValue::IsUsed(kExample));
    EXPECT_FALSE(GetItemValue::IsDel(kExample));
    // Start 5 and length 6 cover the characters 003015, the index and level fields read together,
    // hence 3015.
    EXPECT_EQ(GetItemValue::ItemByParam(kExample, 5, 6), 3015);
}

TEST(ItemRecord, ShortOrForeignTextReadsAsZeroInsteadOfFailing) {
    for (const std::string bad : {"", "0001", "abcdefghijklmn"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(GetItemValue::OrderID(bad), 0);
        EXPECT_EQ(GetItemValue::ItemLevel(bad), 0);
        EXPECT_FALSE(GetItemValue::IsDel(bad) && bad.size() < 14);
    }
}

// The field is the first five characters, and a plain number parser would take -0001 as -1. Zero
// is no error mark, since 00000 is a valid order id too; 99999 is the largest the field can hold.
TEST(ItemRecord, AnOrderIDFieldWithASignReadsAsZero) {
    EXPECT_EQ(GetItemValue::OrderID("-0001003015210"), 0);
    EXPECT_EQ(GetItemValue::OrderID("-999900301521"), 0);
    EXPECT_EQ(GetItemValue::OrderID("0000-003015210"), 0);
    EXPECT_EQ(GetItemValue::OrderID("00000003015210"), 0);
    EXPECT_EQ(GetItemValue::OrderID("99999003015210"), 99999);
}

// Later fields are found by position, so a writer must keep the length at 14: level 7 is padded to
// 007, while 1000 would need a fourth digit and leaves the record unchanged. Rarity stops at 5,
// the highest value.
TEST(ItemRecord, WritersRewriteOneField) {
    struct Case {
        const char* name;
        std::string written;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"level below 10", GetItemValue::SetLevelString(kExample, 7), "00012003007210"},
        {"level below 100", GetItemValue::SetLevelString(kExample, 12), "00012003012210"},
        {"level from 100", GetItemValue::SetLevelString(kExample, 100), "00012003100210"},
        {"level beyond three digits is refused", GetItemValue::SetLevelString(kExample, 1000), kExample},
        {"unequip", GetItemValue::SetUnquipEquipItemString(kExample, false), "00012003015200"},
        {"delete", GetItemValue::AddDeleteString(kExample), "00012003015211"},
        {"rarity up: the example with rarity 3", GetItemValue::UpRalityString(kExample), "00012003015310"},
        {"rarity up from DIVINE stays DIVINE", GetItemValue::UpRalityString("00012003015510"),
         "00012003015510"},
        {"rarity up from MYTHIC reaches DIVINE", GetItemValue::UpRalityString("00012003015410"),
         "00012003015510"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.written, c.expected);
    }
}

TEST(ItemRecord, NewRecordsFitTheirFieldsOrAreRefused) {
    EXPECT_EQ(GetItemValue::NewItemString(12, 3, 15, 2, true, false), kExample);
    EXPECT_EQ(GetItemValue::NewItemString(99999, 999, 100, 5, false, true), "99999999100501");
    EXPECT_EQ(GetItemValue::NewItemString(100000, 0, 1, 0, false, false), std::nullopt)
        << "an order id beyond five digits would shift every later field";
    EXPECT_EQ(GetItemValue::NewItemString(-1, 0, 1, 0, false, false), std::nullopt);
    EXPECT_EQ(GetItemValue::NewItemString(0, 1000, 1, 0, false, false), std::nullopt);
    EXPECT_EQ(GetItemValue::NewItemString(0, 0, 1, 10, false, false), std::nullopt);
}

MyIten ItemWithValue(float value) {
    MyIten item;
    item.EffectValue = value;
    return item;
}

// The three GetMax functions take level, coins, resources and rarity. From level 1 with 3500
// coins, 1000 and 2000 are paid and the remaining 500 do not cover 3000, so the answer is 2
// levels. When not even one level is possible, the level count is 0 but the coin and resource
// functions give the price of a single level.
TEST(ItemFormulas, EdgeCases) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // Integer results share the float column; the values here are small enough for float to hold
    // them exactly.
    const auto f = [](int value) { return static_cast<float>(value); };
    const MyIten ten = ItemWithValue(10);
    const MyIten hundred = ItemWithValue(100);
    // An upgrade from a level costs 1000 coins times that level and level / 3 + 1 resources in
    // whole numbers, so level 5 costs 5000 and 2. A reset from level 4 sums levels 1 to 3: 1000 +
    // 2000 + 3000 coins and 1 + 1 + 2 resources.
    const std::vector<Case> cases = {
        {"value 10 rarity 0 level 1", GetItemValue::ItemEffectValue(ten, 1, 0), 10},
        {"value 10 rarity 0 level 2", GetItemValue::ItemEffectValue(ten, 2, 0), 11},
        {"value 10 rarity 0 level 10", GetItemValue::ItemEffectValue(ten, 10, 0), 22},
        {"value 100 rarity 1 level 1", GetItemValue::ItemEffectValue(hundred, 1, 1), 140},
        {"rarity 6 has no value", GetItemValue::ItemEffectValue(hundred, 5, 6), 0},
        {"rarity -1 has no value", GetItemValue::ItemEffectValue(hundred, 5, -1), 0},
        {"max level rarity 0", f(GetItemValue::MaxLevel(0)), 10},
        {"max level rarity 5", f(GetItemValue::MaxLevel(5)), 100},
        {"max level rarity 6", f(GetItemValue::MaxLevel(6)), 0},
        {"upgrade price level 5", f(GetItemValue::GetX1UpgradePrice(5)), 5000},
        {"upgrade price level 0", f(GetItemValue::GetX1UpgradePrice(0)), 0},
        {"resource level 1", f(GetItemValue::GetX1UpgradeRes(1)), 1},
        {"resource level 2", f(GetItemValue::GetX1UpgradeRes(2)), 1},
        {"resource level 3", f(GetItemValue::GetX1UpgradeRes(3)), 2},
        {"resource level 5", f(GetItemValue::GetX1UpgradeRes(5)), 2},
        {"resource level 99", f(GetItemValue::GetX1UpgradeRes(99)), 34},
        {"resource level 0", f(GetItemValue::GetX1UpgradeRes(0)), 0},
        {"reset coins level 4", f(GetItemValue::GetResetCoin(4)), 6000},
        {"reset coins level 1", f(GetItemValue::GetResetCoin(1)), 0},
        {"reset resource level 4", f(GetItemValue::GetResetRes(4)), 4},
        {"3500 coins 10 res: levels", f(GetItemValue::GetMaxLvUpgrade(1, 3500, 10, 0)), 2},
        {"3500 coins 10 res: coins", f(GetItemValue::GetMaxCoinUpgrade(1, 3500, 10, 0)), 3000},
        {"3500 coins 10 res: resource", f(GetItemValue::GetMaxResUpgrade(1, 3500, 10, 0)), 2},
        {"500 coins: levels", f(GetItemValue::GetMaxLvUpgrade(1, 500, 10, 0)), 0},
        {"500 coins: single-level coins", f(GetItemValue::GetMaxCoinUpgrade(1, 500, 10, 0)), 1000},
        {"500 coins: single-level resource", f(GetItemValue::GetMaxResUpgrade(1, 500, 10, 0)), 1},
        {"no resource stops the run", f(GetItemValue::GetMaxLvUpgrade(3, 100000, 1, 0)), 0},
        {"at max level: levels", f(GetItemValue::GetMaxLvUpgrade(10, 1000000, 1000, 0)), 0},
        {"at max level: single-level coins", f(GetItemValue::GetMaxCoinUpgrade(10, 1000000, 1000, 0)), 10000},
        {"at max level: single-level resource", f(GetItemValue::GetMaxResUpgrade(10, 1000000, 1000, 0)), 4},
        {"rich: stops at the rarity's max", f(GetItemValue::GetMaxLvUpgrade(8, 1000000, 1000, 0)), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
}

// Both inputs are exact in binary, so the rounding rule alone decides: rounding halves up would
// give 3 for 2.5.
TEST(ItemFormulas, RoundingTakesHalvesToEven) {
    EXPECT_EQ(GetItemValue::ItemEffectValue(ItemWithValue(2.5f), 1, 0), 2);
    EXPECT_EQ(GetItemValue::ItemEffectValue(ItemWithValue(3.5f), 1, 0), 4);
}

TEST(ItemFormulas, NumberString) {
    struct Case {
        float number;
        const char* expected;
    };
    // The comma is the decimal mark and surplus digits are cut: 123456 gives 123,4K, where
    // rounding would give 123,5K.
    for (const Case& c : {Case{999, "999"}, Case{1000, "1,00K"}, Case{1500, "1,50K"}, Case{12345, "12,34K"},
                          Case{123456, "123,4K"}, Case{1234567, "1,23M"}, Case{0, "0"}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(GetItemValue::NumberString(c.number), c.expected);
    }
}

// Converting NaN, infinity or a float outside the integer's range to an integer is undefined
// behaviour in C++, so these values need a path without such a conversion.
TEST(ItemFormulas, NumberStringOfExtremeValues) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(GetItemValue::NumberString(kInfinity), "inf");
    EXPECT_EQ(GetItemValue::NumberString(-kInfinity), "-inf");
    EXPECT_EQ(GetItemValue::NumberString(std::numeric_limits<float>::quiet_NaN()), "nan");
    // Beyond what a 64-bit whole number holds once divided by the largest threshold.
    EXPECT_EQ(GetItemValue::NumberString(std::numeric_limits<float>::max()), "340282365561237229015138304T");
    EXPECT_EQ(GetItemValue::NumberString(-1e20f), "-100000000T");
    // T is the last unit, so the figure before it just grows: 9.999e15 divided by 1e12 is 9999.
    EXPECT_EQ(GetItemValue::NumberString(9.999e15f), "9999T");
}

}  // namespace
}  // namespace core_test
