/*
 * Checks a damaging field around the tank whose collider switches on and off in a steady beat.
 * Levels are raised through the choose-skill event, and the tests read the resulting factor and
 * scales from the handler found by Area. Damage is observed through the arena's record of hits per
 * enemy, whose times show the beat. The last test drives the end-of-wave state and the time scale
 * to see which of them stops the field.
 */
#include <cmath>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/SkillHitCheck.h"
#include "skills/handlers/damage_area/HandlerSkillDamageArea.h"

namespace skills_test {
namespace {

constexpr int kDamageArea = 15;
constexpr glm::vec3 kInside{2, 0, 0};
constexpr glm::vec3 kFarAway{40, 0, 0};

class DamageAreaTest : public SkillArena {
protected:
    HandlerSkillDamageArea* Area() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillDamageArea>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kDamageArea); }
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kDamageArea);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    // Runs until the field's volume has just come back on.
    void UntilVolumeComesOn() {
        rs::CapsuleCollider* volume = Area()->_capsuleCollider.get();
        while (volume->enabled()) {
            Frames(1, 0.01f);
        }
        while (!volume->enabled()) {
            Frames(1, 0.01f);
        }
    }
};

TEST_F(DamageAreaTest, EachLevelSetsItsAddendAndGrowsTheFieldAndItsEffects) {
    struct Row {
        int level;
        float factor;
        float scale;
    };
    // Level 4 repeats level 3's addend of 0.3 and only widens the field, from 1.6 to 2.05.
    const Row rows[] = {{1, 0, 1},        {2, 0.15f, 1.3f}, {3, 0.3f, 1.6f},
                        {4, 0.3f, 2.05f}, {5, 0.6f, 2.25f}, {6, 1, 2.75f}};
    EnterArena();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        heard().ClearLog();
        LevelTo(row.level);
        HandlerSkillDamageArea* area = Area();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(heard().CountOf(KeyAudio::SkillShield), 1);
        EXPECT_FLOAT_EQ(area->DmgSkillLv, row.factor);
        EXPECT_NEAR(area->FxScale, row.scale, 1e-5f);
        EXPECT_NEAR(area->transform()->localScale().x, row.scale, 1e-5f);
        EXPECT_NEAR(area->_listPar.at(0)->shapeScale.z, row.scale, 1e-5f)
            << "the first effect's emission shape";
        // The size is the stored base times the current scale, so growth does not compound: level
        // 3 gives 1.6 times the base, not 1.3 * 1.6.
        EXPECT_NEAR(area->_listPar.at(1)->startSize, area->ListScaleSize.at(1) * row.scale, 1e-5f);
    }
}

TEST_F(DamageAreaTest, ALevelEventAboveSixOnlySounds) {
    EnterArena();
    LevelTo(6);
    HandlerSkillDamageArea* area = Area();
    // The level is written directly and a separate upgrade event is sent, which lets the handler
    // see a 7. The factor 1 and scale 2.75 expected below are those of level 6.
    Record().SkillLevel = 7;
    heard().ClearLog();
    MyEventManager::OnClickUpgradeSkill(kDamageArea);
    EXPECT_EQ(heard().CountOf(KeyAudio::SkillShield), 1);
    EXPECT_FLOAT_EQ(area->DmgSkillLv, 1);
    EXPECT_NEAR(area->FxScale, 2.75f, 1e-5f);
}

TEST_F(DamageAreaTest, HitsDealTheLevelsFactorAndOneMoreWithTheCombination) {
    struct Case {
        int level;
        bool combination;
        float factor;
    };
    // The combination adds 1 to the level's own addend, so level 6 goes from 1 to 2. The first
    // case shows that an addend of 0 still deals the skill's plain damage.
    for (const Case& c : {Case{1, false, 0}, Case{6, true, 2}}) {
        SCOPED_TRACE(c.level);
        EnterArena();
        LevelTo(c.level);
        database->ListCombineSkills[HandlerSkillDamageArea::kCombinationPosition].IsSpawn = c.combination;
        PlaceEnemy(kInside);
        Seconds(2);
        ASSERT_GE(hits[0].size(), 2u);
        for (const Hit& hit : hits[0]) {
            EXPECT_TRUE(IsSkillHit(*run, hit.damage, Record().DamageBuffMul, c.factor)) << hit.damage;
        }
    }
}

TEST_F(DamageAreaTest, AnEnemyWalkingInWhileTheFieldIsOnIsHitAtOnceThenEveryPointSix) {
    EnterArena();
    LevelTo(1);
    // The enemy starts out of reach so that nothing is hit before the moment of entry is noted.
    Corvex::UnitAI* enemy = PlaceEnemy(kFarAway);
    Frames(2);
    UntilVolumeComesOn();
    // Five frames into the pulse the volume is still on, so the enemy enters a live field and its
    // hit can't be mistaken for the switch-on itself.
    Frames(5, 0.01f);
    const float entered = static_cast<float>(rs::Time::time());
    enemy->transform()->SetPosition(kInside);
    Frames(300, 0.01f);
    ASSERT_GE(hits[0].size(), 4u);
    EXPECT_LE(hits[0][0].time - entered, 0.03f) << "hit at once";
    // Starts at 2 because the entry hit falls wherever the enemy happened to walk in; the gap from
    // it to the next beat may be shorter than 0.6 s.
    for (size_t i = 2; i < hits[0].size(); ++i) {
        EXPECT_NEAR(hits[0][i].time - hits[0][i - 1].time, 0.6f, 0.03f);
    }
}

TEST_F(DamageAreaTest, TheFieldHurtsThroughTheEndOfWaveHoldAndStopsWhilePaused) {
    EnterArena();
    LevelTo(1);
    PlaceEnemy(kInside);
    SpawnControler::_instance->IsEndWave = true;
    MyEventManager::OnEndWave();
    // 1.3 s has room for two beats of 0.6 s, hence at least two hits during the hold.
    Seconds(1.3f);
    const size_t held = hits[0].size();
    EXPECT_GE(held, 2u);
    rs::Time::SetTimeScale(0);
    // Frames still run here, but with a time scale of 0 the field's beat must not move on.
    Frames(120);
    EXPECT_EQ(hits[0].size(), held);
}

}  // namespace
}  // namespace skills_test
