/*
 * Checks the wave director at three depths: its path and clock functions without a world, its run
 * logic in a small hand-built world, and real spawning from the first chapter's tables. A director
 * test saves a profile, adds a mode request and then calls MakeDirector, in that order, because
 * the director's first frame already starts or holds back the run. Kills are raised through
 * MyEventManager, and the results and wave ends come back through handlers that the fixture
 * registers. The spawn tests then let time pass and compare the active list, the counters and the
 * recorded chat lines.
 */
#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/WaveDirectorHook.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "run/EmojiBubble.h"
#include "run/RunFixture.h"
#include "run/request/PlayModeControl.h"
#include "run/waves/SpawnControler.h"
#include "support/DevLogLines.h"

namespace run_test {
namespace {

// The rows fought and the rooms met when the driver always takes the first gate of each set.
struct Walk {
    std::vector<int> fights;
    std::vector<std::pair<int, ENextWaveType>> rooms;
};

// Follows PathFrom from row to row as a run would, taking the first gate of each set, and sorts
// the rows into fights and rooms. The first row is entered as a fight without asking. Sets with
// two gates are followed along one branch, so the other gate is not covered here.
Walk WalkPath(int firstRow, MyPlayMode mode) {
    Walk walk;
    walk.fights.push_back(firstRow);
    int wave = firstRow;
    // The bound ends the walk if the path should ever loop; the longest path expected below visits
    // 17 rows.
    for (int guard = 0; guard < 40; ++guard) {
        const SpawnControler::PathStep step = SpawnControler::PathFrom(wave, mode);
        // The empty case must be caught before front(), which is undefined on an empty vector.
        if (step.victory || step.gates.empty()) {
            break;
        }
        const ENextWaveType kind = step.gates.front();
        // Starts from step.wave and not from wave, since the path itself may move the row on.
        // After the room at row 1 the step comes back with row 2, so the next fight is row 3 and
        // row 2 is never met.
        wave = step.wave + 1;  // entering a gate raises the row
        if (LeadsIntoRoom(kind)) {
            walk.rooms.emplace_back(wave, kind);
        } else {
            walk.fights.push_back(wave);
        }
    }
    return walk;
}

TEST(WavePathTest, TheCampaignFightsItsTwelveRowsWithRoomsBetween) {
    const Walk walk = WalkPath(0, MyPlayMode::NomalMode);
    EXPECT_EQ(walk.fights, (std::vector<int>{0, 3, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17}));
    EXPECT_EQ(walk.rooms, (std::vector<std::pair<int, ENextWaveType>>{{1, ENextWaveType::x3Skill},
                                                                      {6, ENextWaveType::plinko},
                                                                      {9, ENextWaveType::x3Skill},
                                                                      {12, ENextWaveType::plinko},
                                                                      {15, ENextWaveType::BlackMarket}}));
}

TEST(WavePathTest, AChallengeFightsFromRowTwelveWithADropPinRoom) {
    const Walk walk = WalkPath(12, MyPlayMode::Challenge1Mode);
    EXPECT_EQ(walk.fights, (std::vector<int>{12, 13, 14, 16, 17}));
    EXPECT_EQ(walk.rooms, (std::vector<std::pair<int, ENextWaveType>>{{15, ENextWaveType::plinko}}));
}

TEST(WavePathTest, RowFourteenLeadsToTheMerchantOnlyInTheCampaign) {
    for (const MyPlayMode mode :
         {MyPlayMode::NomalMode, MyPlayMode::Challenge1Mode, MyPlayMode::Challenge2Mode,
          MyPlayMode::GoldMinerMode, MyPlayMode::eventNoel}) {
        const auto gates = SpawnControler::PathFrom(14, mode).gates;
        ASSERT_EQ(gates.size(), 1u);
        EXPECT_EQ(gates[0],
                  mode == MyPlayMode::NomalMode ? ENextWaveType::BlackMarket : ENextWaveType::plinko);
    }
    EXPECT_TRUE(SpawnControler::PathFrom(17, MyPlayMode::NomalMode).victory);
    // Row 18 lies past the victory row, and asking for it yields no gates.
    EXPECT_TRUE(SpawnControler::PathFrom(18, MyPlayMode::NomalMode).gates.empty());
    EXPECT_EQ(SpawnControler::PathFrom(10, MyPlayMode::NomalMode).gates,
              (std::vector<ENextWaveType>{ENextWaveType::Boss, ENextWaveType::x2Boss}));
}

TEST(WaveClockTest, ShowsMinutesAndSecondsAndWrapsAfterAnHour) {
    EXPECT_EQ(SpawnControler::ClockText(0), "00:00");
    // Fractions of a second are cut off, not rounded: 9.99 still shows 9.
    EXPECT_EQ(SpawnControler::ClockText(9.99f), "00:09");
    EXPECT_EQ(SpawnControler::ClockText(61.5f), "01:01");
    EXPECT_EQ(SpawnControler::ClockText(3599.5f), "59:59");
    EXPECT_EQ(SpawnControler::ClockText(3600), "00:00");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is dropped.
    EXPECT_EQ(SpawnControler::ClockText(3725), "02:05");
}

class WaveDirectorTest : public RunTest {
protected:
    // Both handlers are registered under the fixture's address and capture it, so TearDown has to
    // remove them before the fixture is gone.
    void SetUp() override {
        RunTest::SetUp();
        MyEventManager::EvtWinLose.Add(this, [this](bool won) { results.push_back(won); });
        MyEventManager::EndWaveEvent.Add(this, [this] { ++wavesEnded; });
    }
    void TearDown() override {
        MyEventManager::EvtWinLose.Remove(this);
        MyEventManager::EndWaveEvent.Remove(this);
        RunTest::TearDown();
    }
    // A profile past its first play, with the chapter records the menu writes.
    void SaveProfile(int lastUnlocked, bool firstPlay = false, bool withChapters = true) {
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = firstPlay;
        profile.LastUnlockChapter = lastUnlocked;
        profile.CurrentSelectChapter = lastUnlocked;
        // The records are rebuilt from nothing, so a test can save a second profile without
        // doubling them. Chapter numbers start at 1 and the list at 0: chapter 20 is at index 19.
        profile.listChapter.clear();
        for (int chapter = 1; withChapters && chapter <= 20; ++chapter) {
            ChapterInfo info;
            info.chapterID = chapter;
            // A victory marks the third reward, so a record needs three entries for index 2 to
            // exist.
            info.ListReward.resize(3);
            profile.listChapter.push_back(info);
        }
        MyUserData::SaveUsetData(profile);
    }
    void Request(MyPlayMode mode, int level) {
        // The pointer is kept so that a test can change the chapter later or read what the
        // director wrote back to the request.
        request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        request->_PlayMode = mode;
        request->LevelSelect = level;
    }
    void MakeDirector() {
        rs::GameObject* tablesObject = engine.world().CreateObject("LevelGenerate", nullptr);
        tables = tablesObject->AddComponent<LevelGenerate>();
        rs::GameObject* object = engine.world().CreateObject("SpawnControler", nullptr);
        // The object stays inactive until its tables and texts are wired, so the director does not
        // come alive with empty fields. The frame after activation is what starts the run, so the
        // profile and the request must be in place before this method is called.
        object->SetActive(false);
        director = object->AddComponent<SpawnControler>();
        director->_levelGenerate = tables;
        rs::GameObject* counter = engine.world().CreateObject("EnemyCountTxt", nullptr);
        director->EnemyCountTxt = counter->AddComponent<rs::Text>();
        director->TextTimer = engine.world().CreateObject("TextTimer", nullptr)->AddComponent<rs::Text>();
        director->WaveTxt = engine.world().CreateObject("WaveTxt", nullptr)->AddComponent<rs::Text>();
        object->SetActive(true);
        Frames(1);
    }
    // Reads the analytics log as one JSON object per line and keeps the events of that name in the
    // order they were written. A log that cannot be opened gives an empty list, while a malformed
    // line throws and fails the test.
    std::vector<nlohmann::json> AnalyticsNamed(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::ifstream in(rs::Analytics::LogPath());
        for (std::string line; std::getline(in, line);) {
            const auto event = nlohmann::json::parse(line);
            if (event["name"] == name) {
                found.push_back(event);
            }
        }
        return found;
    }
    Corvex::UnitAI* Enemy() {
        // The unit is not put on ListActiveEnemy here; tests that need it there add it themselves.
        return engine.world().CreateObject("Enemy", nullptr)->AddComponent<Corvex::UnitAI>();
    }

    PlayModeControl* request = nullptr;
    LevelGenerate* tables = nullptr;
    SpawnControler* director = nullptr;
    std::vector<bool> results;
    int wavesEnded = 0;
};

TEST_F(WaveDirectorTest, ACampaignRunStartsItsFirstFightOnTheFirstFrame) {
    SaveProfile(1);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    EXPECT_EQ(SpawnControler::_instance.get(), director);
    EXPECT_EQ(director->CurrentWave, 0);
    // Levels are requested from 1 and stored from 0, so chapter 1 reads as index 0 in the tables.
    EXPECT_EQ(director->CurrentLevel, 0);
    EXPECT_EQ(director->WaveTxt->text, "CHAPTER 1");
    EXPECT_FALSE(director->IsEndWave);
    EXPECT_FALSE(Corvex::HookSlot<Corvex::WaveDirectorHook>::Get().IsEndWave());
    EXPECT_EQ(director->TotalEnemyInWave, tables->AllLevelConfig[0].ListWave[0].TotalWaveEnemy);
}

TEST_F(WaveDirectorTest, OtherModesStartAtRowTwelveAndANewProfileWaitsForTheStory) {
    SaveProfile(1, /*firstPlay=*/true);
    Request(MyPlayMode::Challenge1Mode, 3);
    MakeDirector();
    EXPECT_EQ(director->CurrentWave, 12);
    EXPECT_EQ(director->CurrentLevel, 2);
    // The wave counts as ended from the start, which is how a first play is kept from fighting.
    EXPECT_TRUE(director->IsEndWave);
    EXPECT_TRUE(Corvex::HookSlot<Corvex::WaveDirectorHook>::Get().IsEndWave());
}

TEST_F(WaveDirectorTest, AnEmptyOfferPoolEndsTheOpeningPickAtOnceAndTheChallengeFights) {
    SaveProfile(1);
    Request(MyPlayMode::Challenge2Mode, 3);
    MakeDirector();
    // No offer is installed in this fixture, so the opening pick has nothing to show and finishes
    // at once. The first fight then takes its total from row 12 of the third chapter.
    EXPECT_TRUE(log.Contains("the skill offer pool is empty"));
    EXPECT_TRUE(log.Contains("Select Skill Done!"));
    EXPECT_FALSE(director->OpeningPickOpen());
    EXPECT_EQ(director->WaveTxt->text, "Challenge 3 - (Hard)");
    EXPECT_FALSE(director->IsEndWave);
    EXPECT_EQ(director->TotalEnemyInWave, tables->AllLevelConfig[2].ListWave[12].TotalWaveEnemy);
    const int picks = director->SkillSellectNum;
    director->AddFirstSelectSkill();
    EXPECT_EQ(director->SkillSellectNum, picks) << "a pick after the opening pick counts nothing";
}

TEST_F(WaveDirectorTest, ACampaignRunHasNoOpeningPick) {
    SaveProfile(1);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    director->AddFirstSelectSkill();
    EXPECT_EQ(director->SkillSellectNum, 5);
    EXPECT_FALSE(log.Contains("Select Skill Done!"));
}

TEST_F(WaveDirectorTest, AChapterPastTheTablesPlaysTheLastOne) {
    SaveProfile(1);
    Request(MyPlayMode::NomalMode, 25);
    MakeDirector();
    // Chapter 25 would be index 24; it is held to 19, the last of the 20 chapters.
    EXPECT_EQ(director->CurrentLevel, 19);
    EXPECT_TRUE(log.Contains("chapter 25 is outside the wave tables"));
}

TEST_F(WaveDirectorTest, KillsCountOnBothCountersAndTheWaveEndsOnlyWhenBothRunOut) {
    SaveProfile(1);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    // The counters are set by hand just above the point where the label appears. The first kill
    // leaves 21 and the label hidden, and the second leaves 20 and shows it.
    director->TotalEnemyInWave = 22;
    director->EnemyCountInt = 23;
    director->activeCount = 23;
    MyEventManager::OnKillEnemy(Enemy());
    EXPECT_EQ(director->TotalEnemyInWave, 21);
    EXPECT_EQ(director->activeCount, 22);
    EXPECT_FALSE(director->EnemyCountTxt->gameObject()->activeSelf());
    MyEventManager::OnKillEnemy(Enemy());
    EXPECT_EQ(director->EnemyCountTxt->text, "Total Left: 20");
    EXPECT_TRUE(director->EnemyCountTxt->gameObject()->activeSelf());

    // The two counters are set apart on purpose. The first kill brings the total to 0 while
    // EnemyCountInt is still 1, so the wave stays open; the second empties that one too and ends
    // the wave once.
    director->TotalEnemyInWave = 1;
    director->EnemyCountInt = 2;
    MyEventManager::OnKillEnemy(Enemy());
    EXPECT_EQ(director->TotalEnemyInWave, 0);
    EXPECT_FALSE(director->IsEndWave);
    EXPECT_EQ(wavesEnded, 0);
    MyEventManager::OnKillEnemy(Enemy());
    EXPECT_TRUE(director->IsEndWave);
    EXPECT_EQ(wavesEnded, 1);
    EXPECT_EQ(director->NextGates(), (std::vector<ENextWaveType>{ENextWaveType::x3Skill}));
}

TEST_F(WaveDirectorTest, KillsInTheSpawnerModesAreNotCounted) {
    SaveProfile(1);
    Request(MyPlayMode::GoldMinerMode, 1);
    MakeDirector();
    director->TotalEnemyInWave = 5;
    MyEventManager::OnKillEnemy(Enemy());
    EXPECT_EQ(director->TotalEnemyInWave, 5);
}

TEST_F(WaveDirectorTest, AKilledUnitThatIsNoEnemyIsNotCounted) {
    SaveProfile(1);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    const int before = director->TotalEnemyInWave;
    // A plain Unit goes through the same kill event, but the total moves only for a UnitAI, as the
    // next kill shows.
    MyEventManager::OnKillEnemy(engine.world().CreateObject("Tank", nullptr)->AddComponent<Corvex::Unit>());
    EXPECT_EQ(director->TotalEnemyInWave, before);
    MyEventManager::OnKillEnemy(Enemy());
    EXPECT_EQ(director->TotalEnemyInWave, before - 1);
}

TEST_F(WaveDirectorTest, WinningTheNewestChapterUnlocksTheNextAndMarksItsThirdReward) {
    SaveProfile(1);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    // Row 17 is the victory row, so CheckNextWave goes straight to the win without any fight being
    // played.
    director->CurrentWave = 17;
    director->CheckNextWave();
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.LastUnlockChapter, 2);
    EXPECT_TRUE(profile.NewUnlockChapter);
    EXPECT_TRUE(profile.listChapter[0].ListReward[2].isAvaliable);
    EXPECT_FALSE(profile.listChapter[0].ListReward[1].isAvaliable);
    EXPECT_TRUE(request->IsUnlockNewChapter);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(AnalyticsNamed("Victory").size(), 1u);
    // The two events count different chapters: Victory names the one just won, UnlockLevel the one
    // it opened.
    EXPECT_EQ(AnalyticsNamed("Victory")[0]["value"], "LvNum: Level_1");
    ASSERT_EQ(AnalyticsNamed("UnlockLevel").size(), 1u);
    EXPECT_EQ(AnalyticsNamed("UnlockLevel")[0]["value"], "Lv: 2");
    EXPECT_EQ(AnalyticsNamed("UnlockLv2").size(), 1u);
}

TEST_F(WaveDirectorTest, AnOlderChapterOrTheLastChapterUnlocksNothing) {
    SaveProfile(3);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    // Chapter 1 is won while chapter 3 is already unlocked. The win is still reported, but neither
    // the unlock nor the reward changes.
    director->Victory();
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 3);
    EXPECT_FALSE(MyUserData::LoadUserData().listChapter[0].ListReward[2].isAvaliable);

    SaveProfile(20);
    // The director was built for chapter 1, so the request and the director's own index are both
    // moved to the last chapter, 20 and 19. This win marks the third reward although no chapter is
    // left to unlock.
    request->LevelSelect = 20;
    director->CurrentLevel = 19;
    director->Victory();
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.LastUnlockChapter, 20);
    EXPECT_TRUE(profile.listChapter[19].ListReward[2].isAvaliable);
    EXPECT_FALSE(profile.NewUnlockChapter);
    EXPECT_TRUE(AnalyticsNamed("UnlockLevel").empty());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(WaveDirectorTest, AChapterWithoutItsRecordStillUnlocksAndMarksNothing) {
    SaveProfile(1, false, /*withChapters=*/false);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    director->Victory();
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 2);
    // The missing record is logged and passed over after a win; it does not hold back the unlock
    // checked above.
    EXPECT_TRUE(log.Contains("chapter 1 has no record with three rewards"));
}

TEST_F(WaveDirectorTest, TheClockRestartsWithTheRunAndStandsStillWhilePaused) {
    Frames(120);  // game time before the run
    SaveProfile(1);
    Request(MyPlayMode::Challenge2Mode, 1);
    MakeDirector();
    Frames(2);
    EXPECT_EQ(director->deltaTime, "00:00");  // two seconds passed before the run
    Seconds(65.2f);
    EXPECT_EQ(director->TextTimer->text, "01:05");
    // With the time scale at 0 frames go on but game time does not. At 60 frames a second the 200
    // frames would add over three seconds, enough to move the clock off 01:05.
    rs::Time::SetTimeScale(0);
    Frames(200);
    EXPECT_EQ(director->TextTimer->text, "01:05");
    EXPECT_EQ(director->minutes, 1);
    EXPECT_EQ(director->seconds, 5);
}

TEST_F(WaveDirectorTest, EnemyQueriesAnswerNoneOnAnEmptyListAndSkipEnemiesGone) {
    SaveProfile(1);
    Request(MyPlayMode::NomalMode, 1);
    MakeDirector();
    // The run has already started its first fight, so the list is emptied to make sure the queries
    // meet no enemy.
    director->ListActiveEnemy.clear();
    EXPECT_EQ(director->GetCloseEnemy(), nullptr);
    EXPECT_EQ(director->GetRandomEnemy(), nullptr);
    EXPECT_EQ(director->GetListCloseEnemy(100), nullptr);

    Corvex::UnitAI* far = Enemy();
    far->transform()->SetPosition(glm::vec3(0, 0, 30));
    Corvex::UnitAI* gone = Enemy();
    Corvex::UnitAI* near = Enemy();
    near->transform()->SetPosition(glm::vec3(4, 0, 0));
    director->ListActiveEnemy = {rs::Ref<Corvex::UnitAI>(far), rs::Ref<Corvex::UnitAI>(gone),
                                 rs::Ref<Corvex::UnitAI>(near)};
    engine.world().Destroy(gone->gameObject());
    // The destruction needs a frame to take effect; after it the middle entry is still on the list
    // but refers to nothing.
    Frames(1);
    EXPECT_EQ(director->GetCloseEnemy(), near);  // measured from the arena origin without a tank
    EXPECT_TRUE(log.Contains("Unit Ai in list == nullllll!!!"));
    EXPECT_EQ(director->GetListCloseEnemy(10), near);
    // The near enemy is exactly 4 away and is not returned, so the range excludes its own limit.
    EXPECT_EQ(director->GetListCloseEnemy(4), nullptr);
    const Corvex::UnitAI* any = director->GetRandomEnemy();
    // The draw may land on the destroyed entry, so null is a valid answer beside the two living
    // enemies.
    EXPECT_TRUE(any == far || any == near || any == nullptr);
}

// Records every line the avatar bubble is asked to show.
class RecordingBubble : public EmojiBubble {
public:
    // Keeps the text exactly as it was passed in, which lets ExpectLastLine tell a translated line
    // from a bare term.
    void ShowEmojiString(EtagEmoji face, const std::string& text) override { lines.emplace_back(face, text); }
    std::vector<std::pair<EtagEmoji, std::string>> lines;
};

class WaveSpawnTest : public WaveDirectorTest {
protected:
    void SetUp() override {
        WaveDirectorTest::SetUp();
        // Installed before the director is made, so that lines shown from its first frame on are
        // recorded too.
        Corvex::HookSlot<EmojiBubble>::Install(&bubble);
        SaveProfile(1);
        Request(MyPlayMode::NomalMode, 1);
        MakeDirector();
        // Where each boss was placed; the row's bosses move themselves from their first frame on.
        MyEventManager::EvtBossSpawn.Add(this, [this](Corvex::UnitAI* boss) {
            bosses.push_back(boss);
            placedAt.push_back(boss->transform()->position());
        });
        // Row 5 of the first chapter holds the lone boss that most tests below bring in; its table
        // entry gives the expected hit points and the prefab.
        boss = tables->AllLevelConfig[0].ListWave[5]._SubWaveItems[0];
    }
    void TearDown() override {
        MyEventManager::EvtBossSpawn.Remove(this);
        Corvex::HookSlot<EmojiBubble>::Uninstall(&bubble);
        WaveDirectorTest::TearDown();
    }
    // Starts the boss row after the first row's pending requests have been left behind.
    void StartBossRow() {
        // MakeDirector has already planned the whole first row, and those pending spawns would mix
        // with the boss. Stopping the routines discards them, and the list and counters are then
        // cleared so that the boss row counts from zero. SelectedGate is left alone, so a test may
        // set it before calling this.
        director->StopAllRoutines();
        director->ListActiveEnemy.clear();
        director->activeCount = 0;
        director->EnemyCountInt = 0;
        director->TotalEnemyInWave = 0;
        director->CurrentWave = 5;
        director->StartNewWaveSpawn();
    }
    SpawmInfo BossRequest() const {
        // The position is not set here; a caller that cares about it fills in _Pos.
        SpawmInfo request;
        request._unitPrefab = boss.EnemyPrefab->gameObject();
        request.Hp = 900;
        request.Damage = 11;
        return request;
    }

    // The line shown last, which must be a translated term of that prefix.
    void ExpectLastLine(EtagEmoji face, const std::string& prefix, int count) const {
        ASSERT_FALSE(bubble.lines.empty());
        EXPECT_EQ(bubble.lines.back().first, face);
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) {
            // Terms end in two digits, so 3 gives ChatBoss_03 and 12 gives ChatEnd_12. Any term of
            // the set is accepted.
            texts.push_back(rs::Localization::Get(prefix + (i < 10 ? "0" : "") + std::to_string(i)));
        }
        EXPECT_NE(std::find(texts.begin(), texts.end(), bubble.lines.back().second), texts.end());
        // rfind with position 0 returns 0 exactly when the text starts with the prefix, which
        // would mean the untranslated term was shown.
        EXPECT_NE(bubble.lines.back().second.rfind(prefix, 0), 0u) << "shown translated";
    }

    SubWaveItem boss;
    // Filled together with placedAt, so the same index in both belongs to the same boss.
    std::vector<Corvex::UnitAI*> bosses;
    std::vector<glm::vec3> placedAt;
    RecordingBubble bubble;
};

TEST_F(WaveSpawnTest, AWaveStartPlansEveryBatchSoTheRowsTotalHoldsFromTheStart) {
    const int total = tables->AllLevelConfig[0].ListWave[0].TotalWaveEnemy;
    ASSERT_GT(total, 91);  // more than the cap, with nothing killed
    EXPECT_EQ(director->TotalEnemyInWave, total);
    EXPECT_EQ(director->activeCount, 0);
    Seconds(40);
    // Requests fire while at most 90 are alive and come in later, so a few more than 90 arrive;
    // the rest are dropped and leave both counters.
    const int dropped = total - director->activeCount;
    EXPECT_GT(director->activeCount, 90);
    EXPECT_GT(dropped, 0);
    // Nothing is killed, so whatever is not alive was dropped. An arrival raises EnemyCountInt and
    // a drop lowers it, while the total falls with drops alone. If 93 of 100 came in, the 7 drops
    // would leave EnemyCountInt at 86 and the total at 93.
    EXPECT_EQ(director->EnemyCountInt, director->activeCount - dropped);
    EXPECT_EQ(director->TotalEnemyInWave, total - dropped);
    EXPECT_EQ(director->SpawnedTotal(), director->activeCount);
}

TEST_F(WaveSpawnTest, ALoneBossComesInAheadOfTheTankOneAndEightTenthsSecondsAfterItsDelay) {
    StartBossRow();
    ExpectLastLine(EtagEmoji::Happy, "ChatBoss_", 5);
    EXPECT_EQ(director->TotalEnemyInWave, 1);
    Seconds(2.7f);
    // Still empty at 2.7 seconds and filled by 2.85, which pins the arrival to a window of 0.15
    // seconds.
    EXPECT_TRUE(director->ListActiveEnemy.empty());
    Seconds(0.15f);
    ASSERT_EQ(director->ListActiveEnemy.size(), 1u);
    Corvex::UnitAI* unit = director->ListActiveEnemy[0].get();
    // The place is taken from the spawn event because the boss may have moved by the time the unit
    // is read here.
    ASSERT_EQ(placedAt.size(), 1u);
    EXPECT_NEAR(placedAt[0].z, 14, 1e-3f);
    EXPECT_NEAR(placedAt[0].x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(unit->hitPointFull, boss.EnemyHP);
    EXPECT_FLOAT_EQ(unit->hitPoint, boss.EnemyHP);
    EXPECT_EQ(unit->gameObject()->layer(), 9);
    EXPECT_EQ(bosses, std::vector<Corvex::UnitAI*>{unit});
}

TEST_F(WaveSpawnTest, AnX2BossGateBringsTwoBossesTwentyFourApartBothCounted) {
    // Chosen before the row starts, so the gate already applies when the boss's spawn is planned
    // and carried out.
    director->SelectedGate = static_cast<int>(ENextWaveType::x2Boss);
    StartBossRow();
    Seconds(3);
    ASSERT_EQ(director->ListActiveEnemy.size(), 2u);
    EXPECT_EQ(director->TotalEnemyInWave, 2);
    ASSERT_EQ(placedAt.size(), 2u);
    EXPECT_NEAR(placedAt[0].z, 14, 1e-3f);
    EXPECT_NEAR(placedAt[1].z, -10, 1e-3f);
    EXPECT_EQ(bosses, (std::vector<Corvex::UnitAI*>{director->ListActiveEnemy[0].get(),
                                                    director->ListActiveEnemy[1].get()}));
    // One of two bosses falls and the total stays at 1, so the second boss keeps the wave open.
    MyEventManager::OnKillEnemy(director->ListActiveEnemy[0].get());
    EXPECT_FALSE(director->IsEndWave);
}

TEST_F(WaveSpawnTest, AnEnemyPlacedBeyondTheArenaComesInAtItsEdge) {
    director->ArenaHalfSize = 12;  // the lone boss's place, 14 ahead, lies beyond it
    director->SelectedGate = static_cast<int>(ENextWaveType::x2Boss);
    StartBossRow();
    Seconds(3);
    ASSERT_EQ(placedAt.size(), 2u);
    EXPECT_NEAR(placedAt[0].z, 12, 1e-3f);
    // The second place is 24 behind the planned one, 14 - 24 = -10. It is worked out before the
    // first boss is pulled in to the edge; measured from 12 it would be -12.
    EXPECT_NEAR(placedAt[1].z, -10, 1e-3f) << "a place inside stays";
    for (const auto& unit : director->ListActiveEnemy) {
        const glm::vec3 at = unit->transform()->position();
        // The arena is a square, so the larger of the two axes is what must stay within the half
        // size.
        EXPECT_LE(std::max(std::abs(at.x), std::abs(at.z)), 12 + 1e-3f);
    }
}

TEST_F(WaveSpawnTest, ARequestFiringWithNinetyOneAliveIsDroppedAndTheCountsFall) {
    StartBossRow();
    // Raised after the row has started, because StartBossRow sets both counters to zero. The cap
    // is tested when the request fires: 91 is over the 90 allowed, so the boss is dropped.
    director->activeCount = 91;
    director->EnemyCountInt = 91;
    Seconds(3);
    EXPECT_TRUE(director->ListActiveEnemy.empty());
    EXPECT_EQ(director->EnemyCountInt, 90);
    // The drop takes the boss off the total as a kill would, so the wave does not wait for an
    // enemy that never arrives.
    EXPECT_EQ(director->TotalEnemyInWave, 0);
    EXPECT_TRUE(log.Contains("enemy cap reached (91 alive, at most 90)"));
    EXPECT_FALSE(director->EnemyCountTxt->gameObject()->activeSelf());
    ExpectLastLine(EtagEmoji::Sad, "ChatFull_", 10);
}

TEST_F(WaveSpawnTest, DropsByTheCapAreLoggedOnceAFight) {
    const rs::test::DevLogLines lines;
    const std::string capLine = "enemy cap reached";
    director->SelectedGate = static_cast<int>(ENextWaveType::x2Boss);
    StartBossRow();
    director->activeCount = 91;
    Seconds(3);
    // Adds one more request on top of those from the gate, so several drops stand behind the
    // single log line.
    director->EnemySpawnFc(BossRequest(), 1);
    ASSERT_TRUE(director->ListActiveEnemy.empty()) << "every boss was dropped";
    EXPECT_EQ(lines.Count(capLine), 1);
    StartBossRow();
    // StartBossRow has cleared the count, so it has to be raised again for the second fight to hit
    // the cap.
    director->activeCount = 91;
    Seconds(3);
    EXPECT_EQ(lines.Count(capLine), 2) << "the next fight logs its first drop again";
}

TEST_F(WaveSpawnTest, SummonsBypassTheCapAndHoldTheWaveOpen) {
    StartBossRow();
    // Stops the boss's own spawn and clears the total, so the three summons are all that is
    // counted.
    director->StopAllRoutines();
    director->TotalEnemyInWave = 0;
    director->activeCount = 95;
    SpawmInfo request = BossRequest();
    request._Pos = glm::vec3(2, 0, 3);
    BossChildRequest summons{request._unitPrefab.get(), request._Pos, request.Hp, request.Damage};
    Corvex::HookSlot<BossEnemySpawner>::Get().BossEnemySpawn(summons, 3);
    // The summons are on the total before any of them has arrived, so a kill in the meantime
    // cannot end the wave.
    EXPECT_EQ(director->TotalEnemyInWave, 3);
    Seconds(0.9f);
    ASSERT_EQ(director->ListActiveEnemy.size(), 3u);
    for (const auto& unit : director->ListActiveEnemy) {
        const glm::vec3 at = unit->transform()->position();
        // Summons stand on a circle of radius 5 around the requested place with up to 3 of shift
        // on each axis, at most about 9.24 away.
        EXPECT_LE(std::hypot(at.x - 2, at.z - 3), 5 + 3 * std::sqrt(2.0f) + 1e-3f);
        EXPECT_FLOAT_EQ(unit->hitPointFull, 900);
    }
    // Sets one counter so that the next kill empties it. The total still holds 2 of the 3 summons,
    // and that alone keeps the wave open.
    director->EnemyCountInt = 1;
    MyEventManager::OnKillEnemy(director->ListActiveEnemy[0].get());
    EXPECT_FALSE(director->IsEndWave);
}

TEST_F(WaveSpawnTest, AWonFightEndsWithAHappyLine) {
    StartBossRow();
    Seconds(3);
    ASSERT_EQ(director->ListActiveEnemy.size(), 1u);
    // The lone boss is the last of both counters, so this one kill ends the wave and brings the
    // closing line.
    MyEventManager::OnKillEnemy(director->ListActiveEnemy[0].get());
    EXPECT_TRUE(director->IsEndWave);
    ExpectLastLine(EtagEmoji::Happy, "ChatEnd_", 13);
}

}  // namespace
}  // namespace run_test
