/*
 * Tests the keeper of lives, credits, score and respawns, which is reached through static calls on
 * one instance. PlayerDestroyed takes a life and then either ends the game or prepares a new,
 * inactive tank that appears a second later. GainScore also raises the battle state's score, so
 * tests make that state first and read both. Without an instance the calls must do nothing and the
 * getters give null or zero.
 */
#include "BattleFixture.h"
#include "core/framework/PlayerControl.h"

namespace battle_test {
namespace {

class PlayerControlTest : public BattleTest {
protected:
    // The object is inactive while playerLife is set, so the component already has the wanted
    // number of lives when it wakes.
    Corvex::PlayerControl* MakeKeeper(int lives) {
        rs::GameObject* object = rs::GameObject::Create("PlayerControl");
        object->SetActive(false);
        auto* keeper = object->AddComponent<Corvex::PlayerControl>();
        keeper->playerLife = lives;
        object->SetActive(true);
        return keeper;
    }

    // Puts the tank in a destroyed state directly, without the damage path and its end-of-run
    // handling. The slow lasts 60 seconds, far beyond the respawn delay, so it cannot simply have
    // run out by the time a caller checks the new tank.
    static void Wreck(UnitPlayer* tank) {
        tank->hitPoint = 0;
        tank->destroyed = true;
        Corvex::Effect slow;
        slow.ID = 0;
        slow.speedMul = 0.5f;
        slow.duration = 60;
        tank->ApplyEffect(std::make_shared<Corvex::Effect>(slow));
    }
};

TEST_F(PlayerControlTest, TheLastLifeEndsTheGameAsLost) {
    MakeTank();
    Corvex::GameControl* battle = MakeBattleState();
    MakeKeeper(1);
    Frames(1);
    Corvex::PlayerControl::PlayerDestroyed();
    EXPECT_EQ(Corvex::PlayerControl::GetPlayerLife(), 0);
    EXPECT_TRUE(battle->gameOver);
    EXPECT_FALSE(Corvex::PlayerControl::instance->respawning);
}

TEST_F(PlayerControlTest, WithThreeLivesTheTankComesBackTwiceWholeOneSecondLaterAtTheRespawnPoint) {
    UnitPlayer* tank = MakeTank(80);
    tank->transform()->SetPosition({5, 0, 5});
    MakeBattleState();
    rs::GameObject* start = rs::GameObject::Create("Start");
    start->transform()->SetPosition({-3, 0, 7});
    Corvex::PlayerControl* keeper = MakeKeeper(3);
    // Set before the first frame, in which the keeper takes its respawn point from it.
    keeper->startPoint = start->transform();
    Frames(1);
    EXPECT_EQ(keeper->respawnPoint, glm::vec3(-3, 0, 7));

    UnitPlayer* current = tank;
    for (int respawn = 1; respawn <= 2; ++respawn) {
        Wreck(current);
        // Moves the wreck away, to x = 10 and then 20, so that a tank appearing where the old one
        // died would be noticed.
        current->transform()->SetPosition({10.0f * static_cast<float>(respawn), 0, 0});
        Corvex::PlayerControl::PlayerDestroyed();
        UnitPlayer* fresh = Corvex::PlayerControl::GetPlayer();
        ASSERT_NE(fresh, current) << respawn;
        EXPECT_FALSE(fresh->gameObject()->activeSelf());
        // The second report falls in the respawn delay and must not cost another life: 2 remain
        // after the first round and 1 after the second.
        Corvex::PlayerControl::PlayerDestroyed();  // reported again while pending: nothing
        EXPECT_EQ(Corvex::PlayerControl::GetPlayerLife(), 3 - respawn);
        // Together the two waits bracket the one-second delay: still hidden at 0.9 seconds, shown
        // at 1.05.
        Seconds(0.9f);
        EXPECT_FALSE(fresh->gameObject()->activeSelf());
        Seconds(0.15f);
        EXPECT_TRUE(fresh->gameObject()->activeSelf()) << respawn;
        EXPECT_EQ(fresh->transform()->position(), glm::vec3(-3, 0, 7));
        EXPECT_FLOAT_EQ(fresh->hitPoint, 80);
        EXPECT_FALSE(fresh->IsDestroyed());
        EXPECT_TRUE(fresh->effectList.empty());
        EXPECT_FLOAT_EQ(fresh->GetSpeedMultiplier(), 1);
        EXPECT_FALSE(keeper->respawning);
        // The next round wrecks the respawned tank, which shows that a replacement can itself be
        // replaced.
        current = fresh;
    }
}

TEST_F(PlayerControlTest, CreditsScoreAndLives) {
    MakeTank();
    Corvex::GameControl* battle = MakeBattleState();
    MakeKeeper(2);
    Corvex::PlayerControl::GainCredits(30);
    // Spending more than is there stops at zero: 30 - 50 gives 0 and not -20.
    Corvex::PlayerControl::SpendCredits(50);
    EXPECT_EQ(Corvex::PlayerControl::GetCredits(), 0);
    Corvex::PlayerControl::GainScore(7);
    EXPECT_EQ(Corvex::PlayerControl::GetScore(), 7);
    EXPECT_EQ(battle->score, 7) << "the battle state's score follows";
    Corvex::PlayerControl::GainLife();
    EXPECT_EQ(Corvex::PlayerControl::GetPlayerLife(), 3);
    Corvex::PlayerControl::SetRespawnPoint({1, 2, 3});
    EXPECT_EQ(Corvex::PlayerControl::instance->respawnPoint, glm::vec3(1, 2, 3));
}

TEST_F(PlayerControlTest, WithoutAnInstanceEveryOperationDoesNothing) {
    // A battle state exists on purpose: without a keeper, neither its score nor its gameOver flag
    // may change.
    Corvex::GameControl* battle = MakeBattleState();
    Corvex::PlayerControl::GainCredits(5);
    Corvex::PlayerControl::SpendCredits(5);
    Corvex::PlayerControl::GainScore(5);
    Corvex::PlayerControl::GainLife();
    Corvex::PlayerControl::SetRespawnPoint({1, 1, 1});
    Corvex::PlayerControl::PlayerDestroyed();
    EXPECT_EQ(Corvex::PlayerControl::GetPlayer(), nullptr);
    EXPECT_EQ(Corvex::PlayerControl::GetCredits(), 0);
    EXPECT_EQ(Corvex::PlayerControl::GetScore(), 0);
    EXPECT_EQ(Corvex::PlayerControl::GetPlayerLife(), 0);
    EXPECT_EQ(battle->score, 0);
    EXPECT_FALSE(battle->gameOver);
}

}  // namespace
}  // namespace battle_test
