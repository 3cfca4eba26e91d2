#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "items/service/MyItemManager.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "progression/PlayerProgression.h"
#include "run/CollectibleItem.h"
#include "run/RunFixture.h"
#include "run/SkillOffer.h"
#include "run/request/PlayModeControl.h"
#include "run/tank/TankModelControl.h"
#include "run/waves/SpawnControler.h"
#include "skills/guns/AutoArmWeapon.h"
#include "skills/offer/SelectSkillControler.h"
#include "support/ChapterProfile.h"
#include "support/RunTrace.h"
#include "support/ScriptedRunDriver.h"

namespace run_test {
namespace {

using Rooms = std::vector<std::pair<int, ENextWaveType>>;

// A small offer pool whose orbs are plain pickups lying where the director asks.
class OrbOffer : public SkillOffer {
public:
    OrbOffer() {
        for (int id = 1; id <= 3; ++id) {
            GameSkill skill;
            skill.SkillID = id;
            skills_.push_back(skill);
        }
    }
    std::vector<GameSkill*> SwitchSkillList(int) override {
        std::vector<GameSkill*> pool;
        for (GameSkill& skill : skills_) {
            pool.push_back(&skill);
        }
        return pool;
    }
    void SpawnSkillByPos(GameSkill* skill, const glm::vec3& position) override {
        rs::GameObject* orb = rs::World::Current()->CreateObject("SkillOrb", nullptr);
        orb->transform()->SetPosition(position);
        CollectibleItem* item = orb->AddComponent<CollectibleItem>();
        item->_collectType = CollectType::GameSkill;
        item->_gameSkill = *skill;
        ++placed;
    }
    void UnspawnListChallengeSkill() override { ++rootsHidden; }

    int placed = 0;
    int rootsHidden = 0;

private:
    std::vector<GameSkill> skills_;
};

class WaveScenarioTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine.AddSystem(&tweens);
        MyEventManager::EvtWinLose.Add(this, [this](bool won) { results.push_back(won); });
    }
    void TearDown() override {
        MyEventManager::EvtWinLose.Remove(this);
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Uninstall(standIn);  // a failed test leaves no hook to a gone offer
        }
        RunTest::TearDown();
    }
    void Request(MyPlayMode mode, int level) {
        PlayModeControl* request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        request->_PlayMode = mode;
        request->LevelSelect = level;
    }
    // Plays "Main Game" from its start until the run is won or the game-time limit passes.
    void Play(float limitSeconds) {
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Install(standIn);  // in place of the scene's own offer
        }
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && results.empty(); ++frame) {
            engine.Tick(1.0f / 30.0f);
            driver.Step();
        }
        Frames(30);  // anything raised just after the victory is seen
    }

    SkillOffer* standIn = nullptr;  // installed once the scene is built
    rs::TweenSystem tweens;
    test_support::ScriptedRunDriver driver;
    std::vector<bool> results;
};

const std::vector<int> kCampaignFights{0, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17};
const Rooms kCampaignRooms{{1, ENextWaveType::x3Skill},
                           {6, ENextWaveType::plinko},
                           {9, ENextWaveType::x3Skill},
                           {12, ENextWaveType::plinko},
                           {15, ENextWaveType::BlackMarket}};

TEST_F(WaveScenarioTest, TheNewestFirstChapterIsPlayedToVictoryAndUnlocksTheSecond) {
    test_support::SaveChapterProfile(1);
    Play(1500);
    EXPECT_EQ(driver.fights, kCampaignFights);
    EXPECT_EQ(driver.rooms, kCampaignRooms);
    EXPECT_EQ(results, std::vector<bool>{true});
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.LastUnlockChapter, 2);
    EXPECT_TRUE(profile.NewUnlockChapter);
    ASSERT_GE(profile.listChapter.size(), 1u);
    for (const RewardChapterInfo& reward : profile.listChapter[0].ListReward) {
        EXPECT_TRUE(reward.isAvaliable);  // the rows 5 and 11 milestones and the victory's
    }
    EXPECT_FALSE(profile.listChapter[1].ListReward[2].isAvaliable);
}

TEST_F(WaveScenarioTest, TheLastChapterIsWonWithoutUnlockingPastTheTables) {
    test_support::SaveChapterProfile(SpawnControler::kChapterCount);
    Play(1500);
    EXPECT_EQ(driver.fights, kCampaignFights);
    EXPECT_EQ(driver.rooms, kCampaignRooms);
    EXPECT_EQ(results, std::vector<bool>{true});
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.LastUnlockChapter, SpawnControler::kChapterCount);
    EXPECT_TRUE(profile.listChapter[SpawnControler::kChapterCount - 1].ListReward[2].isAvaliable);
}

TEST_F(WaveScenarioTest, AFirstChallengeRunPicksItsSkillsThenFightsFromRowTwelve) {
    test_support::SaveChapterProfile(5);
    OrbOffer offer;
    standIn = &offer;
    Request(MyPlayMode::Challenge1Mode, 3);
    Play(900);
    Corvex::HookSlot<SkillOffer>::Uninstall(&offer);
    EXPECT_EQ(offer.placed, 16);
    EXPECT_EQ(driver.orbsCollected, 8);
    EXPECT_EQ(offer.rootsHidden, 1);
    EXPECT_EQ(driver.fights, (std::vector<int>{12, 13, 14, 16, 17}));
    EXPECT_EQ(driver.rooms, (Rooms{{15, ENextWaveType::plinko}}));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 5);
}

// The orbs of the opening pick not taken go back to their pool when the pick ends, rather than
// staying handed out under the hidden pick root.
TEST_F(WaveScenarioTest, TheOpeningPicksOrbsLeftLyingGoBackToThePool) {
    test_support::SaveChapterProfile(5);
    Request(MyPlayMode::Challenge1Mode, 3);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    const SelectSkillControler* offer = SelectSkillControler::_instance.get();
    ASSERT_TRUE(offer && offer->SkillCollectItem && offer->WarpSkillChallenge);
    bool opened = false;
    for (int frame = 0; frame < 30 * 120; ++frame) {
        engine.Tick(1.0f / 30.0f);
        driver.Step();
        const SpawnControler* director = SpawnControler::_instance.get();
        ASSERT_NE(director, nullptr);
        opened = opened || director->OpeningPickOpen();
        if (opened && !director->OpeningPickOpen()) {
            break;
        }
    }
    ASSERT_TRUE(opened);
    ASSERT_EQ(driver.orbsCollected, 8);
    EXPECT_TRUE(offer->WarpSkillChallenge->transform()->children().empty()) << "no orb stays under the root";
    ASSERT_TRUE(ObjectPoolManager::instance);
    const int pool = ObjectPoolManager::instance->GetPoolID(offer->SkillCollectItem.get());
    ASSERT_GE(pool, 0);
    const Pool& orbs = ObjectPoolManager::instance->poolList[static_cast<size_t>(pool)];
    EXPECT_TRUE(orbs.activeList.empty()) << orbs.activeList.size() << " orbs still handed out";
    EXPECT_GE(orbs.inactiveList.size(), 8u) << "the orbs left lying wait in the pool";
}

TEST_F(WaveScenarioTest, ANewProfilesRunWaitsForTheStory) {
    test_support::SaveChapterProfile(1, true);
    Play(60);
    EXPECT_TRUE(driver.fights.empty());
    EXPECT_TRUE(results.empty());
    ASSERT_NE(SpawnControler::_instance.get(), nullptr);
    EXPECT_TRUE(SpawnControler::_instance->IsEndWave);
    EXPECT_EQ(SpawnControler::_instance->ListActiveEnemy.size(), 0u);
}

// The driver leaves the fighting to the main gun and the skills; the magnet takes the pickups.
// Shots, magnet and enemies need the physics world and the navigation of the game.
class GunRunScenarioTest : public WaveScenarioTest {
protected:
    using Driver = test_support::ScriptedRunDriver;

    void SetUp() override {
        WaveScenarioTest::SetUp();
        engine.AddSystem(&navigation);
        Driver::Settings settings;
        settings.killing = Driver::Killing::GunAndSkills;
        driver = Driver(settings);
        MyEventManager::EnemyKillEvt.Add(this, [this](Corvex::Unit*) { ++gunKills; });
    }
    void TearDown() override {
        MyEventManager::EnemyKillEvt.Remove(this);
        engine.world().DestroyAll();
        engine.RemoveSystem(&navigation);
        WaveScenarioTest::TearDown();
    }
    // The auto-aim arm on the tank, or none.
    static AutoArmWeapon* Arm() {
        const TankModelControl* model = TankModelControl::_instant.get();
        if (model == nullptr || !model->RotationObj) {
            return nullptr;
        }
        return model->RotationObj->gameObject()->GetComponent<AutoArmWeapon>();
    }
    // The heading of a transform about the vertical axis, in degrees.
    static float Heading(const rs::Transform& turning) {
        const glm::vec3 ahead = turning.forward();
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }
    static float Bearing(const glm::vec3& from, const glm::vec3& to) {
        return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
    }
    // An angle brought into (-180, 180].
    static float Wrapped(float degrees) {
        const float turns = std::round(degrees / 360.0f);
        return degrees - turns * 360.0f;
    }
    // Before a frame: the arm's heading, its hull's, and the signed error toward the enemy the arm
    // will turn to this frame.
    void NoteArmBefore() {
        armBefore = {};
        const AutoArmWeapon* arm = Arm();
        if (arm == nullptr || arm->transform()->parent() == nullptr) {
            return;
        }
        armBefore.known = true;
        armBefore.heading = Heading(*arm->transform());
        armBefore.hull = Heading(*arm->transform()->parent());
        armBefore.target = arm->deltaUnit.get();
        const Corvex::UnitAI* target = arm->deltaUnit.get();
        if (target != nullptr && !target->IsDestroyed()) {
            const glm::vec3 from = arm->transform()->position();
            const glm::vec3 to = target->transform()->position();
            armBefore.error = Wrapped(Bearing(from, to) - armBefore.heading);
            armBefore.distance = glm::distance(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z));
        }
    }
    // After a frame: how far and which way the arm turned against its hull, and, when it took a
    // new target, whether that was the enemy nearest to the tank.
    void NoteArmAfter(float dt) {
        const AutoArmWeapon* arm = Arm();
        if (!armBefore.known || arm == nullptr || arm->transform()->parent() == nullptr) {
            return;
        }
        const float turned = Wrapped(Heading(*arm->transform()) - armBefore.heading) -
                             Wrapped(Heading(*arm->transform()->parent()) - armBefore.hull);
        const float most = arm->Speed * dt;
        fastestTurn = std::max(fastestTurn, std::abs(Wrapped(turned)) / dt);
        const Corvex::UnitAI* target = armBefore.target;
        const bool aimed = target != nullptr && arm->currentTarget.get() == target && !target->IsDestroyed();
        if (aimed && std::abs(armBefore.error) > kClearError && armBefore.distance > kClearDistance) {
            ++clearTurns;
            const bool toward = (turned > 0) == (armBefore.error > 0);
            turnsAtFullSpeedToward += toward && std::abs(std::abs(turned) - most) < kTurnSlack ? 1 : 0;
        }
        const Corvex::UnitAI* picked = arm->deltaUnit.get();
        const SpawnControler* director = SpawnControler::_instance.get();
        const Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
        const Corvex::UnitAI* nearest = director != nullptr ? director->GetCloseEnemy() : nullptr;
        if (picked != nullptr && picked != target && nearest != nullptr && player != nullptr) {
            const glm::vec3 tank = player->transform()->position();
            ++picks;
            const float picksDistance = glm::distance(picked->transform()->position(), tank);
            const float nearestDistance = glm::distance(nearest->transform()->position(), tank);
            picksOfTheNearest += picksDistance <= nearestDistance + kPickSlack ? 1 : 0;
        }
    }
    // A turn is read only where one frame's step cannot reach the target and the target stands
    // clear of the arm, so that its own step in the frame does not swing the bearing past the arm.
    static constexpr float kClearError = 10;
    static constexpr float kClearDistance = 2;
    static constexpr float kTurnSlack = 0.05f;  // degrees
    // The nearest enemy is asked for in the frame's routines; the enemies and the tank still move
    // a little after it in the same frame.
    static constexpr float kPickSlack = 0.6f;

    struct ArmBefore {
        bool known = false;
        float heading = 0;
        float hull = 0;
        float error = 0;
        float distance = 0;
        const Corvex::UnitAI* target = nullptr;
    };
    // A new device's first menu frame: the item service writes and equips the starter set, so the
    // run's gun is the equipped weapon's, not one the test seeds.
    void ArmThroughTheItemService() {
        rs::GameObject* menu = rs::GameObject::Create("ItemService");
        menu->AddComponent<MyItemManager>();
        Frames(1);
        rs::Destroy(menu);
        Frames(1);
    }
    // Plays until the first fight is over and its gates stand.
    void PlayFirstFight(float limitSeconds) {
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames; ++frame) {
            NoteArmBefore();
            engine.Tick(kFrame);
            NoteArmAfter(kFrame);
            driver.Step();
            NoteTankReach();
            const SpawnControler* director = SpawnControler::_instance.get();
            if (!driver.fights.empty() && director != nullptr && director->IsEndWave) {
                return;
            }
        }
    }
    // The farthest the tank has been from the arena's middle along either axis.
    void NoteTankReach() {
        if (const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
            const glm::vec3 at = tank->transform()->position();
            tankReach = std::max({tankReach, std::abs(at.x), std::abs(at.z)});
        }
    }
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr float kChapterSeconds = 2400;
    static constexpr float kOpeningSeconds = 120;

    // A chapter-1 run from a fresh profile and seed, to its result or the time limit; the log it
    // ends with.
    std::vector<std::string> PlayChapter(unsigned seed, float limitSeconds) {
        test_support::SaveChapterProfile(1);
        ArmThroughTheItemService();
        random.Seed(seed);
        driver = Driver(GunSettings());
        results.clear();
        experienceWithoutOrb = 0;
        PlayWatchingExperience(limitSeconds);
        driver.LogOwnedSkills();
        return driver.log;
    }
    // Plays "Main Game" to its result, counting the frames in which the tank's experience rose
    // while no experience orb was taken; each frame is noted in the trace.
    void PlayWatchingExperience(float limitSeconds) {
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        std::set<const CollectibleItem*> lying = LyingOrbs();
        trace = std::make_unique<test_support::RunTrace>();
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && results.empty(); ++frame) {
            const int before = Experience();
            engine.Tick(1.0f / 30.0f);
            driver.Step();
            trace->Note(driver);
            std::set<const CollectibleItem*> now = LyingOrbs();
            const bool taken = std::any_of(lying.begin(), lying.end(), [&now](const CollectibleItem* orb) {
                return now.count(orb) == 0;
            });
            experienceWithoutOrb += Experience() > before && !taken ? 1 : 0;
            lying = std::move(now);
        }
        Frames(30);
    }
    // The experience orbs lying about; every one is handed out by a pool, so the pools' lists are
    // read rather than the whole scene, which costs about as much as a frame.
    static std::set<const CollectibleItem*> LyingOrbs() {
        std::set<const CollectibleItem*> orbs;
        if (!ObjectPoolManager::instance) {
            return orbs;
        }
        for (const Pool& pool : ObjectPoolManager::instance->poolList) {
            for (const rs::Ref<rs::GameObject>& handedOut : pool.activeList) {
                const CollectibleItem* item = handedOut && handedOut->activeInHierarchy()
                                                  ? handedOut->GetComponent<CollectibleItem>()
                                                  : nullptr;
                if (item != nullptr && item->_collectType == CollectType::Exp) {
                    orbs.insert(item);
                }
            }
        }
        return orbs;
    }
    static int Experience() {
        const auto* progression = rs::FindObjectOfType<Corvex_Progression::PlayerProgression>();
        return progression != nullptr ? progression->GetCurrentExp() : 0;
    }
    static Driver::Settings GunSettings() {
        Driver::Settings settings;
        settings.killing = Driver::Killing::GunAndSkills;
        settings.keepInArena = true;
        settings.cards = Driver::Settings::Cards::Damage;
        return settings;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& prefix) {
        int count = 0;
        for (const std::string& line : lines) {
            count += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    rs::PhysicsWorld physics{engine};
    rs::NavigationSystem navigation;
    int gunKills = 0;
    int experienceWithoutOrb = 0;
    ArmBefore armBefore;
    float fastestTurn = 0;           // degrees a second the arm turned against its hull, at most
    int clearTurns = 0;              // frames the arm could not reach its target in one step
    int turnsAtFullSpeedToward = 0;  // of those, the frames it turned toward it at its full speed
    int picks = 0;                   // targets the arm took
    int picksOfTheNearest = 0;       // of those, the enemies then nearest to the tank
    std::unique_ptr<test_support::RunTrace> trace;  // of the last play
    float tankReach = 0;
};

// The arm takes the enemy nearest to the tank at its once-a-second look and turns toward it at
// its own 20 degrees a second; the chasers (Rammers outrun the tank) close in faster than that
// turn, so a shot may leave well off the nearest enemy, and the gun still clears the fight.
TEST_F(GunRunScenarioTest, TheFirstFightIsClearedByTheMainGunTurningTowardTheNearestEnemy) {
    test_support::SaveChapterProfile(1);
    ArmThroughTheItemService();
    driver = Driver(GunSettings());
    PlayFirstFight(300);
    ASSERT_EQ(driver.fights, std::vector<int>{0});
    const SpawnControler* director = SpawnControler::_instance.get();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsEndWave) << "the first fight is over";
    EXPECT_EQ(driver.kills, 0) << "nothing killed by script";
    EXPECT_GE(gunKills, director->TotalEnemyInWave);
    ASSERT_NE(Arm(), nullptr);
    EXPECT_LE(fastestTurn, Arm()->Speed + kTurnSlack / kFrame) << "the arm never turns faster than its speed";
    ASSERT_GT(picks, 10);
    EXPECT_EQ(picksOfTheNearest, picks) << "every target taken was the enemy nearest to the tank";
    ASSERT_GT(clearTurns, 30);
    EXPECT_EQ(turnsAtFullSpeedToward, clearTurns)
        << "a target out of one step's reach is turned toward at full speed";
}

// Two plays of chapter 1 in this process from one seed and one saved profile: nothing the first
// leaves behind (pools, clocks, draws, rewards) changes the second.
TEST_F(GunRunScenarioTest, TheSameSeedPlaysTheChapterOpeningAlikeTwiceInOneProcess) {
    const std::vector<std::string> first = PlayChapter(11, kOpeningSeconds);
    const std::vector<int> firstFights = driver.fights;
    const std::vector<std::string> firstTrace = trace->lines;
    EXPECT_GT(Count(first, "pick "), 0) << "the orbs' experience brought level-ups";
    EXPECT_GT(trace->kills(), 0);
    const std::vector<std::string> second = PlayChapter(11, kOpeningSeconds);
    EXPECT_EQ(driver.fights, firstFights);
    EXPECT_EQ(second, first);
    const int parting = test_support::FirstParting(firstTrace, trace->lines);
    EXPECT_EQ(parting, -1) << "the plays part at frame " << parting;
}

// The tank held inside the square the enemies come into meets every chaser, and the gun alone
// still clears the fight.
TEST_F(GunRunScenarioTest, TheFirstFightIsClearedByTheGunWithTheTankHeldInsideTheArena) {
    test_support::SaveChapterProfile(1);
    ArmThroughTheItemService();
    driver = Driver(GunSettings());
    PlayFirstFight(300);
    ASSERT_EQ(driver.fights, std::vector<int>{0});
    const SpawnControler* director = SpawnControler::_instance.get();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->IsEndWave) << "the first fight is over";
    EXPECT_EQ(driver.kills, 0) << "nothing killed by script";
    EXPECT_GE(gunKills, director->TotalEnemyInWave);
    EXPECT_LE(tankReach, director->ArenaHalfSize) << "the tank never left the arena";
}

// Chapter 1 from a fresh profile, its gun the starter weapon the item service equipped: the gun,
// the skills and the cards taken beat every fight, the Bastions' healing auras included (each reaches
// only the Bastions pressed against it). One play takes about two minutes of processor time; that
// a seed plays alike twice in one process is shown on the chapter's opening.
TEST_F(GunRunScenarioTest, ChapterOneIsWonOnOrbExperienceAndEndsOnTheSkillsItPicked) {
    const std::vector<std::string> log = PlayChapter(11, kChapterSeconds);
    ASSERT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(driver.fights, kCampaignFights);
    EXPECT_EQ(driver.kills, 0) << "nothing killed by script";
    EXPECT_EQ(experienceWithoutOrb, 0) << "experience comes from the orbs alone";
    EXPECT_GT(Count(log, "pick "), 0) << "the orbs' experience brought level-ups";
    EXPECT_EQ(Count(log, "pick "), driver.cardsTaken);
    ASSERT_GT(Count(log, "owned "), 0);
    EXPECT_EQ(log.back().rfind("owned ", 0), 0u) << "the log ends with the skills owned";
    EXPECT_EQ(log.front().rfind("pick ", 0), 0u);
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 2) << "the victory unlocks chapter 2";
}

}  // namespace
}  // namespace run_test
