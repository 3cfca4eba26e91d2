/*
 * Checks the experience curve from its generator up to its effect in a run: levels, perk picks,
 * free perks, hit points, coins and saved progress. LevelProgressionStats holds the thresholds,
 * PlayerProgression compares the tank's total experience with them, and the run controller counts
 * the picks and pays the rewards. In most run tests, settings are changed after StartLevelledRun
 * and before the first frames, because the run-start reset or load happens in those frames. The
 * last test runs the data check on an edited copy of the database.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ProgressionFixture.h"
#include "platform/data/Preferences.h"
#include "progression/LevelProgressionStats.h"
#include "progression/ProgressionStats_DB.h"
#include "support/DataCopyFixture.h"

namespace progression_test {
namespace {

using Corvex::LevelProgressionStats;
using Corvex::PerkUnlockingAtLevel;

TEST(LevelCurveTest, GeneratedThresholds) {
    struct Case {
        bool summed;
        int cap;
        std::vector<int> head;
        int last;
    };
    // Both forms come from the same steps. Unsummed, the entries are the cost of one level: 10,
    // 12, 13, 14. Summed, they are running totals: 10, 22, 35, 49. A cap of 0 still gives one
    // entry, so the list is never empty and reading its last element is valid.
    const Case cases[] = {
        {true, 50, {0, 10, 22, 35, 49, 65, 83, 102, 122, 144}, 2254},
        {false, 50, {0, 10, 12, 13, 14, 16, 18, 19}, 82},
        {true, 1, {0}, 0},
        {true, 0, {0}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<int> list = LevelProgressionStats::GenerateExpTH(c.summed, 1.5f, 10, c.cap);
        ASSERT_EQ(list.size(), static_cast<size_t>(std::max(1, c.cap))) << "cap " << c.cap;
        EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + static_cast<long>(c.head.size())), c.head);
        EXPECT_EQ(list.back(), c.last);
    }
}

TEST(LevelCurveTest, VerifyCloneAndRearrange) {
    LevelProgressionStats authored;
    authored.levelCap = 4;
    authored.expThresholdList = {0, 5};
    // Only the length is compared with levelCap: two entries against a cap of 4 cause a rebuild,
    // while the four made-up values below are kept.
    authored.VerifyExpList();
    EXPECT_EQ(authored.expThresholdList, (std::vector<int>{0, 10, 22, 35})) << "a short list is regenerated";
    authored.expThresholdList = {0, 1, 2, 3};
    authored.VerifyExpList();
    EXPECT_EQ(authored.expThresholdList, (std::vector<int>{0, 1, 2, 3}))
        << "a list of the right length stays";

    // Any value other than the default 1.5 would do; it shows that the clone falls back to the
    // default.
    authored.expTHM = 7;
    // Two entries share level 3 and differ only in their perk ids, 30 and 31, so the sort below
    // can be seen to be stable.
    authored.perkUnlockingAtLevelList = {PerkUnlockingAtLevel(3), PerkUnlockingAtLevel(2),
                                         PerkUnlockingAtLevel(3)};
    authored.perkUnlockingAtLevelList[0].perkIDList = {30};
    authored.perkUnlockingAtLevelList[2].perkIDList = {31};
    LevelProgressionStats copy = authored.Clone();
    EXPECT_EQ(copy.expTHM, 1.5f) << "the generator settings are not cloned";
    EXPECT_EQ(copy.expThresholdList, authored.expThresholdList);
    copy.perkUnlockingAtLevelList[0].perkIDList.push_back(9);
    EXPECT_EQ(authored.perkUnlockingAtLevelList[0].perkIDList.size(), 1u) << "the clone has its own lists";

    authored.RearrangePerkUnlockingList();
    EXPECT_EQ(authored.perkUnlockingAtLevelList[0].level, 2);
    EXPECT_EQ(authored.perkUnlockingAtLevelList[1].perkIDList, std::vector<int>{30})
        << "equal levels keep order";
    EXPECT_EQ(authored.perkUnlockingAtLevelList[2].perkIDList, std::vector<int>{31});
}

TEST_F(ProgressionTest, TheRunStartLevelsToOneWithoutAPick) {
    StartLevelledRun();
    // The counter starts one below zero, so that reaching level 1 at the start does not hand the
    // player a pick.
    EXPECT_EQ(run->LevelAvariable, -1);
    Frames(3);
    EXPECT_EQ(progression->level, 1);
    EXPECT_EQ(progression->exp, 0);
    EXPECT_EQ(run->LevelAvariable, 0) << "the reset's level-up brings the counter to 0";
    EXPECT_EQ(tank->level, 1);
    EXPECT_EQ(progression->stats.expThresholdList.back(), 2254) << "the curve comes from the database";
}

TEST_F(ProgressionTest, GainsLevelUpOneThresholdAtATime) {
    struct Case {
        std::vector<int> gains;
        int level;
        int picks;
        std::vector<int> perks;
    };
    // The thresholds are 0, 10, 22 and 35. Gains add up, so 10 and 12 reach 22 and level 3. A
    // single gain of 35 passes levels 2, 3 and 4 in turn and must give the picks and perks of all
    // three, while 9 falls short of level 2.
    const Case cases[] = {
        {{10}, 2, 1, {20}},
        {{10, 12}, 3, 2, {20, 30, 31, 99}},
        {{35}, 4, 3, {20, 30, 31, 99, 40}},
        {{9}, 1, 0, {}},
    };
    for (const Case& c : cases) {
        StartLevelledRun(true);
        progression->stats.perkUnlockingAtLevelList = {PerkUnlockingAtLevel(2), PerkUnlockingAtLevel(3),
                                                       PerkUnlockingAtLevel(3), PerkUnlockingAtLevel(4)};
        progression->stats.perkUnlockingAtLevelList[0].perkIDList = {20};
        progression->stats.perkUnlockingAtLevelList[1].perkIDList = {30, 31, 99};  // 99 is refused
        progression->stats.perkUnlockingAtLevelList[2].perkIDList = {77};          // a later entry is ignored
        progression->stats.perkUnlockingAtLevelList[3].perkIDList = {40};
        Frames(3);
        for (const int gain : c.gains) {
            tank->GainExp(gain);
        }
        EXPECT_EQ(progression->level, c.level) << c.gains.size();
        EXPECT_EQ(run->LevelAvariable, c.picks);
        // The list holds attempts as well as successes, since the refused 99 is in it. Perk 40
        // following it shows that a refusal does not stop later levels.
        EXPECT_EQ(perk->bought, c.perks) << "free perks in level order, no currency spent";
        // Each case needs a fresh run, as level, picks and bought perks would otherwise carry
        // over.
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(ProgressionTest, TheCapPinsExperienceAndTheQueriesReadTheLastEntry) {
    StartLevelledRun();
    Frames(3);
    // 20 lies in level 2, between 10 and 22: 10 gained within the level, 2 to go, and a progress
    // of 10 / 12.
    tank->GainExp(20);
    EXPECT_EQ(progression->GetPrevLvllUpExp(), 10);
    EXPECT_EQ(progression->GetCurrentLvllUpExp(), 22);
    EXPECT_EQ(progression->GetCurrentLvllExp(), 10);
    EXPECT_EQ(progression->GetExpToNextLevel(), 2);
    EXPECT_FLOAT_EQ(progression->GetCurrentLevelProgress(), 10.0f / 12.0f);

    tank->GainExp(100000);
    EXPECT_EQ(progression->level, 50);
    EXPECT_EQ(progression->exp, 2254);
    // One pick for each level from 2 to 50. The level at the run start gives none.
    EXPECT_EQ(run->LevelAvariable, 49);
    EXPECT_EQ(progression->GetCurrentLvllUpExp(), 2254);
    EXPECT_EQ(progression->GetExpToNextLevel(), 0) << "no reading past the list at the top";
    EXPECT_FLOAT_EQ(progression->GetCurrentLevelProgress(), 1);
    tank->GainExp(500);
    EXPECT_EQ(progression->exp, 2254);
    EXPECT_EQ(run->LevelAvariable, 49);
}

TEST_F(ProgressionTest, EqualThresholdsGiveNoProgress) {
    StartLevelledRun();
    Frames(3);
    // At level 2 the progress is measured between entries 1 and 2. With both at 0 the span is
    // zero, and a plain division would give NaN instead of the expected 0.
    progression->stats.expThresholdList[1] = 0;
    progression->stats.expThresholdList[2] = 0;
    progression->level = 2;
    EXPECT_FLOAT_EQ(progression->GetCurrentLevelProgress(), 0);
}

TEST_F(ProgressionTest, EachLevelRaisesTheBaseByTwiceTheItemHitPoints) {
    StartLevelledRun();
    run->Item_HPBYLV = 3;
    run->Item_ADDCOINBYLEVEL = 5;
    Frames(3);
    // Read after the first frames, so the raise from the run-start level is already included and
    // only the next level is measured.
    const float base = tank->hitPointBase;
    EXPECT_EQ(run->TotalCoin, 5) << "the run-start level already pays its coins";
    tank->hitPoint = tank->GetFullHitPoint();
    const float full = tank->GetFullHitPoint();
    tank->GainExp(10);
    EXPECT_FLOAT_EQ(tank->hitPointBase, base + 6);
    EXPECT_LE(tank->hitPoint, tank->GetFullHitPoint());
    // The tank starts from full and is healed by twice the item's 3 points, but never above the
    // new maximum, hence the min.
    EXPECT_FLOAT_EQ(tank->hitPoint, std::min(full + 3 + 3, tank->GetFullHitPoint()));
    EXPECT_EQ(run->TotalCoin, 10);
}

// Tank and progression are built by hand with no run controller in the scene, so levelling must
// not depend on one for picks, perks or coins.
TEST_F(ProgressionTest, WithoutARunControllerALevelStillCounts) {
    rs::GameObject* tankObject = rs::GameObject::Create("Tank");
    tankObject->SetActive(false);
    tank = tankObject->AddComponent<Corvex::UnitPlayer>();
    progression = tankObject->AddComponent<Corvex_Progression::PlayerProgression>();
    tankObject->SetActive(true);
    Frames(3);
    tank->GainExp(22);
    EXPECT_EQ(progression->level, 3);
}

TEST_F(ProgressionTest, SavedProgressLoadsClampedAndTheResetWins) {
    struct Case {
        int stored;
        bool reset;
        int level;
    };
    // A stored level is clamped to the range 0 to 50, so 999 loads as 50 and -5 as 0. With
    // resetOnStart the stored 7 is dropped and the run begins at level 1.
    const Case cases[] = {{7, false, 7}, {999, false, 50}, {-5, false, 0}, {7, true, 1}};
    for (const Case& c : cases) {
        rs::Preferences::Default().SetInt("p0_progress", 1);
        rs::Preferences::Default().SetInt("p0_lvl", c.stored);
        rs::Preferences::Default().SetInt("p0_exp", 40);
        StartLevelledRun();
        progression->resetOnStart = c.reset;
        tank->loadProgress = true;
        Frames(3);
        EXPECT_EQ(progression->level, c.level) << "stored " << c.stored;
        // This amounts to the next threshold not being negative. It calls the query at the clamped
        // ends, levels 0 and 50, where an index could leave the list.
        EXPECT_GE(progression->GetExpToNextLevel(), 0 - progression->exp);
        // Player 0 owns the p0_ entries. Removing them keeps one case's save out of the next.
        progression->DeleteSave(0);
        EXPECT_FALSE(rs::Preferences::Default().HasKey("p0_progress"));
        engine.world().DestroyAll();
        Frames(1);
    }
}

TEST_F(ProgressionTest, SavingUponChangeWritesTheThreeEntries) {
    StartLevelledRun();
    tank->saveProgress = true;
    tank->saveUponChange = true;
    tank->playerID = 3;
    Frames(3);
    tank->GainExp(25);
    EXPECT_EQ(rs::Preferences::Default().GetInt("p3_progress"), 1);
    EXPECT_EQ(rs::Preferences::Default().GetInt("p3_lvl"), 3);
    // The total is saved, not the part gained within the level: 25 lies between 22 and 35, which
    // is level 3.
    EXPECT_EQ(rs::Preferences::Default().GetInt("p3_exp"), 25);
}

class CurveCheckTest : public test_support::DataCopyTest {};

TEST_F(CurveCheckTest, ABadCurveIsRefused) {
    const std::string file = "DB_Corvex/ProgressionStatsDB.json";
    EXPECT_EQ(Run(), 0) << err.str();
    struct Case {
        const char* rule;
        std::function<void(nlohmann::json&)> change;
    };
    // Each edit aims at one rule. Erasing an entry leaves the list one short of levelCap, a first
    // value of 4 still rises to the next, and a 1 at index 5 falls below the entries before it.
    const Case cases[] = {
        {"levelCap entries", [](nlohmann::json& d) { d["stats"]["expThresholdList"].erase(3); }},
        {"the first threshold 0", [](nlohmann::json& d) { d["stats"]["expThresholdList"][0] = 4; }},
        {"never decreasing", [](nlohmann::json& d) { d["stats"]["expThresholdList"][5] = 1; }},
    };
    const std::string original = Read(file);
    for (const Case& c : cases) {
        // Restoring the file first keeps the edits from piling up, so the reported rule belongs to
        // this case.
        Overwrite(file, original);
        Edit(file, c.change);
        // Loaded assets are dropped so that the next run reads the edited file and not a copy kept
        // in memory.
        rs::Assets::UnloadAll();
        EXPECT_EQ(Run(), 1) << c.rule;
        EXPECT_NE(err.str().find(c.rule), std::string::npos) << err.str();
    }
}

}  // namespace
}  // namespace progression_test
