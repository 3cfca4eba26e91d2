/*
 * Runs the duel and gift-event modes of SpawnOtherModeControl inside a real run and checks what it
 * places, counts and reports. A test saves a profile and starts a mode through the fixture, asks
 * the spawner for enemies, then lets game time pass, because units are in place only some time
 * after the request. Kills go back in through MyEventManager, the channel on which the fixture
 * also counts wins and boss spawns. The spawner's own counters and lists are read directly. Device
 * time and game time are moved separately, which the countdown test depends on.
 */
#include <cmath>
#include <limits>

#include "core/services/KeySave.h"
#include "core/services/ListDuelSelect.h"
#include "platform/data/SaveStore.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/EndingsFixture.h"
#include "run/modes/NoelGiftInfo.h"
#include "run/modes/SpawnOtherModeControl.h"

namespace run_test {
namespace {

class OtherModesTest : public EndingsTest {
protected:
    // The subscriptions are keyed by this fixture and their lambdas write to its counters, so
    // TearDown has to remove the same three before the fixture goes away.
    void SetUp() override {
        EndingsTest::SetUp();
        MyEventManager::EvtWinDuel.Add(this, [this] { ++duelWins; });
        MyEventManager::EvtWinNoel.Add(this, [this] { ++noelWins; });
        MyEventManager::EvtBossSpawn.Add(this, [this](Corvex::UnitAI*) { ++bossBars; });
    }
    void TearDown() override {
        MyEventManager::EvtWinDuel.Remove(this);
        MyEventManager::EvtWinNoel.Remove(this);
        MyEventManager::EvtBossSpawn.Remove(this);
        EndingsTest::TearDown();
    }
    // Builds an inactive enemy to serve as a template. Only non-gift enemies are marked as bosses,
    // which is why a duel raises one boss event per tank; only gifts carry NoelGiftInfo, which the
    // gift tests read without a null check.
    rs::GameObject* EnemyTemplate(const std::string& name, bool gift) {
        rs::GameObject* object = rs::GameObject::Create(name);
        object->SetActive(false);
        auto* unit = object->AddComponent<Corvex::UnitAI>();
        unit->unitName = name;
        unit->isBoss = !gift;
        if (gift) {
            object->AddComponent<NoelGiftInfo>();
        }
        return object;
    }
    // The profile is saved before the run starts, so the run reads the intended chapter. Four tank
    // templates give valid indexes 0 to 3, and 24 avatar names give 0 to 23; the out-of-range
    // tests lean on both sizes.
    void StartMode(MyPlayMode mode, int lastUnlocked = 4) {
        UserData profile = MyUserData::LoadUserData();
        profile.LastUnlockChapter = lastUnlocked;
        MyUserData::SaveUsetData(profile);
        Request(mode, 1);
        StartRun();
        Director();
        rs::GameObject* object = rs::GameObject::Create("SpawnOtherModeControl");
        // Kept inactive while its fields are filled, so that the component first becomes active
        // with its templates, sprites and texts already set.
        object->SetActive(false);
        modes = object->AddComponent<SpawnOtherModeControl>();
        modes->Parrent = director;
        modes->GiftEnemy = EnemyTemplate("Gift", true);
        for (int i = 0; i < 4; ++i) {
            modes->DuelTankEnemy.emplace_back(EnemyTemplate("DuelTank" + std::to_string(i), false));
        }
        for (int i = 0; i < 24; ++i) {
            modes->ListDuelAvataSprite.push_back("skill_" + std::to_string(i));
        }
        modes->NoelCooldownTxt = TextUnder(object, "Cooldown");
        modes->NoelTreeTxt = TextUnder(object, "Trees");
        object->SetActive(true);
        Frames(1);
    }
    // Returns the active units in the order of the spawner's list. The duel tests rely on that
    // order: index 0 is the left tank and index 1 the right one.
    std::vector<Corvex::UnitAI*> Placed() const {
        std::vector<Corvex::UnitAI*> units;
        for (const auto& unit : modes->ListNoelGiftActive) {
            if (unit && unit->gameObject()->activeSelf()) {
                units.push_back(unit.get());
            }
        }
        return units;
    }
    // Works on a snapshot taken before the first kill, so units placed in response are not killed
    // too. Each unit is deactivated before its kill is announced, and a count above the number
    // placed stops at the last one.
    void KillPlaced(int count) {
        std::vector<Corvex::UnitAI*> units = Placed();
        for (int i = 0; i < count && i < static_cast<int>(units.size()); ++i) {
            units[static_cast<size_t>(i)]->gameObject()->SetActive(false);
            MyEventManager::OnKillEnemy(units[static_cast<size_t>(i)]);
        }
    }

    SpawnOtherModeControl* modes = nullptr;
    int duelWins = 0;
    int noelWins = 0;
    int bossBars = 0;
};

// Two records share the id "rival" and the later one must win, hence the name Rival with 420 hit
// points and 17 attack on both tanks. Starting the duel also costs one energy and adds one to the
// started duels.
TEST_F(OtherModesTest, ADuelPlacesTheChosenTankOnTheRightWithTheOpponentsRecordAndEndsWhenBothAreDown) {
    ListDuelSelect list;
    list.ListUserSelect.resize(2);
    list.ListUserSelect[0].Uid = "rival";
    list.ListUserSelect[0].UserName = "Old";
    list.ListUserSelect[1].Uid = "rival";
    list.ListUserSelect[1].UserName = "Rival";
    list.ListUserSelect[1].AvataID = 5;
    list.ListUserSelect[1].PlayerHp = 420;
    list.ListUserSelect[1].PlayerAtk = 17;
    rs::SaveStore::Default().SetRecord(KeySave::DuelListUse, list);
    StartMode(MyPlayMode::DuelMode);
    request->DuelUidSelectBattle = "rival";
    const UserData before = MyUserData::LoadUserData();
    modes->StartSpawnEnemy();
    Seconds(1.5f);
    const std::vector<Corvex::UnitAI*> tanks = Placed();
    ASSERT_EQ(tanks.size(), 2u);
    EXPECT_EQ(tanks[1]->gameObject()->name(), "DuelTank3");
    EXPECT_EQ(tanks[1]->transform()->position(), glm::vec3(7, 0, 14));
    EXPECT_EQ(tanks[0]->transform()->position(), glm::vec3(-7, 0, 14));
    for (const Corvex::UnitAI* tank : tanks) {
        EXPECT_EQ(tank->unitName, "Rival");
        EXPECT_EQ(tank->hitPointFull, 420);
        EXPECT_EQ(tank->attackStats.damageMax, 17);
    }
    EXPECT_EQ(modes->DuelUserName, "Rival");
    EXPECT_EQ(bossBars, 2) << "both tanks are bosses, so their bars show";
    EXPECT_EQ(modes->DuelUserAvata, rs::SpriteAtlas::Find("skill_5"));
    const UserData after = MyUserData::LoadUserData();
    EXPECT_EQ(after.DuelStartNum, before.DuelStartNum + 1);
    EXPECT_EQ(after.DuelEnergy, before.DuelEnergy - 1);

    // One tank down must not end the duel; the win is raised once, by the second kill.
    KillPlaced(1);
    EXPECT_EQ(duelWins, 0);
    KillPlaced(1);
    EXPECT_EQ(duelWins, 1);
}

// An avatar outside 0 to 23 becomes 0, hit points that are not finite or are below 1 become 1, and
// attack that is negative or not finite becomes 0. The last row shows that a valid record passes
// through unchanged.
TEST_F(OtherModesTest, AMalformedOpponentRecordIsPlayedWithinRange) {
    struct Case {
        int avatar;
        float hp;
        float atk;
        int expectedAvatar;
        float expectedHp;
        float expectedAtk;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {24, nan, -5, 0, 1, 0},
        {-1, 0.5f, inf, 0, 1, 0},
        {23, -inf, nan, 23, 1, 0},
        {7, 250, 12, 7, 250, 12},
    };
    for (const Case& c : cases) {
        LeaderboarUserData record;
        record.AvataID = c.avatar;
        record.PlayerHp = c.hp;
        record.PlayerAtk = c.atk;
        const LeaderboarUserData played = SpawnOtherModeControl::ClampOpponent(record);
        EXPECT_EQ(played.AvataID, c.expectedAvatar);
        EXPECT_EQ(played.PlayerHp, c.expectedHp);
        EXPECT_EQ(played.PlayerAtk, c.expectedAtk);
    }
}

TEST_F(OtherModesTest, ATankNumberWithNoTemplatePlaysTankThree) {
    StartMode(MyPlayMode::DuelMode);
    request->DuelUserTankID = 9;
    modes->StartSpawnEnemy();
    Seconds(1.5f);
    const std::vector<Corvex::UnitAI*> tanks = Placed();
    ASSERT_EQ(tanks.size(), 2u);
    EXPECT_EQ(tanks[1]->gameObject()->name(), "DuelTank3");
    EXPECT_EQ(tanks[1]->hitPointFull, 1);  // no record: the default opponent, made playable
}

// Chapters count from one, so last unlocked chapter 4 reads row 3 of the table. With a factor of 1
// there, a gift of value 5 gets (50 + 50) * (0.5 * 5 + 0.5) = 300 hit points. The 7 in row 0 would
// show up if the wrong row were read.
TEST_F(OtherModesTest, AGiftsHitPointsAndSizeFollowItsValueAndTheChapterTable) {
    StartMode(MyPlayMode::eventNoel, 4);
    tables->AllLevelConfig[3].HPMul = 1;
    tables->AllLevelConfig[0].HPMul = 7;  // not the player's chapter
    modes->SpawnNoelEnemy();
    Seconds(1.3f);
    Corvex::UnitAI* five = nullptr;
    for (Corvex::UnitAI* gift : Placed()) {
        if (gift->GetComponent<NoelGiftInfo>()->GiftValue == 5) {
            five = gift;
        }
    }
    ASSERT_NE(five, nullptr) << "the seeded draws give a gift of value 5 in the batch";
    EXPECT_FLOAT_EQ(five->hitPointFull, 300);
    EXPECT_FLOAT_EQ(five->hitPoint, 300);
    EXPECT_NEAR(five->transform()->localScale().x, 2.1667f, 1e-4f);
    EXPECT_NEAR(five->GetComponent<NoelGiftInfo>()->GiftScale, 2.1667f, 1e-4f);
}

// Chapter n maps to row n - 1 and is held to the ends of the table: 0 and -3 give the first row,
// 500 the last, and 2 gives row 1.
TEST_F(OtherModesTest, TheHitPointFactorIsReadInsideTheTables) {
    StartMode(MyPlayMode::eventNoel, 4);
    const float first = tables->AllLevelConfig.front().HPMul;
    const float last = tables->AllLevelConfig.back().HPMul;
    EXPECT_EQ(modes->GiftHpMultiplier(0), first);
    EXPECT_EQ(modes->GiftHpMultiplier(-3), first);
    EXPECT_EQ(modes->GiftHpMultiplier(500), last);
    EXPECT_EQ(modes->GiftHpMultiplier(2), tables->AllLevelConfig[1].HPMul);
}

// The base drops from 200 to 50 between chapters 3 and 4. Every factor is set to 1 so that only
// base, bonus and value count: value 5 in chapter 3 gives (200 + 50) * 3 = 750, and value 4 in
// chapter 4 gives (50 + 25) * 2.5 = 187.5.
TEST_F(OtherModesTest, EarlyChaptersGiveGiftsTheHigherBase) {
    struct Case {
        int lastUnlocked;
        float base;
    };
    for (const Case c : {Case{3, 200}, Case{4, 50}}) {
        StartMode(MyPlayMode::eventNoel, c.lastUnlocked);
        for (ListChapter& chapter : tables->AllLevelConfig) {
            chapter.HPMul = 1;
        }
        modes->SpawnNoelEnemy();
        Seconds(1.3f);
        const std::vector<Corvex::UnitAI*> gifts = Placed();
        ASSERT_EQ(gifts.size(), 25u);
        for (const Corvex::UnitAI* gift : gifts) {
            const int value = gift->GetComponent<NoelGiftInfo>()->GiftValue;
            const float bonus = value == 4 ? 25.0f : value == 5 ? 50.0f : 0.0f;
            EXPECT_FLOAT_EQ(gift->hitPointFull, (c.base + bonus) * (0.5f * value + 0.5f));
        }
        // Clears the finished run, so the next case starts with its own spawner and gifts.
        engine.world().DestroyAll();
    }
}

// Killing 21 of 25 leaves 4, few enough for a new batch, but too soon after the first one. Waiting
// alone places nothing, since the check is made on a kill: the next one leaves 3, and 25 more make
// 28 active and 50 spawned.
TEST_F(OtherModesTest, NoBatchIsPlacedInsideTheLockAndTheNextKillAfterItPlacesOne) {
    StartMode(MyPlayMode::eventNoel);
    modes->StartSpawnEnemy();
    Seconds(1.3f);
    ASSERT_EQ(Placed().size(), 25u);
    KillPlaced(21);  // the last kills find five or fewer left, inside the lock
    Seconds(1.3f);
    EXPECT_EQ(modes->spawnCount, 25);
    EXPECT_EQ(modes->activeCount, 4);
    EXPECT_FALSE(modes->NewGiftSpawn);
    Seconds(2);
    EXPECT_EQ(modes->spawnCount, 25);  // the arena stays as it is until the next kill
    KillPlaced(1);
    Seconds(1.3f);
    EXPECT_EQ(modes->spawnCount, 50);
    EXPECT_EQ(modes->activeCount, 28);
    EXPECT_GT(modes->NoelTreeNum, 21);  // every gift is worth at least one point
}

// The event lasts 90 seconds of device time, while the text is refreshed on game time. Each step
// therefore moves the device clock and then plays 21 frames of 0.05 seconds, just over one second,
// to get a refresh.
TEST_F(OtherModesTest, TheCountdownRunsOnTheDeviceClockAndEndsTheEventUnderOneSecond) {
    StartMode(MyPlayMode::eventNoel);
    modes->StartSpawnEnemy();
    now = now.AddSeconds(1);
    Frames(21, 0.05f);
    EXPECT_EQ(modes->NoelCooldownTxt->text, "01:29");
    EXPECT_EQ(noelWins, 0);
    // Paused: no refresh, but the device clock goes on.
    rs::Time::SetTimeScale(0);
    now = now.AddSeconds(60);
    Frames(30, 0.05f);
    EXPECT_EQ(modes->NoelCooldownTxt->text, "01:29");
    rs::Time::SetTimeScale(1);
    // 61 of the 90 seconds have now gone by on the device clock, so the first refresh after the
    // pause jumps straight to 29.
    Frames(21, 0.05f);
    EXPECT_EQ(modes->NoelCooldownTxt->text, "00:29");
    // This leaves 1.5 seconds, shown as 00:01 with the event still running. One more second leaves
    // 0.5, which shows 00:00 and raises the win.
    now = now.AddSeconds(27.5);
    Frames(21, 0.05f);
    EXPECT_EQ(noelWins, 0);
    EXPECT_EQ(modes->NoelCooldownTxt->text, "00:01");
    now = now.AddSeconds(1);
    Frames(21, 0.05f);
    EXPECT_EQ(modes->NoelCooldownTxt->text, "00:00");
    EXPECT_EQ(noelWins, 1);
}

// The active count is set by hand because nothing is spawned here. The kill brings it from 1 to 0,
// which writes the mode's log line and raises no duel win.
TEST_F(OtherModesTest, TheModesNoScreenStartsOnlyLogTheirLastKill) {
    const std::pair<MyPlayMode, const char*> cases[] = {{MyPlayMode::GoldMinerMode, "VictoryGold"},
                                                        {MyPlayMode::BossMode, "VictoryBoss"}};
    for (const auto& [mode, line] : cases) {
        StartMode(mode);
        modes->activeCount = 1;
        MyEventManager::OnKillEnemy(EnemyTemplate("Enemy", false)->GetComponent<Corvex::UnitAI>());
        EXPECT_EQ(modes->activeCount, 0);
        EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(duelWins, 0);
        engine.world().DestroyAll();
    }
}

// The spawner is present and receives the kill event, but in this mode it must leave its count at
// 3.
TEST_F(OtherModesTest, KillsOfACampaignRunAreNotThisSpawnersToCount) {
    StartMode(MyPlayMode::NomalMode);
    modes->activeCount = 3;
    MyEventManager::OnKillEnemy(EnemyTemplate("Enemy", false)->GetComponent<Corvex::UnitAI>());
    EXPECT_EQ(modes->activeCount, 3);
    EXPECT_EQ(duelWins, 0);
}

}  // namespace
}  // namespace run_test
