/*
 * Checks the healing zone from both sides: by calling the heal directly for exact amounts, and by
 * parking a hurt tank in the zone and logging each rise of its hit points. The zone appears about
 * a second after the skill is taken, so tests wait 1.1 s before they look for it. Wave events then
 * switch it between resting and healing, and neither they nor the tank's movement may shift it.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/handlers/heal/HandlerSkillHeal.h"
#include "skills/handlers/heal/HealObject.h"

namespace skills_test {
namespace {

constexpr int kHeal = 18;

class HealTest : public SkillArena {
protected:
    HandlerSkillHeal* Heal() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillHeal>();
        return found.empty() ? nullptr : found.front();
    }
    HealObject* Zone() {
        const auto found = engine.world().FindObjectsOfType<HealObject>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kHeal); }
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kHeal);
            // Leaves the loop if choosing the skill did not raise its level; without this the loop
            // would never end.
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    // The tank, hurt to half and parked in the zone once it stands.
    void ParkHurtTankInZone() {
        // With regeneration off, a rise in hit points can only be a heal, and starting at half
        // leaves room for heals to count in full.
        tank->hpRegenRate = 0;
        tank->hitPoint = tank->GetFullHitPoint() / 2;
        Seconds(1.1f);
        ASSERT_NE(Zone(), nullptr) << "the zone stands a second after the skill is taken";
        tank->transform()->SetPosition(HandlerSkillHeal::kZonePosition);
        Frames(1, 0.01f);
    }
    // Steps 0.01 s frames, noting every heal the tank gets.
    void Run(float seconds) {
        float last = tank->hitPoint;
        // Adding 0.5 rounds to the nearest frame, so 3.1 s gives 310 frames even if the product
        // falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            Frames(1, 0.01f);
            // The margin ignores float noise. Two heals in one frame would be logged as a single
            // one with their sum.
            if (tank->hitPoint > last + 1e-4f) {
                heals.push_back({static_cast<float>(rs::Time::time()), tank->hitPoint - last});
            }
            last = tank->hitPoint;
        }
    }
    std::vector<Hit> heals;
};

TEST_F(HealTest, EachLevelRaisesTheShareAndSoundsAndTheCombinationDoublesIt) {
    struct Row {
        int level;
        float share;
    };
    const Row rows[] = {{1, 0.01f}, {2, 0.02f}, {3, 0.025f}, {4, 0.035f}, {5, 0.04f}, {6, 0.06f}};
    EnterArena();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        heard().ClearLog();
        LevelTo(row.level);
        ASSERT_NE(Heal(), nullptr);
        EXPECT_NEAR(Heal()->HealPercent, row.share, 1e-5f);
        EXPECT_EQ(heard().CountOf(KeyAudio::SkillHeal), 1);
        for (const bool combination : {false, true}) {
            database->ListCombineSkills[HandlerSkillHeal::kCombinationPosition].IsSpawn = combination;
            tank->hitPoint = 1;
            Heal()->HealPlayer(tank);
            // The share is taken of hitPointBase, not of the hit points missing: at level 6 the
            // combination gives 0.06 * 2 = 12 percent of the base.
            EXPECT_NEAR(tank->hitPoint - 1, tank->hitPointBase * row.share * (combination ? 2 : 1), 1e-3f);
        }
        database->ListCombineSkills[HandlerSkillHeal::kCombinationPosition].IsSpawn = false;
    }
}

TEST_F(HealTest, ATankParkedInTheZoneAtLevelOneRegainsOnePercentEveryPointSix) {
    EnterArena();
    LevelTo(1);
    ParkHurtTankInZone();
    Run(3.1f);
    ASSERT_GE(heals.size(), 4u);
    for (size_t i = 0; i < heals.size(); ++i) {
        EXPECT_NEAR(heals[i].damage, tank->hitPointBase * 0.01f, 1e-3f);
        if (i > 0) {
            EXPECT_NEAR(heals[i].time - heals[i - 1].time, 0.6f, 0.03f);
        }
    }
}

TEST_F(HealTest, TheRestingZoneHealsNothingAndBanksNothingAndShowsItsHint) {
    EnterArena();
    LevelTo(1);
    ParkHurtTankInZone();
    MyEventManager::OnEndWave();
    EXPECT_TRUE(Zone()->StopHintObj->activeSelf());
    // Two seconds would hold three heals at 0.6 s apart, so an empty log shows that the zone
    // really rests.
    Run(2);
    EXPECT_TRUE(heals.empty());
    MyEventManager::OnNewWave();
    EXPECT_FALSE(Zone()->StopHintObj->activeSelf());
    // In 1.25 s at most three heals fit, at 0.6 s apart. Time banked during the rest would show as
    // extra heals or as one larger heal, and the two checks below cover both.
    Run(1.25f);
    ASSERT_GE(heals.size(), 1u);
    EXPECT_LE(heals.size(), 3u);
    for (const Hit& heal : heals) {
        EXPECT_NEAR(heal.damage, tank->hitPointBase * 0.01f, 1e-3f) << "nothing stored from the rest";
    }
}

TEST_F(HealTest, TheZoneStandsAtItsSpotInEveryWaveWhereverTheTankGoes) {
    EnterArena();
    LevelTo(1);
    Seconds(1.1f);
    ASSERT_NE(Zone(), nullptr);
    EXPECT_FALSE(Zone()->StopHintObj->activeSelf()) << "the zone heals before the run's first wave event";
    for (int wave = 0; wave < 3; ++wave) {
        tank->transform()->SetPosition({10.0f * static_cast<float>(wave + 1), 0, 5});
        MyEventManager::OnEndWave();
        Seconds(0.5f);
        MyEventManager::OnNewWave();
        Seconds(0.5f);
        const glm::vec3 at = Zone()->transform()->position();
        EXPECT_NEAR(at.x, HandlerSkillHeal::kZonePosition.x, 1e-4f);
        EXPECT_NEAR(at.z, HandlerSkillHeal::kZonePosition.z, 1e-4f);
    }
    // Three waves must reuse the one zone, not add another.
    EXPECT_EQ(engine.world().FindObjectsOfType<HealObject>().size(), 1u);
}

TEST_F(HealTest, TheZoneNeverHurtsEnemiesStandingInIt) {
    EnterArena();
    LevelTo(6);
    Seconds(1.1f);
    PlaceEnemy(HandlerSkillHeal::kZonePosition);
    Seconds(2);
    EXPECT_TRUE(hits[0].empty());
}

}  // namespace
}  // namespace skills_test
