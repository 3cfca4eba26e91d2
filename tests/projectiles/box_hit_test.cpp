/*
 * Checks that shots from the player's layer and from the enemies' layer both end on a breakable
 * box and cost it one hit point each. Each kind of box is loaded from its template, spawned 8
 * units ahead of the muzzle and hit four times. The counts rest on the template giving the box 4
 * hit points, which is checked before the first shot.
 */
#include "platform/data/Assets.h"
#include "projectiles/ProjectileFixture.h"

namespace projectile_test {
namespace {

// The arena's breakable boxes as shipped: the tank's and the enemies' shots both stop on them,
// and the fourth point of damage breaks one.
class ArenaBoxTest : public ProjectileTest {
protected:
    Unit* PlaceBox(const char* path, const glm::vec3& position) {
        rs::GameObject* boxTemplate = rs::Assets::LoadTemplate(path);
        // ASSERT macros cannot be used in a function that returns a value, so a missing template
        // is reported here and null makes the caller stop.
        EXPECT_NE(boxTemplate, nullptr);
        if (boxTemplate == nullptr) {
            return nullptr;
        }
        rs::GameObject* box = ObjectPoolManager::Spawn(boxTemplate, position, glm::quat(1, 0, 0, 0));
        return box->GetComponent<Unit>();
    }
    void FireAt(int layer, Unit* source) {
        ShootObject* shot = Take(shotTemplate, muzzle->position());
        shot->Shoot(layer, 20, muzzle, Attack(1, source), std::nullopt);
        // One second carries a shot about 15 units at the default speed, past the box at 8 but
        // short of its range of 20. A shot that is back by then was stopped by the box, not by its
        // range.
        Frames(60);
        EXPECT_FALSE(shot->gameObject()->activeSelf());
    }

    ShootObject* shotTemplate = nullptr;
};

class ArenaBoxKindTest : public ArenaBoxTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ArenaBoxKindTest, ShotsOfEitherSideStopOnABoxAndTheFourthBreaksIt) {
    Corvex::UnitPlayer* tank = Tank({0, 0, -3});
    // This unit is just the source of the enemy shots and stands far off the line of fire.
    Unit* enemy = Dummy({30, 0, -3});
    shotTemplate = Template(_SOType::Simple);
    Unit* box = PlaceBox(GetParam(), {0, 0, 8});
    ASSERT_NE(box, nullptr);
    Frames(1);
    EXPECT_EQ(box->hitPoint, 4);
    // Shots 0 and 2 come from the tank and shot 1 from the enemy, which leaves 4 - 3 = 1 hit
    // point.
    for (int shot = 0; shot < 3; ++shot) {
        const bool fromTank = shot % 2 == 0;
        FireAt(fromTank ? Arx::GetLayerPlayer() : Arx::GetLayerAIUnit(), fromTank ? tank : enemy);
    }
    EXPECT_EQ(box->hitPoint, 1);
    EXPECT_TRUE(box->gameObject()->activeSelf());
    FireAt(Arx::GetLayerPlayer(), tank);
    EXPECT_FALSE(box->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Shipped, ArenaBoxKindTest,
                         ::testing::Values("Prefab_Corvex/Decor/Boxes/WoodBox",
                                           "Prefab_Corvex/Decor/Boxes/SteelBox"));

}  // namespace
}  // namespace projectile_test
