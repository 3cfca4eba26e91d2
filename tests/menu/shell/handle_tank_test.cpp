/*
 * Feeds pairs of values to the tank's notification listener and checks that the lifts add up on
 * its height while the other two axes stay put.
 */
#include <gtest/gtest.h>

#include "core_services/StoreFixture.h"
#include "menu/shell/HandleTank.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace menu_test {
namespace {

TEST(HandleTank, EachNotificationLiftsTheTankByWhatItsSecondValueLeavesFromOne) {
    rs::Engine engine;
    rs::GameObject* tank = rs::GameObject::Create("Tank3D");
    tank->transform()->SetLocalPosition({2, 1, 3});
    auto* handle = tank->AddComponent<HandleTank>();
    // The lift is (1 - y) times kLift: half for 0.5, none for 1 even with a large x, and full for
    // 0.
    const std::pair<float, float> notices[] = {{0.3f, 0.5f}, {9.0f, 1.0f}, {0.0f, 0.0f}};
    // Starts at the tank's own height and is never reset, so after the three notices it stands at
    // 1 + 1.5 * kLift.
    float expected = 1;
    for (const auto& [x, y] : notices) {
        handle->ListenerMethod(x, y);
        expected += (1 - y) * HandleTank::kLift;
        EXPECT_FLOAT_EQ(tank->transform()->localPosition().y, expected) << y;
        EXPECT_FLOAT_EQ(tank->transform()->localPosition().x, 2) << "x has no effect";
        EXPECT_FLOAT_EQ(tank->transform()->localPosition().z, 3);
    }
}

}  // namespace
}  // namespace menu_test
