/*
 * Plays the upgrade roulette and checks what it draws, when the upgrade lands, what it saves and
 * how the saved levels reach a run. The ability is chosen at the tap, but the level and the token
 * change in the profile when the spin lands, so a spin that is left early costs nothing. Tests fix
 * the outcome by seeding abilities at their maximum, which takes them out of the draw. The last
 * two tests load the game scene and compare its buffs with the stored levels.
 */
#include <cmath>
#include <set>

#include "SkillTreeFixture.h"
#include "core/framework/GameControl.h"
#include "run/request/InGameControler.h"
#include "skills/offer/SelectSkillControler.h"

namespace skills_test {
namespace {

constexpr int kRevive = static_cast<int>(ESkillTree::Revive);
constexpr int kDamage = static_cast<int>(ESkillTree::Damage);
constexpr int kRerool = static_cast<int>(ESkillTree::Rerool);

TEST_F(SkillTreeTest, WithoutTokensATapOnlyTicks) {
    SeedProfile(0);
    OpenScreen();
    Frames(1);
    // Drops the sounds made by opening the screen, so the log can be required to hold exactly one
    // entry after the tap and 3 s of waiting.
    recorder().ClearLog();
    screen->ButtonUpgrade->Press();
    Frames(300, 0.01f);
    ASSERT_EQ(recorder().log().size(), 1u);
    EXPECT_EQ(recorder().log()[0].label, "MenuUi_Tik2");
    EXPECT_FALSE(screen->spinning());
    EXPECT_EQ(Sum(StoredLevels()), 0);
}

// Tokens are available here, so the full tree is what prevents the spin. Both the token count and
// the levels must come through unchanged.
TEST_F(SkillTreeTest, WithEveryAbilityAtItsMaximumATapShowsMaxAndSpendsNothing) {
    SeedProfile(3, AllAtMaximum());
    OpenScreen();
    Frames(1);
    recorder().ClearLog();
    screen->ButtonUpgrade->Press();
    Frames(300, 0.01f);
    EXPECT_EQ(screen->UpgradeValue->text, "Max");
    EXPECT_EQ(recorder().CountOf("MenuUi_Spin"), 0);
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(StoredTokens(), 3);
    EXPECT_EQ(StoredLevels(), AllAtMaximum());
    EXPECT_TRUE(screen->ButtonUpgrade->gameObject()->activeSelf());
}

TEST_F(SkillTreeTest, ASpinSavesOneLevelMoreAndOneTokenLess) {
    SeedProfile(2);
    OpenScreen();
    Frames(1);
    recorder().ClearLog();
    screen->ButtonUpgrade->Press();
    EXPECT_TRUE(Spinning());
    EXPECT_FALSE(screen->ButtonUpgrade->gameObject()->activeSelf());
    // The drawn ability can be read straight after the tap, before the roulette has run.
    const int drawn = screen->SelectUpItem;
    // This presses the button again while the first spin is running. The totals below show that
    // the second press starts nothing: tokens go from 2 to 1 and the levels add up to 1.
    SpinToTheEnd();

    const std::vector<int> levels = StoredLevels();
    EXPECT_EQ(Sum(levels), 1);
    EXPECT_EQ(levels[static_cast<size_t>(drawn)], 1);
    EXPECT_EQ(StoredTokens(), 1);
    EXPECT_EQ(screen->UpgradeValue->text, "1");
    const SkillTreeItem& cell = *screen->ListSkill[static_cast<size_t>(drawn)];
    EXPECT_EQ(cell.SkillLevel->text, SkillTreeItem::LevelLabel(drawn, 1));
    EXPECT_TRUE(cell.SelectImage->gameObject()->activeSelf());
    EXPECT_FALSE(Spinning());
    EXPECT_EQ(recorder().CountOf("MenuUi_Spin End"), 1);
    EXPECT_TRUE(screen->ButtonUpgrade->gameObject()->activeSelf());
}

TEST_F(SkillTreeTest, ASaveMadeDuringTheRouletteIsKept) {
    SeedProfile(1);
    OpenScreen();
    Frames(1);
    screen->ButtonUpgrade->Press();
    // Half a second into the spin, so the save below falls between the tap and the landing.
    Frames(50, 0.01f);
    ASSERT_TRUE(screen->spinning());
    UserData elsewhere = MyUserData::LoadUserData();  // a wallet refresh copying balances in
    elsewhere.coins = 4321;
    elsewhere.PlayerExp = 77;
    MyUserData::SaveUsetData(elsewhere);
    SpinToTheEnd();

    // The landing has to build on the profile as it is stored at that moment. Writing back a copy
    // taken at the tap would lose the 4321 coins and the 77 experience.
    const UserData stored = MyUserData::LoadUserData();
    EXPECT_EQ(stored.coins, 4321);
    EXPECT_EQ(stored.PlayerExp, 77);
    EXPECT_EQ(Sum(stored.ListLevelSkillTree), 1);
    EXPECT_EQ(stored.UpgradeSkillTreeNum, 0);
}

TEST_F(SkillTreeTest, LeavingMidSpinStopsTheLoopAndSpendsNothing) {
    std::vector<int> levels = AllAtMaximum();
    levels[kDamage] = 0;  // the only ability the draw can land on
    SeedProfile(1, levels);
    OpenScreen();
    Frames(1);
    screen->ButtonUpgrade->Press();
    Frames(80, 0.01f);
    ASSERT_TRUE(Spinning());
    screen->gameObject()->SetActive(false);
    EXPECT_FALSE(Spinning());
    // Ten more seconds of game time give a spin that was still running in the background the
    // chance to land, which would show in the token and the level.
    Frames(1000, 0.01f);
    EXPECT_EQ(StoredTokens(), 1);
    EXPECT_EQ(StoredLevels()[kDamage], 0);

    screen->gameObject()->SetActive(true);  // back on the screen: the token is still there to spend
    Frames(1);
    EXPECT_TRUE(screen->ButtonUpgrade->gameObject()->activeSelf());
    EXPECT_EQ(screen->UpgradeValue->text, "1");
    // The cancelled spin left no trace: this one still runs the first spin's four sweeps.
    const double tapped = rs::Time::timeAsDouble();
    screen->ButtonUpgrade->Press();
    while (screen->spinning() && rs::Time::timeAsDouble() - tapped < 20) {
        Frames(1, kFrame);
    }
    const double step = screen->StepTime;
    // The same sum as in RouletteTest, for ability id 1 on a first spin. With a step of 0.05 s it
    // would be 1.5 + 0.25 + 0.5 - 0.1 = 2.15 s.
    EXPECT_NEAR(rs::Time::timeAsDouble() - tapped, 3 * step * 10 + (step + 0.2) + step * 10 + step * -2,
                2 * kFrame);
    EXPECT_EQ(StoredTokens(), 0);
    EXPECT_EQ(StoredLevels()[kDamage], 1);
}

TEST_F(SkillTreeTest, ReviveRisesOnceAndRerollTwiceThenTheyAreNeverDrawn) {
    std::vector<int> levels = AllAtMaximum();
    levels[kRevive] = 0;
    levels[kRerool] = 0;
    levels[kDamage] = 0;
    // The 24 tokens are 1 for Revive, 2 for Rerool and 21 left for Damage. Once the first two are
    // full, Damage is the one ability that can still be drawn, so the totals are fixed although
    // the order is random.
    SeedProfile(24, levels);
    OpenScreen();
    screen->StepTime = 0.01f;  // a quicker roulette; the draw is what is tested here
    Frames(1);
    std::vector<int> drawn;
    for (int spin = 0; spin < 24; ++spin) {
        SpinToTheEnd();
        drawn.push_back(screen->SelectUpItem);
    }
    const std::vector<int> stored = StoredLevels();
    EXPECT_EQ(stored[kRevive], 1);
    EXPECT_EQ(stored[kRerool], 2);
    EXPECT_EQ(stored[kDamage], 21);
    EXPECT_EQ(StoredTokens(), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), kRevive), 1);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), kRerool), 2);
    EXPECT_EQ(screen->ListSkill[kRevive]->SkillLevel->text, "[Max]");
    EXPECT_EQ(screen->ListSkill[kRerool]->SkillLevel->text, "[Max]");
}

// The ability s is the only one below its maximum, so the draw is known.
struct RouletteCase {
    int ability;
};

// Combines the screen fixture with a parameter, so each ability id runs as a separate test.
class RouletteTest : public SkillTreeTest, public ::testing::WithParamInterface<RouletteCase> {};

// Counts the flashes of one cell's highlight and the game time at which the upgrade lands.
struct SpinTrace {
    int lastCellFlashes = 0;
    double landedAfterTap = 0;
};

TEST_P(RouletteTest, TheUpgradeLandsAtTheSlowSweepsStepAfterFourThenThreeSweeps) {
    const int s = GetParam().ability;
    std::vector<int> levels = AllAtMaximum();
    levels[static_cast<size_t>(s)] = 0;
    SeedProfile(2, levels);
    OpenScreen();
    Frames(200, 0.01f);  // the cells have scaled in
    const float step = screen->StepTime;
    // The last cell the slow sweep never reaches (cell 0 when s is the last one).
    const int watched = s == kSkillTreeCount - 1 ? 0 : kSkillTreeCount - 1;

    const auto spin = [&] {
        SpinTrace trace;
        const rs::UiImage& highlight = *screen->ListSkill[static_cast<size_t>(watched)]->ActiveImage;
        screen->ButtonUpgrade->Press();
        const double tapped = rs::Time::timeAsDouble();
        float alpha = highlight.gameObject()->activeSelf() ? highlight.color.a : 0;
        // A highlight that is already lit by the press shows no rise in the loop below, so it is
        // counted here. This matters when cell 0 is watched.
        trace.lastCellFlashes += alpha > 0.99f ? 1 : 0;
        // The last sweep may still be running when the upgrade lands early (a low ability id).
        double settled = 1e9;
        // After 20 s the loop gives up. A spin that never lands leaves landedAfterTap at 0, which
        // fails the time comparison.
        while (rs::Time::timeAsDouble() < settled && rs::Time::timeAsDouble() - tapped < 20) {
            Frames(1, kFrame);
            const float now = highlight.gameObject()->activeSelf() ? highlight.color.a : 0;
            // A flash is a rise in alpha of more than 0.3 within one frame. Fading does not count,
            // and a hidden highlight has alpha 0.
            trace.lastCellFlashes += now > alpha + 0.3f ? 1 : 0;
            alpha = now;
            if (!screen->spinning() && settled > 1e8) {
                trace.landedAfterTap = rs::Time::timeAsDouble() - tapped;
                settled = rs::Time::timeAsDouble() + step * kSkillTreeCount;
            }
        }
        return trace;
    };
    // The last term is negative for ids below 3, so those upgrades land less than ten steps after
    // the slow part. For id 9 and a step of 0.05 s the sum is 2.25 + 0.5 + 0.3 = 3.05 s, and three
    // sweeps before it make 4.55 s.
    const double slow = (step + 0.2) * s + step * 10.0 + step * (s - 3.0);
    const double sweep = step * kSkillTreeCount;
    // For id 2 the watched cell is 9, which the slow sweep does not reach, so 4 flashes are
    // expected. For id 9 the watched cell is 0, which it passes, so 5 are expected.
    const int slowFlashes = watched <= s ? 1 : 0;

    const SpinTrace first = spin();
    EXPECT_NEAR(first.landedAfterTap, 3 * sweep + slow, 2 * kFrame);
    EXPECT_EQ(first.lastCellFlashes, 4 + slowFlashes);
    EXPECT_EQ(StoredLevels()[static_cast<size_t>(s)], 1);

    // An ability with a maximum of 1 is full after the first spin and leaves nothing to draw.
    // Others spin again on the same screen, with one sweep fewer before the slow one.
    if (CheckMaxLevelSkillTree(s) > 1) {
        Frames(100, 0.01f);
        const SpinTrace second = spin();
        EXPECT_NEAR(second.landedAfterTap, 2 * sweep + slow, 2 * kFrame);
        EXPECT_EQ(second.lastCellFlashes, 3 + slowFlashes);
        EXPECT_EQ(StoredLevels()[static_cast<size_t>(s)], 2);
    }
}

// Covers both ends of the tree, all three ids for which the last term of the expected time is
// negative, and one in the middle.
INSTANTIATE_TEST_SUITE_P(Abilities, RouletteTest,
                         ::testing::Values(RouletteCase{0}, RouletteCase{1}, RouletteCase{2}, RouletteCase{5},
                                           RouletteCase{9}));

TEST_F(SkillTreeTest, ThreeTokensSpentOnTheScreenCarryIntoTheNextRun) {
    SeedProfile(3);
    OpenScreen();
    Frames(1);
    for (int spin = 0; spin < 3; ++spin) {
        SpinToTheEnd();
    }
    EXPECT_EQ(screen->UpgradeValue->text, "0");
    // The three draws are random, so the run is compared with whatever levels were stored instead
    // of with fixed numbers.
    const std::vector<int> levels = StoredLevels();
    EXPECT_EQ(Sum(levels), 3);
    EXPECT_EQ(StoredTokens(), 0);

    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(1);
    const InGameControler* run = InGameControler::Instance.get();
    ASSERT_NE(run, nullptr);
    const auto level = [&levels](ESkillTree ability) { return levels[static_cast<size_t>(ability)]; };
    // Revive and Rerool reach the run as plain counts, while the other abilities give 0.01 per
    // level, so level 3 means 0.03. Lucky feeds both the coin and the experience buff.
    EXPECT_FLOAT_EQ(run->Item_REVIAL1, level(ESkillTree::Revive));
    EXPECT_NEAR(run->Item_ATKBUFF, 0.01f * level(ESkillTree::Damage), 1e-6f);
    EXPECT_NEAR(run->Item_ATTACKSPEED, 0.01f * level(ESkillTree::AttackSpeed), 1e-6f);
    EXPECT_NEAR(run->Item_HPBUFF, 0.01f * level(ESkillTree::Hp), 1e-6f);
    EXPECT_NEAR(run->Skill_Buff_HpRegen, 0.01f * level(ESkillTree::HpRegen), 1e-6f);
    EXPECT_NEAR(run->Item_CRITCHANCEBUFF, 0.01f * level(ESkillTree::CritChance), 1e-6f);
    EXPECT_NEAR(run->Item_CRITBUFF, 0.01f * level(ESkillTree::CritDamage), 1e-6f);
    EXPECT_NEAR(run->Item_MOVEBUFF, 0.01f * level(ESkillTree::MoveSpeed), 1e-6f);
    EXPECT_NEAR(run->Item_COINBUFF, 0.01f * level(ESkillTree::Lucky), 1e-6f);
    EXPECT_NEAR(run->Item_EXPBUFF, 0.01f * level(ESkillTree::Lucky), 1e-6f);
    EXPECT_FLOAT_EQ(run->Item_REROOL1, level(ESkillTree::Rerool));
}

// The skill-tree screen is never opened here, so the saved profile alone must be enough to set up
// the run.
TEST_F(SkillTreeTest, DamageThreeAndRerollTwoGiveTheRunThreePercentAndTwoFreeRerolls) {
    std::vector<int> levels(kSkillTreeCount, 0);
    levels[kDamage] = 3;
    levels[kRerool] = 2;
    SeedProfile(0, levels);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(1);
    const InGameControler* run = InGameControler::Instance.get();
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(run->Item_ATKBUFF, 0.03f, 1e-6f);
    EXPECT_FLOAT_EQ(run->Item_REROOL1, 2);

    SelectSkillControler* offer = SelectSkillControler::_instance.get();
    ASSERT_NE(offer, nullptr);
    offer->OpenPopup();
    Seconds(0.5f);
    ASSERT_NE(offer->ResetValueTxt.get(), nullptr);
    EXPECT_EQ(offer->ResetValueTxt->text, "(2)");  // two free rerolls of the level-up offer
}

}  // namespace
}  // namespace skills_test
