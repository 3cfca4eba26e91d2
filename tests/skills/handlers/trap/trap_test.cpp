/*
 * Casts the saw trap in a test arena and checks the angles, timing, flight, damage and pooling of
 * the saws it sends out. A test usually sets the record's cooldown, enters the arena, raises the
 * skill through the choose event and then lets frames run or calls the handler's cast directly.
 * New saws are told from old ones by address, in a set the fixture keeps for the whole test, so
 * reading the new carriers also uses them up. Most tests set a cooldown of 1000 so that no timed
 * cast after the first mixes with the casts they make themselves.
 */
#include <cmath>
#include <set>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/MathUtil.h"
#include "skills/SkillHitArena.h"
#include "skills/handlers/ObjectSawBlade.h"
#include "skills/handlers/trap/HandlerSkillTrap.h"
#include "skills/handlers/trap/ObjectTrapLight.h"
#include "skills/handlers/trap/SawCollider.h"

namespace skills_test {
namespace {

constexpr int kTrap = 19;

// fmod keeps the sign of its input, so a negative yaw gets a full turn added: -90 becomes 270.
// Rounding to whole degrees absorbs the float error of reading Euler angles from a quaternion,
// which lets the tests compare yaws exactly.
float Turn(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return std::round(wrapped < 0 ? wrapped + 360 : wrapped);
}

class TrapTest : public SkillHitArena {
protected:
    // Null while the world holds no handler. The tests use the result unchecked, so LevelTo has to
    // run first.
    HandlerSkillTrap* Trap() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillTrap>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kTrap); }
    // Raises the skill one choice at a time and leaves it alone if it is already at the level or
    // above, so tables of levels must climb. The assertion ends the loop when a choice fails to
    // raise the level; without it the loop would spin forever. It returns from this helper, not
    // from the calling test.
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kTrap);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    std::vector<ObjectSawBlade*> Carriers() { return engine.world().FindObjectsOfType<ObjectSawBlade>(); }
    // The carriers handed out since the last call, noted by yaw (0 to 359).
    std::vector<ObjectSawBlade*> NewCarriers() {
        std::vector<ObjectSawBlade*> fresh;
        for (ObjectSawBlade* carrier : Carriers()) {
            // insert reports true just the first time an address is added, so a carrier that the
            // pool hands out again does not count as new.
            if (seen.insert(carrier).second) {
                fresh.push_back(carrier);
            }
        }
        return fresh;
    }
    // A multiset makes the comparison independent of spawn order and still notices two saws
    // sharing a yaw.
    static std::multiset<float> YawsOf(const std::vector<ObjectSawBlade*>& carriers) {
        std::multiset<float> yaws;
        for (const ObjectSawBlade* carrier : carriers) {
            yaws.insert(Turn(rs::Math::ToEuler(carrier->transform()->rotation()).y));
        }
        return yaws;
    }
    std::set<ObjectSawBlade*> seen;
};

TEST_F(TrapTest, ASingleSawTurnsThirtyDegreesEachCastAndWrapsAtAFullTurn) {
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(1);
    // Cleared before the first frame, so the sound of the automatic cast in that frame is one of
    // the 13 expected.
    heard().ClearLog();
    Frames(1);
    std::vector<float> yaws;
    for (int cast = 0; cast < 13; ++cast) {
        // Cast 0 is the automatic one from the frame above; the other twelve are made by hand.
        // Cast 11 points to 330 and cast 12 to 360 % 360 = 0, which is the wrap being tested.
        if (cast > 0) {
            Trap()->swawnFc();
        }
        const auto fresh = NewCarriers();
        ASSERT_EQ(fresh.size(), 1u) << cast;
        yaws.push_back(*YawsOf(fresh).begin());
    }
    for (int cast = 0; cast < 13; ++cast) {
        EXPECT_FLOAT_EQ(yaws[static_cast<size_t>(cast)], static_cast<float>((cast * 30) % 360)) << cast;
    }
    EXPECT_EQ(heard().CountOf(KeyAudio::SkillFlyBulelt), 13);
}

TEST_F(TrapTest, TheStarsSawsSpreadEvenlyFromTheTurnLessAFullTurnAboveIt) {
    struct Case {
        int level;
        float rotNumber;
        std::multiset<float> yaws;
    };
    // The saws stand 360 / count apart, counted on from RotNumber. With 2 saws and 90: 90 + 180 =
    // 270, then 90 + 360 = 450, which is 90 again. With 6 saws and 30 the step is 60, giving 90,
    // 150, 210, 270, 330 and 30.
    const Case cases[] = {
        {2, 90, {270, 90}},
        {2, 0, {180, 0}},
        {3, 0, {120, 240, 0}},
        {6, 30, {90, 150, 210, 270, 330, 30}},
    };
    Record().ShootCooldown = 1000;
    EnterArena();
    Frames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelTo(c.level);
        // Marks every carrier already out as seen, so the next call returns just the saws of the
        // cast below.
        NewCarriers();
        Trap()->RotNumber = c.rotNumber;
        Trap()->swawnFc();
        EXPECT_EQ(YawsOf(NewCarriers()), c.yaws);
    }
}

TEST_F(TrapTest, TheCastsFollowTheRecomputedCooldownAndFlyFromWhereTheTankStood) {
    Record().ShootCooldown = 2;
    EnterArena();
    LevelTo(1);
    Frames(1);
    const glm::vec3 origin = tank->transform()->position();
    auto first = NewCarriers();
    ASSERT_EQ(first.size(), 1u) << "a cast on the first frame";
    run->Skill_Buff_Cooldown = 0.5f;              // from the next wait on
    SpawnControler::_instance->IsEndWave = true;  // the hold between waves does not stop the casts
    Seconds(1.9f);
    EXPECT_TRUE(NewCarriers().empty());
    Seconds(0.2f);
    EXPECT_EQ(NewCarriers().size(), 1u) << "the first wait kept the cooldown read at the first cast";
    Seconds(0.7f);
    EXPECT_TRUE(NewCarriers().empty());
    Seconds(0.4f);
    EXPECT_EQ(NewCarriers().size(), 1u);
    EXPECT_EQ(first.front()->transform()->position(), origin) << "the carriers are not attached to the tank";
}

TEST_F(TrapTest, ASawFliesFortyUnitsAlongItsCarriersXInThreeSecondsAndComesHome) {
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(1);
    Frames(1, 0.01f);
    ObjectSawBlade* carrier = NewCarriers().at(0);
    const glm::vec3 from = carrier->transform()->position();
    const glm::vec3 along = carrier->transform()->TransformDirection(glm::vec3(1, 0, 0));
    // With the first frame this makes 150 steps of 0.01, or 1.5 seconds: half the flight, hence 20
    // of the 40 units. The tolerance of 0.15 covers one frame of travel, 40 / 3 * 0.01 = 0.13.
    Frames(149, 0.01f);
    EXPECT_NEAR(glm::length(carrier->sawObj->transform()->position() - (from + along * 20.0f)), 0, 0.15f);
    // Brings the total to 3.1 seconds, just past the end of the flight.
    Frames(160, 0.01f);
    EXPECT_FALSE(carrier->gameObject()->activeSelf()) << "the carrier went back to the pool";
    EXPECT_EQ(carrier->sawObj->transform()->localPosition(), glm::vec3(0));
    const Pool* pool = nullptr;
    for (const Pool& candidate : ObjectPoolManager::instance->poolList) {
        if (candidate.prefab.get() == Trap()->SawTrapPrefab.get()) {
            pool = &candidate;
        }
    }
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->Holds(carrier->gameObject()));
    EXPECT_TRUE(pool->activeList.empty());
}

TEST_F(TrapTest, AnEnemyInASawsPathIsCutOnceAsItPasses) {
    Record().ShootCooldown = 1000;
    EnterArena();
    LevelTo(1);
    Frames(1);
    ObjectSawBlade* carrier = NewCarriers().at(0);
    const glm::vec3 along = carrier->transform()->TransformDirection(glm::vec3(1, 0, 0));
    // One enemy stands ahead on the flight line and one the same distance behind. The 3.5 seconds
    // outlast the flight, so a second hit or a hit behind the carrier would show.
    PlaceTarget(carrier->transform()->position() + along * 15.0f);
    PlaceTarget(carrier->transform()->position() - along * 15.0f);
    Seconds(3.5f);
    ASSERT_EQ(hits[0].size(), 1u);
    EXPECT_TRUE(PlainOrCritical(hits[0][0].damage, Record().DamageBuffMul)) << hits[0][0].damage;
    EXPECT_TRUE(hits[1].empty());
}

TEST_F(TrapTest, ASawWithoutAHandlerBreaksBoxesButSparesEnemies) {
    EnterArena();
    Corvex::UnitAI* enemy = PlaceTarget(glm::vec3(30, 0, 30));
    // Spawned straight from the pool, with no handler casting it, so the saw's parrent stays
    // unset.
    rs::GameObject* carrier = ObjectPoolManager::Spawn(
        rs::Assets::LoadTemplate("Prefab_Corvex/Skills/SawBlade"), glm::vec3(0), glm::quat(1, 0, 0, 0));
    auto* saw = carrier->GetComponent<ObjectSawBlade>()->sawObj->GetComponent<SawCollider>();
    ASSERT_FALSE(saw->parrent);
    rs::GameObject* box = rs::GameObject::Create("Box");
    auto* boxCollider = box->AddComponent<rs::SphereCollider>();
    auto* boxUnit = box->AddComponent<Corvex::Unit>();
    boxUnit->hitPoint = boxUnit->hitPointFull = 100;
    auto* drop = box->AddComponent<TestBoxDrop>();
    heard().ClearLog();
    // Calling the trigger by hand leaves physics out, so the positions of box and enemy do not
    // matter.
    saw->OnTriggerEnter(*boxCollider);
    saw->OnTriggerEnter(*ColliderOf(enemy));
    EXPECT_FLOAT_EQ(boxUnit->hitPoint, 90);
    EXPECT_EQ(drop->drops, 1);
    EXPECT_EQ(heard().CountOf(KeyAudio::WoodBoxHit), 1);
    EXPECT_FLOAT_EQ(enemy->hitPoint, kTargetHitPoints);
}

TEST_F(TrapTest, LevelsSetTheSawCountAndTheFactorAndFourAndFiveOnlyTheFactor) {
    struct Row {
        int level;
        size_t saws;
        float factor;
    };
    // The factor is added to the record's DamageBuffMul: a hit at level 6 is checked against
    // DamageBuffMul + 3. The saw count stays at 3 from level 3 to level 5.
    const Row rows[] = {{1, 1, 0}, {2, 2, 0.5f}, {3, 3, 1}, {4, 3, 1.5f}, {5, 3, 2}, {6, 6, 3}};
    Record().ShootCooldown = 1000;
    EnterArena();
    Corvex::UnitAI* enemy = PlaceTarget(glm::vec3(30, 0, 30));
    rs::Collider* enemyCollider = ColliderOf(enemy);
    Frames(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        LevelTo(row.level);
        NewCarriers();
        Trap()->swawnFc();
        const auto fresh = NewCarriers();
        ASSERT_EQ(fresh.size(), row.saws);
        EXPECT_FLOAT_EQ(Trap()->DmgSkillLv, row.factor);
        // The enemy carries its damage from row to row, so each hit is measured from the points it
        // had just before.
        const float before = enemy->hitPoint;
        fresh.front()->sawObj->GetComponent<SawCollider>()->OnTriggerEnter(*enemyCollider);
        EXPECT_TRUE(PlainOrCritical(before - enemy->hitPoint, Record().DamageBuffMul + row.factor));
    }
}

TEST_F(TrapTest, AnAuthoredTrapLightGlowsHurtsForItsHandlerAndFadesBeforeItsHolderGoes) {
    Record().ShootCooldown = 1000;
    EnterArena();
    // Level 4 sets the handler's factor to 1.5, the amount added in the damage check further down.
    LevelTo(4);
    Frames(1);
    rs::GameObject* holderTemplate = rs::GameObject::Create("TrapLightHolder");
    holderTemplate->SetActive(false);
    rs::DontDestroyOnLoad(holderTemplate);
    templates.push_back(holderTemplate);
    rs::GameObject* lightTemplate = rs::GameObject::Create("TrapLight");
    lightTemplate->transform()->SetParent(holderTemplate->transform());
    lightTemplate->AddComponent<rs::SphereCollider>()->isTrigger = true;
    auto* glowTemplate = lightTemplate->AddComponent<rs::ParticleSystem>();
    // With playOnAwake off, the emission seen after the spawn must have been started by the light
    // itself. Looping keeps the glow from running out on its own before the stop is tested.
    glowTemplate->playOnAwake = false;
    glowTemplate->looping = true;
    auto* trapLightTemplate = lightTemplate->AddComponent<ObjectTrapLight>();
    trapLightTemplate->ListPar.emplace_back(glowTemplate);
    trapLightTemplate->parrent = Trap()->gameObject();

    rs::GameObject* holder = ObjectPoolManager::Spawn(holderTemplate, glm::vec3(0), glm::quat(1, 0, 0, 0));
    auto* trapLight = holder->GetComponentInChildren<ObjectTrapLight>();
    rs::ParticleSystem* glow = trapLight->ListPar.at(0).get();
    // The spawned light must refer to the particle system of its own copy, not to the template's.
    ASSERT_NE(glow, glowTemplate);
    EXPECT_TRUE(glow->isEmitting());
    Corvex::UnitAI* enemy = PlaceTarget(glm::vec3(30, 0, 30));
    trapLight->OnTriggerEnter(*ColliderOf(enemy));
    EXPECT_TRUE(PlainOrCritical(kTargetHitPoints - enemy->hitPoint, Record().DamageBuffMul + 1.5f));

    // A stop of 2 seconds ends the emission after about 1, between the checks at 0.9 and 1.1, and
    // the holder is gone by 2.1. The last second lets particles already out fade while the holder
    // is still active.
    trapLight->StopParTicle(2);
    Seconds(0.9f);
    EXPECT_TRUE(glow->isEmitting());
    Seconds(0.2f);
    EXPECT_FALSE(glow->isEmitting());
    EXPECT_TRUE(holder->activeSelf());
    Seconds(1.0f);
    EXPECT_FALSE(holder->activeSelf()) << "the holder went back to the pool";
}

}  // namespace
}  // namespace skills_test
