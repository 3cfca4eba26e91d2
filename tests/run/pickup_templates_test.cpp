/*
 * Loads each reward pickup template by path and checks its kind, its value and that both of its
 * state flags start out false. One parameterised test covers them all, so a new pickup needs only
 * a new row.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/data/Assets.h"
#include "run/CollectibleItem.h"

namespace run_test {
namespace {

struct PickupCase {
    const char* path;
    CollectType kind;
    int value;
};

class PickupTemplateTest : public ::testing::TestWithParam<PickupCase> {};

// The wave-end rewards set the value of coins and hearts as they drop; the others pay what they carry.
TEST_P(PickupTemplateTest, CarriesItsKindOnAPickupTrigger) {
    const PickupCase& c = GetParam();
    const CollectibleItem* pickup = rs::Assets::Load<CollectibleItem>(c.path);
    ASSERT_NE(pickup, nullptr) << c.path;
    EXPECT_EQ(pickup->_collectType, c.kind);
    EXPECT_EQ(pickup->CollectValue, c.value);
    EXPECT_FALSE(pickup->IsCollect);
    EXPECT_FALSE(pickup->destroyedAfterTriggered);
}

INSTANTIATE_TEST_SUITE_P(
    RewardPickups, PickupTemplateTest,
    ::testing::Values(PickupCase{"Prefab_Corvex/Pickups/CoinPickup", CollectType::Gold, 100},
                      PickupCase{"Prefab_Corvex/Pickups/HpPickup", CollectType::HP, 10},
                      PickupCase{"Prefab_Corvex/Pickups/MagnetPickup", CollectType::Magnet, 1},
                      PickupCase{"Prefab_Corvex/Pickups/GemPickup", CollectType::Gem, 35},
                      PickupCase{"Prefab_Corvex/Pickups/ItemPickup", CollectType::Item, 1}),
    [](const auto& info) {
        // Names each case after the last part of its path, for example CoinPickup. The full path
        // cannot be used because GoogleTest does not accept slashes in test names, and the names
        // must stay unique.
        const std::string path = info.param.path;
        return path.substr(path.rfind('/') + 1);
    });

}  // namespace
}  // namespace run_test
