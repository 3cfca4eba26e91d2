/*
 * Checks a car that rides with the tank and hurts what it touches, and the rings of saws it throws
 * once its combination is made. Contact is tested in two ways: with an enemy standing in the car
 * while frames run, and by calling OnTriggerEnter directly with the enemy's collider, which gives
 * one hit at a known moment. Rings come either from the running timer, with MakeCombination
 * switching them on, or from calling swawnFc by hand. In both cases RingSaws collects the saws
 * that are out.
 */
#include <cmath>
#include <set>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "skills/SkillHitArena.h"
#include "skills/handlers/ObjectSawBlade.h"
#include "skills/handlers/emoji_car/EmojiObject.h"
#include "skills/handlers/emoji_car/HandlerSkillEmoji.h"
#include "skills/handlers/emoji_car/SawColliderCombine.h"

namespace skills_test {
namespace {

constexpr int kEmojiCar = 17;

class EmojiCarTest : public SkillHitArena {
protected:
    HandlerSkillEmoji* Car() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillEmoji>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kEmojiCar); }
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kEmojiCar);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    void MakeCombination(bool made) {
        database->ListCombineSkills[HandlerSkillEmoji::kCombinationPosition].IsSpawn = made;
    }
    // ObjectSawBlade alone does not identify a ring saw, so the carrier's sawObj must also hold a
    // SawColliderCombine. The pointer is tested first because a carrier may have no sawObj.
    std::vector<ObjectSawBlade*> RingSaws() {
        std::vector<ObjectSawBlade*> saws;
        for (ObjectSawBlade* carrier : engine.world().FindObjectsOfType<ObjectSawBlade>()) {
            if (carrier->sawObj && carrier->sawObj->GetComponent<SawColliderCombine>() != nullptr) {
                saws.push_back(carrier);
            }
        }
        return saws;
    }
};

TEST_F(EmojiCarTest, TheCarShowsAtTheTanksGroundPositionAtLevelOneAndRidesWithIt) {
    EnterArena();
    heard().ClearLog();
    LevelTo(1);
    HandlerSkillEmoji* car = Car();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->transform()->parent(), manager->SkillHolderPosFollow.get());
    ASSERT_TRUE(car->EmojiObj->activeSelf());
    const glm::vec3 tankAt = tank->transform()->position();
    const glm::vec3 carAt = car->EmojiObj->transform()->position();
    // Height is left out: the car takes the tank's place on the ground plane, and its y is its own
    // affair.
    EXPECT_FLOAT_EQ(carAt.x, tankAt.x);
    EXPECT_FLOAT_EQ(carAt.z, tankAt.z);
    EXPECT_EQ(heard().CountOf(KeyAudio::Skillcar), 1);
    tank->transform()->SetPosition(tankAt + glm::vec3(5, 0, 0));
    // The holder follows the tank as frames run, so the move shows on the car only after stepping.
    Frames(3);
    EXPECT_NEAR(car->EmojiObj->transform()->position().x, tankAt.x + 5, 1e-3f);
}

TEST_F(EmojiCarTest, LevelsGrowTheBodyAndTheFactorAndThreeAndFiveOnlyTheFactor) {
    struct Row {
        int level;
        float scale;  // 0: the template's
        float factor;
    };
    const Row rows[] = {{1, 0, 0}, {2, 1.2f, 0.5f}, {3, 1.2f, 1}, {4, 1.4f, 1.5f}, {5, 1.4f, 2}, {6, 2, 3}};
    EnterArena();
    // Parked far from the car, so the direct trigger calls below are what take its hit points.
    Corvex::UnitAI* enemy = PlaceTarget(glm::vec3(40, 0, 40));
    LevelTo(1);
    // Read at level 1, before level 2 replaces the scale, as the expected value for the row marked
    // 0.
    const glm::vec3 authored = Car()->CarBody()->localScale();
    auto* volume = Car()->CarBody()->gameObject()->GetComponent<EmojiObject>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        LevelTo(row.level);
        EXPECT_EQ(Car()->CarBody()->localScale(), row.scale > 0 ? glm::vec3(row.scale) : authored);
        EXPECT_FLOAT_EQ(Car()->DmgSkillLv, row.factor);
        const float before = enemy->hitPoint;
        // Calling the trigger directly gives one hit per row without moving anything. The
        // multiplier is the record's own plus the level's factor, so level 4 adds 1.5 to
        // DamageBuffMul.
        volume->OnTriggerEnter(*ColliderOf(enemy));
        EXPECT_TRUE(PlainOrCritical(before - enemy->hitPoint, Record().DamageBuffMul + row.factor));
    }
}

TEST_F(EmojiCarTest, AnEnemyStayingInTheCarIsHitAgainOnlyAfterItComesBack) {
    EnterArena();
    LevelTo(1);
    // The car is moved clear of the tank's own body, which would shove the enemy about.
    Car()->EmojiObj->transform()->SetPosition(tank->transform()->position() + glm::vec3(0, 0, 8));
    Frames(1);
    const glm::vec3 carAt = Car()->CarBody()->position();
    Corvex::UnitAI* enemy = PlaceTarget(carAt);
    // Three seconds of unbroken contact must still count as one entry, so a hit repeated on a
    // timer would show up here.
    Seconds(3);
    ASSERT_EQ(hits[0].size(), 1u);
    EXPECT_TRUE(PlainOrCritical(hits[0][0].damage, Record().DamageBuffMul));
    enemy->transform()->SetPosition(carAt + glm::vec3(0, 0, 25));
    // The enemy needs frames outside the volume for the contact to end; moved out and back within
    // one frame, it might not count as having left.
    Seconds(0.5f);
    enemy->transform()->SetPosition(carAt);
    Seconds(0.5f);
    EXPECT_EQ(hits[0].size(), 2u);
}

TEST_F(EmojiCarTest, ACombinationMadeAtSixSecondsBringsTheFirstRingAtNine) {
    EnterArena();
    LevelTo(1);
    const double enabled = rs::Time::time();
    // The timeline from taking the skill: combination at 6 s, no saws at 8.9, six at 9.1, none at
    // 12.1 once the 3 s flight is over, and six again at 13.1 from the ring at 13 s.
    Seconds(6);
    MakeCombination(true);
    Seconds(2.9f);
    EXPECT_TRUE(RingSaws().empty());
    Seconds(0.2f);
    EXPECT_EQ(RingSaws().size(), 6u);
    EXPECT_NEAR(rs::Time::time() - enabled, 9.1, 0.06);
    Seconds(3.0f);
    EXPECT_TRUE(RingSaws().empty()) << "each saw flies for 3 s";
    Seconds(1.0f);
    EXPECT_EQ(RingSaws().size(), 6u) << "then a ring every 4 s";
    MakeCombination(false);
}

TEST_F(EmojiCarTest, ARingIsSixSawsSixtyDegreesApartFromTheCarReportingToItsHandler) {
    EnterArena();
    Corvex::UnitAI* enemy = PlaceTarget(glm::vec3(40, 0, 40));
    LevelTo(3);
    Frames(1);
    for (int ring = 0; ring < 2; ++ring) {
        SCOPED_TRACE(ring);
        Car()->swawnFc();
        // A multiset keeps duplicates, so two saws on the same heading would fail the comparison
        // instead of merging into one entry.
        std::multiset<float> yaws;
        for (ObjectSawBlade* carrier : RingSaws()) {
            const float yaw = std::round(rs::Math::ToEuler(carrier->transform()->rotation()).y);
            // Rounding removes the noise of the conversion from a rotation, and the remainder
            // folds a yaw that rounds to 360 back to 0.
            yaws.insert(std::fmod(yaw, 360.0f));
            EXPECT_NEAR(glm::length(carrier->transform()->position() - Car()->CarBody()->position()), 0,
                        1e-3f);
            EXPECT_EQ(carrier->sawObj->GetComponent<SawColliderCombine>()->parrent.get(),
                      Car()->gameObject());
        }
        EXPECT_EQ(yaws, (std::multiset<float>{0, 60, 120, 180, 240, 300}));
        // Outlasts the 3 s flight, so the next pass finds the saws of its own ring and no
        // leftovers.
        Seconds(3.2f);
    }
    // Two rings give 2 * 360. As whole turns they leave the headings unchanged, which is why both
    // passes expect the same yaws.
    EXPECT_FLOAT_EQ(Car()->RotNumber, 720) << "the turn grows by a full turn per ring";
    Car()->swawnFc();
    const float before = enemy->hitPoint;
    RingSaws().front()->sawObj->GetComponent<SawColliderCombine>()->OnTriggerEnter(*ColliderOf(enemy));
    // The added 1 is the level 3 factor, which the saw obtains through the handler it reports to.
    EXPECT_TRUE(PlainOrCritical(before - enemy->hitPoint, Record().DamageBuffMul + 1));
}

}  // namespace
}  // namespace skills_test
