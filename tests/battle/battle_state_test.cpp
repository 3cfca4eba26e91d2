/*
 * Exercises the level's battle state, mostly through the static functions of GameControl, which
 * act on the newest instance and fall back to fixed answers when there is none. A test usually
 * makes its tank first, then the battle state, which looks for the player as it is created, and
 * then steps the engine with Frames or Seconds. Outcomes are read from the queries, from public
 * fields and from the game-over and respawn events that the fixture records. The later tests cover
 * what a level sets up around it: collision rules between layers, timed objects and scene changes.
 */
#include <gmock/gmock.h>

#include "BattleFixture.h"
#include "core/framework/EventTimer.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/SceneManager.h"

namespace battle_test {
namespace {

using Corvex::GameControl;

// Records the outcome of each game over and counts respawns, so a test can tell that an event came
// once, or not at all.
class BattleStateTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The fixture's address is the key under which TearDown removes the listeners again.
        Corvex::Arx::onGameOverE.Add(this, [this](bool won) { gameOvers.push_back(won); });
        Corvex::Arx::onPlayerRespawnedE.Add(this, [this] { ++respawns; });
    }
    void TearDown() override {
        // The callbacks capture this fixture, and the events are static and outlive it. A listener
        // left behind would write into a destroyed object on the next event.
        Corvex::Arx::onGameOverE.Remove(this);
        Corvex::Arx::onPlayerRespawnedE.Remove(this);
        BattleTest::TearDown();
    }
    std::vector<bool> gameOvers;
    int respawns = 0;
};

TEST_F(BattleStateTest, WithoutBattleStateTheQueriesGiveTheirFixedAnswers) {
    // With no instance, playing, paused and over are true at the same time, so none of these
    // answers proves that a level exists.
    EXPECT_TRUE(GameControl::IsGamePlaying());
    EXPECT_TRUE(GameControl::IsGamePaused());
    EXPECT_TRUE(GameControl::IsGameOver());
    EXPECT_EQ(GameControl::GetUnitInstanceID(), -1);
    EXPECT_EQ(GameControl::GetPlayer(), nullptr);
    EXPECT_FALSE(GameControl::EnableTimer());
    EXPECT_FALSE(GameControl::TimesUp());
    EXPECT_EQ(GameControl::GetRemainingDuration(), 0);
    // Operations that need a battle state do nothing instead of failing.
    GameControl::PauseGame();
    GameControl::GainScore(10);
    GameControl::PlayerDestroyed();
    GameControl::GameOver(true);
    EXPECT_EQ(GameControl::GetScore(), 0);
    // The frames give a game over that had wrongly been started a chance to show up in the record.
    Frames(3);
    EXPECT_TRUE(gameOvers.empty());
}

TEST_F(BattleStateTest, CreationFindsThePlayerAndEmptiesTheUnitRegistry) {
    Unit* stale = MakeEnemy();
    // The enemy is counted after a frame. Checking for 1 first makes the later 0 meaningful: the
    // battle state's creation removed an entry that was really there.
    Frames(1);
    ASSERT_EQ(Corvex::UnitTracker::GetUnitCount(), 1);
    UnitPlayer* tank = MakeTank();
    GameControl* battle = MakeBattleState();
    EXPECT_EQ(GameControl::GetInstance(), battle);
    EXPECT_EQ(GameControl::GetPlayer(), tank);
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), 0) << stale->unitName << " left from before the level";
}

TEST_F(BattleStateTest, FirstFrameTakesTheRespawnPointFromTheStartPointOrThePlayer) {
    struct Case {
        bool withStartPoint;
        glm::vec3 expected;
    };
    // The tank stands at (3, 0, 4) in both cases. With a start point the respawn point is (7, 0,
    // -2), so the start point wins over the player; without one the tank's own position is taken.
    for (const Case& c : {Case{true, {7, 0, -2}}, Case{false, {3, 0, 4}}}) {
        SCOPED_TRACE(c.withStartPoint ? "start point" : "player");
        UnitPlayer* tank = MakeTank();
        tank->transform()->SetPosition({3, 0, 4});
        GameControl* battle = MakeBattleState();
        battle->player = tank;  // the tanks of earlier cases are still in the scene
        if (c.withStartPoint) {
            rs::GameObject* start = rs::GameObject::Create("Start");
            start->transform()->SetPosition({7, 0, -2});
            battle->startPoint = start->transform();
        }
        // The player and the start point must be set before this frame, because the respawn point
        // is read from them during it.
        Frames(1);
        EXPECT_EQ(battle->respawnPoint, c.expected);
    }
}

TEST_F(BattleStateTest, StateQueriesFollowPauseAndResume) {
    MakeBattleState();
    EXPECT_TRUE(GameControl::IsGamePlaying());
    GameControl::PauseGame();
    EXPECT_TRUE(GameControl::IsGamePaused());
    EXPECT_FALSE(GameControl::IsGamePlaying());
    GameControl::ResumeGame();
    EXPECT_TRUE(GameControl::IsGamePlaying());
    EXPECT_FALSE(GameControl::IsGameOver());
}

TEST_F(BattleStateTest, UnitInstanceNumbersCountFromZero) {
    MakeBattleState();
    // Each call hands out a number and moves on to the next, so even a call made just to look uses
    // one up.
    EXPECT_EQ(GameControl::GetUnitInstanceID(), 0);
    EXPECT_EQ(GameControl::GetUnitInstanceID(), 1);
    EXPECT_EQ(GameControl::GetUnitInstanceID(), 2);
}

TEST_F(BattleStateTest, CreditsNeverGoBelowZero) {
    struct Case {
        int start;
        int spend;
        int expected;
    };
    GameControl* battle = MakeBattleState();
    // Spending 5 of 5 lands exactly on zero; spending 10 of 5 would give -5 and is held at 0. The
    // overspend still goes through and takes what is left.
    for (const Case& c : {Case{5, 3, 2}, Case{5, 5, 0}, Case{5, 10, 0}, Case{0, 1, 0}}) {
        battle->credits = c.start;
        GameControl::SpendCredits(c.spend);
        EXPECT_EQ(GameControl::GetCredits(), c.expected) << c.start << " - " << c.spend;
    }
    // The last case left the credits at 0, so the gain shows up as exactly 7.
    GameControl::GainCredits(7);
    EXPECT_EQ(GameControl::GetCredits(), 7);
}

TEST_F(BattleStateTest, ScoreIsScaledByThePlayerMultiplierRoundingHalvesToEven) {
    struct Case {
        float multiplier;
        int expected;
    };
    ScoredTank* tank = MakeTank<ScoredTank>();
    GameControl* battle = MakeBattleState();
    // 5 * 0.5 = 2.5 goes down to 2 and 5 * 1.5 = 7.5 goes up to 8, the even neighbour each time;
    // rounding halves up would give 3 for the first. 0.7f lies slightly below 0.7, but the float
    // product rounds to 3.5 and so gives 4. Computed in double it would stay under 3.5 and give 3.
    for (const Case& c : {Case{0.5f, 2}, Case{1.5f, 8}, Case{1.0f, 5}, Case{0.7f, 4}}) {
        // Gains add to the score, so each case starts again from zero.
        battle->score = 0;
        tank->multiplier = c.multiplier;
        GameControl::GainScore(5);
        EXPECT_EQ(GameControl::GetScore(), c.expected) << "multiplier " << c.multiplier;
    }
}

TEST_F(BattleStateTest, LastLifeLostEndsTheLevelWithoutRespawn) {
    UnitPlayer* tank = MakeTank();
    GameControl* battle = MakeBattleState();
    Frames(1);
    GameControl::PlayerDestroyed();
    // The field is set as soon as the last life is lost, while IsGameOver turns true when the wait
    // has run out: still false after 1.0 s, true after 1.6 s.
    EXPECT_TRUE(battle->gameOver);
    EXPECT_FALSE(battle->respawning);
    // No replacement is made, so the lost tank remains the player.
    EXPECT_EQ(GameControl::GetPlayer(), tank);
    Seconds(1.0f);
    EXPECT_FALSE(GameControl::IsGameOver()) << "the game-over wait is 1.5 s";
    Seconds(0.6f);
    EXPECT_TRUE(GameControl::IsGameOver());
    EXPECT_EQ(gameOvers, (std::vector<bool>{false}));
    EXPECT_EQ(respawns, 0);
}

TEST_F(BattleStateTest, SecondGameOverChangesNothing) {
    struct Case {
        const char* name;
        float secondCallAfter;
    };
    // The wait is 1.5 s, so 0.5 s puts the second call inside it and 2.0 s puts it after the game
    // over has been announced.
    for (const Case& c : {Case{"while waiting", 0.5f}, Case{"after", 2.0f}}) {
        SCOPED_TRACE(c.name);
        // The event record and the log are shared by both cases and would otherwise carry the
        // first result into the second.
        gameOvers.clear();
        log.str("");
        MakeBattleState();  // the newest battle state is the instance
        GameControl::GameOver(true);
        Seconds(c.secondCallAfter);
        // Asks for the opposite result, so a second call that took effect would show as an extra
        // false or as a changed outcome.
        GameControl::GameOver(false);
        Seconds(3.0f);
        EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
        // The first count covers either outcome and the second names the win; together they show
        // that no loss was logged.
        EXPECT_EQ(LogCount("game over - "), 1);
        EXPECT_EQ(LogCount("game over - win"), 1);
    }
}

TEST_F(BattleStateTest, InactiveBattleStateStartsNoGameOver) {
    GameControl* battle = MakeBattleState();
    battle->gameObject()->SetActive(false);
    GameControl::GameOver(true);
    EXPECT_FALSE(battle->gameOver);
    // Waking the object must not start the refused game over after all. The 2 s that follow are
    // longer than the 1.5 s wait.
    battle->gameObject()->SetActive(true);
    Seconds(2.0f);
    EXPECT_TRUE(gameOvers.empty());
}

TEST_F(BattleStateTest, BattleStateGoingAwayEmptiesTheUnitRegistry) {
    GameControl* battle = MakeBattleState();
    // The enemy comes after the battle state, whose creation would otherwise have emptied the
    // registry already.
    MakeEnemy();
    Frames(1);
    ASSERT_EQ(Corvex::UnitTracker::GetUnitCount(), 1);
    rs::Destroy(battle->gameObject());
    Frames(1);
    EXPECT_EQ(Corvex::UnitTracker::GetUnitCount(), 0);
}

TEST_F(BattleStateTest, GameOverWaitDoesNotElapseAtTimeScaleZero) {
    MakeTank();
    MakeBattleState();
    Frames(1);
    rs::Time::SetTimeScale(0);
    GameControl::PlayerDestroyed();
    // Ten seconds of frames are far more than the 1.5 s wait, but at time scale zero none of that
    // counts as game time.
    Seconds(10.0f);
    EXPECT_FALSE(GameControl::IsGameOver());
    EXPECT_TRUE(gameOvers.empty());
}

TEST_F(BattleStateTest, SpareLifeRespawnsAFreshCopyAtTheRespawnPointAfterOneSecond) {
    UnitPlayer* lost = MakeTank(100);
    lost->transform()->SetPosition({3, 0, 4});
    GameControl* battle = MakeBattleState();
    battle->playerLife = 2;
    // This frame must come before SetRespawnPoint: with no start point, the first frame writes the
    // tank's position (3, 0, 4) into the respawn point and would overwrite the one set here.
    Frames(1);
    GameControl::SetRespawnPoint({-1, 0, 2});
    // The lost tank has no hit points left, so the 100 found on the new one shows that it did not
    // inherit the damage.
    lost->hitPoint = 0;
    GameControl::PlayerDestroyed();
    // The replacement becomes the player at once but stays inactive until the respawn delay ends,
    // so code that asks for the player in between gets an inactive tank.
    UnitPlayer* fresh = GameControl::GetPlayer();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, lost);
    EXPECT_EQ(battle->playerLife, 1);
    EXPECT_TRUE(battle->respawning);
    EXPECT_FALSE(fresh->gameObject()->activeSelf());
    EXPECT_EQ(fresh->hitPoint, 100);
    GameControl::PlayerDestroyed();  // a second report during the respawn costs no life
    EXPECT_EQ(battle->playerLife, 1);
    // Just past the one-second delay.
    Seconds(1.05f);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
    EXPECT_FALSE(battle->respawning);
    EXPECT_EQ(fresh->transform()->position(), glm::vec3(-1, 0, 2));
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(gameOvers.empty());
}

TEST_F(BattleStateTest, LevelTimerCountsDownOnlyWhilePlaying) {
    GameControl* battle = MakeBattleState();
    battle->enableTimer = true;
    battle->timerDuration = 1.0f;
    // Of the 1.0 s on the timer, 0.5 s is played here. The 2 s of pause take nothing, so about 0.5
    // s is left, and the final 0.7 s brings the time played to 1.2 s.
    Seconds(0.5f);
    GameControl::PauseGame();
    Seconds(2.0f);
    EXPECT_FALSE(GameControl::TimesUp());
    EXPECT_GT(GameControl::GetRemainingDuration(), 0.4f);
    GameControl::ResumeGame();
    Seconds(0.7f);
    EXPECT_TRUE(GameControl::TimesUp());
}

TEST_F(BattleStateTest, ProjectileLayerRulesFollowTheAuthoredFlags) {
    struct Case {
        bool shootObject;
        bool collectible;
    };
    rs::PhysicsWorld physics(engine);
    const int projectile = Corvex::Arx::GetLayerShootObject();
    // One flag is on and the other off in each case, so mixing them up would fail. Both cases
    // share one physics world, so the second battle state must also turn back on the collisions
    // that the first one switched off.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        rs::GameObject* object = rs::GameObject::Create("GameControl");
        // The object stays inactive until both flags are set, because the layer rules are derived
        // from them when it becomes active.
        object->SetActive(false);
        GameControl* battle = object->AddComponent<GameControl>();
        battle->shootObject = c.shootObject;
        battle->collectible = c.collectible;
        object->SetActive(true);
        // The physics call answers whether a pair is ignored, so an enabled flag must read as
        // false.
        EXPECT_EQ(rs::Physics::GetIgnoreLayerCollision(projectile, projectile), !c.shootObject);
        EXPECT_EQ(rs::Physics::GetIgnoreLayerCollision(projectile, Corvex::Arx::GetLayerCollectible()),
                  !c.collectible);
        EXPECT_TRUE(rs::Physics::GetIgnoreLayerCollision(projectile, Corvex::Arx::GetLayerTerrain()));
        EXPECT_TRUE(rs::Physics::GetIgnoreLayerCollision(projectile, Corvex::Arx::GetLayerTrigger()));
        EXPECT_TRUE(rs::Physics::GetIgnoreLayerCollision(Corvex::Arx::GetLayerTerrain(),
                                                         Corvex::Arx::GetLayerPlayer()));
        EXPECT_TRUE(rs::Physics::GetIgnoreLayerCollision(Corvex::Arx::GetLayerTerrain(),
                                                         Corvex::Arx::GetLayerAIUnit()));
        EXPECT_FALSE(rs::Physics::GetIgnoreLayerCollision(Corvex::Arx::GetLayerTerrain(),
                                                          Corvex::Arx::GetLayerTerrain()))
            << "loose bodies still turn off walls";
        EXPECT_TRUE(rs::Physics::GetIgnoreLayerCollision(Corvex::Arx::GetLayerCollectible(),
                                                         Corvex::Arx::GetLayerCollectible()));
    }
}

// Names every collider that enters its object's trigger.
class EnterLog : public rs::Component {
    RS_COMPONENT(EnterLog, rs::Component)
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(rs::Collider& other) override { entered.push_back(other.gameObject()->name()); }
};

TEST_F(BattleStateTest, TriggerVolumesMeetThePlayerUnitsAndEachOtherButNeverShots) {
    rs::PhysicsWorld physics(engine);
    // Creating the battle state sets the layer rules, so it comes before the colliders that depend
    // on them.
    MakeBattleState();
    // The objects are never moved apart, so they overlap from the start and the layer rules alone
    // decide which pairs meet.
    const auto sphere = [](const char* name, int layer, bool trigger) {
        rs::GameObject* object = rs::GameObject::Create(name);
        object->SetLayer(layer);
        auto* collider = object->AddComponent<rs::SphereCollider>();
        collider->isTrigger = trigger;
        return object;
    };
    const int trigger = Corvex::Arx::GetLayerTrigger();
    rs::GameObject* magnetObject = sphere("magnet", trigger, true);
    magnetObject->AddComponent<rs::Rigidbody>()->isKinematic = true;  // it moves, as the tank's magnet does
    auto* magnet = magnetObject->AddComponent<EnterLog>();
    sphere("tank", Corvex::Arx::GetLayerPlayer(), false);
    sphere("enemy", Corvex::Arx::GetLayerAIUnit(), false);
    // Pickups sit on the trigger layer too; the magnet around the tank must still pull them.
    sphere("orb", trigger, true);
    sphere("shot", Corvex::Arx::GetLayerShootObject(), true);
    Frames(2);
    // The order of entry is not part of the rule, so it is not compared. "shot" overlaps the
    // magnet like the others but must be missing.
    EXPECT_THAT(magnet->entered, ::testing::UnorderedElementsAre("tank", "enemy", "orb"));
}

TEST_F(BattleStateTest, EventTimerShowsHidesOrReturnsItsObjectAfterItsDelay) {
    struct Case {
        const char* name;
        bool listed;
        bool show;
        bool returnSelf;
        bool expectTargetActive;
        bool expectSelfActive;
    };
    // In "return to pool" the hidden target is shown and the timer object itself goes inactive. In
    // "nothing listed" returnSelf is also set, yet the timer object stays active: with an empty
    // list it does not return itself either.
    for (const Case& c :
         {Case{"show", true, true, false, true, true}, Case{"hide", true, false, false, false, true},
          Case{"return to pool", true, false, true, true, false},
          Case{"nothing listed", false, false, true, false, true}}) {
        SCOPED_TRACE(c.name);
        rs::GameObject* shown = rs::GameObject::Create("Shown");
        // Starts in the opposite of the state the timer will set, so that acting and not acting
        // look different.
        shown->SetActive(!c.show);
        rs::GameObject* prefab = rs::GameObject::Create("TimerTemplate");
        // The template stays inactive and the spawned copy, which comes out active, is the one
        // whose delay runs.
        prefab->SetActive(false);
        auto* authored = prefab->AddComponent<Corvex::EventTimer>();
        authored->Timer = 0.5f;
        authored->ShowBol = c.show;
        authored->DestroyObj = c.returnSelf;
        if (c.listed) {
            authored->ObjectShow.push_back(shown);
        }
        rs::GameObject* timer = ObjectPoolManager::Spawn(prefab, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        // The delay is 0.5 s: nothing may have changed after 0.4 s, and the change must be there
        // after 0.6 s.
        Seconds(0.4f);
        EXPECT_EQ(shown->activeSelf(), !c.show);
        Seconds(0.2f);
        EXPECT_EQ(shown->activeSelf(), c.listed ? c.expectTargetActive : !c.show);
        EXPECT_EQ(timer->activeSelf(), c.expectSelfActive);
    }
}

TEST_F(BattleStateTest, LoadSceneIgnoresAnEmptyNameAndRunsTimeAgain) {
    // An empty scene to load by name. Being static, the registration is made once even when the
    // test repeats in the same process.
    static const rs::SceneRegistration kNextLevel("BattleTestNextLevel", [] {});
    GameControl* battle = MakeBattleState();
    battle->nextScene = "BattleTestNextLevel";
    rs::Time::SetTimeScale(0);
    GameControl::LoadMainMenu();  // no menu scene authored: ignored
    Frames(1);
    // The ignored request leaves the time scale alone too, so a frozen game stays frozen.
    EXPECT_EQ(rs::Time::timeScale(), 0);
    GameControl::LoadNextScene();
    // Time runs again as soon as the load is requested; the scene itself is checked one frame
    // later.
    EXPECT_EQ(rs::Time::timeScale(), 1);
    Frames(1);
    EXPECT_EQ(rs::SceneManager::activeSceneName(), "BattleTestNextLevel");
    EXPECT_EQ(GameControl::GetInstance(), nullptr) << "the level's battle state went with its scene";
}

}  // namespace
}  // namespace battle_test
