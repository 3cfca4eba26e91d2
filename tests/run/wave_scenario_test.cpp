#include <utility>
#include <vector>

#include "RunFixture.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "run/CollectibleItem.h"
#include "run/PlayModeControl.h"
#include "run/SkillOffer.h"
#include "run/SpawnControler.h"
#include "support/ChapterProfile.h"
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
    // Hands out pointers into skills_. They stay valid because the vector is filled in the
    // constructor and never grows afterwards.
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
    // Undoes SetUp in reverse: objects are destroyed while the tween system is still registered,
    // and the system is unregistered before the tweens member dies.
    void TearDown() override {
        MyEventManager::EvtWinLose.Remove(this);
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    void Request(MyPlayMode mode, int level) {
        PlayModeControl* request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        request->_PlayMode = mode;
        request->LevelSelect = level;
    }
    // Plays "Main Game" from its start until the run is won or the game-time limit passes.
    void Play(float limitSeconds) {
        // A failed load returns from Play alone; the test body still runs its own checks.
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Install(standIn);  // in place of the scene's own offer
        }
        // The limit counts simulated time at 30 frames a second: 1500 seconds allow at most 45000
        // frames.
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && results.empty(); ++frame) {
            engine.Tick(1.0f / 30.0f);
            driver.Step();
        }
        // A second win raised in these frames would land in results and fail the tests that expect
        // exactly one true.
        Frames(30);  // anything raised just after the victory is seen
    }

    // Not owned. The test that sets it points it at a local offer and must uninstall that offer
    // before it goes out of scope.
    SkillOffer* standIn = nullptr;  // installed once the scene is built
    rs::TweenSystem tweens;
    test_support::ScriptedRunDriver driver;
    std::vector<bool> results;
};

// Rows 1, 6, 9, 12 and 15 are missing here because they are the rooms below; of rows 0 to 17, row
// 2 alone appears in neither list.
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
    // 16 orbs placed for 8 collected makes two per pick on average.
    EXPECT_EQ(offer.placed, 16);
    EXPECT_EQ(driver.orbsCollected, 8);
    EXPECT_EQ(offer.rootsHidden, 1);
    EXPECT_EQ(driver.fights, (std::vector<int>{12, 13, 14, 16, 17}));
    EXPECT_EQ(driver.rooms, (Rooms{{15, ENextWaveType::plinko}}));
    EXPECT_EQ(results, std::vector<bool>{true});
    // Chapter 5 was already unlocked, and winning this challenge leaves it at 5.
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 5);
}

TEST_F(WaveScenarioTest, ANewProfilesRunWaitsForTheStory) {
    test_support::SaveChapterProfile(1, true);
    // No result is expected, so the loop runs its full 60 seconds, 1800 frames.
    Play(60);
    EXPECT_TRUE(driver.fights.empty());
    EXPECT_TRUE(results.empty());
    ASSERT_NE(SpawnControler::_instance.get(), nullptr);
    EXPECT_TRUE(SpawnControler::_instance->IsEndWave);
    EXPECT_EQ(SpawnControler::_instance->ListActiveEnemy.size(), 0u);
}

}  // namespace
}  // namespace run_test
