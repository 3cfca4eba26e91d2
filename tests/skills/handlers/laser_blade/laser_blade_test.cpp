/*
 * Follows the blade through its cycle of lit and dark phases, measuring times from the first frame
 * after the skill is taken. The blade is placed 0.3 s after that frame, stays lit for the effect
 * time, then dark for the cooldown, and repeats. Level changes and the combination take hold when
 * a lit phase begins, so tests change them mid-phase and look at the next one. Damage rules are
 * checked apart from timing, by calling the trigger methods by hand.
 */
#include <cmath>
#include <vector>

#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/handlers/laser_blade/HandlerSkillLaserBlade.h"
#include "skills/handlers/laser_blade/LaserBladeColider.h"
#include "skills/handlers/laser_blade/LaserbladeObject.h"
#include "skills/handlers/laser_blade/SonicWaveObject.h"

namespace skills_test {
namespace {

constexpr int kLaserBlade = 12;
constexpr float kStep = 0.01f;
constexpr const char* kBladeTemplate = "Prefab_Corvex/Skills/LaserBladeObject";

class LaserBladeTest : public SkillArena {
protected:
    HandlerSkillLaserBlade* Handler() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillLaserBlade>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(kLaserBlade); }
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(kLaserBlade);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
    LaserbladeObject* Blade() {
        // Null until the blade has been placed. Handler() must already exist, so the skill has to
        // be taken first.
        return Handler()->Clone ? Handler()->Clone->GetComponent<LaserbladeObject>() : nullptr;
    }
    // Takes the skill, runs its first frame and returns that frame's game time.
    float Take(int level) {
        // The level is raised before the frame runs, so the returned time is the zero point for
        // the phase times in the tests.
        LevelTo(level);
        Frames(1, kStep);
        return static_cast<float>(rs::Time::time());
    }
    void Until(float time) {
        // The half step keeps float drift in the clock from adding a frame: for a target of 0.29
        // the loop stops at 0.29, since that is not below 0.285.
        while (rs::Time::time() < time - kStep / 2) {
            Frames(1, kStep);
        }
    }
    int ShownPieces() {
        int shown = 0;
        for (const rs::Ref<rs::GameObject>& piece : Blade()->ListColider) {
            shown += piece->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    }
    // Both phase lengths are computed anew from the record on each call, so they reflect its level
    // at that moment.
    float Lit() { return run->GetSkillEffectTIme(Record()); }
    float Dark() { return run->GetSkillCooldown(Record()); }
};

TEST_F(LaserBladeTest, TheBladeHangsUnderTheTurningHolderLitAtOnceAndFirstSoundsAtTheSecondLitPhase) {
    EnterArena();
    heard().ClearLog();
    const float first = Take(1);
    // The two looks, at 0.29 s and 0.31 s, bracket the moment of placing to within a frame on
    // either side.
    Until(first + 0.29f);
    EXPECT_FALSE(Handler()->Clone) << "placed 0.3 s after the first frame";
    Until(first + 0.31f);
    ASSERT_NE(Blade(), nullptr);
    EXPECT_EQ(Handler()->Clone->transform()->parent(), manager->SkillHolderRotPosFollow.get());
    EXPECT_TRUE(Blade()->IsActive);
    EXPECT_TRUE(Blade()->ColliderGroup->activeSelf());
    EXPECT_TRUE(Blade()->ParticleGroup->activeSelf());

    float sounded = -1;
    // The limit, half a second past the expected cue, ends the loop if no sound comes; sounded
    // then stays -1 and the check below fails. A cue in the first lit phase would end it too early
    // and fail as well.
    while (sounded < 0 && rs::Time::time() < first + 0.3f + Lit() + Dark() + 0.5f) {
        Frames(1, kStep);
        if (heard().CountOf(KeyAudio::SkillMoveBlade) > 0) {
            sounded = static_cast<float>(rs::Time::time());
        }
    }
    EXPECT_NEAR(sounded - first, 0.3f + Lit() + Dark(), 0.025f);
    EXPECT_TRUE(Blade()->ColliderGroup->activeSelf());
}

TEST_F(LaserBladeTest, AtLevelSixTheColliderGroupBeamAndItsShapeAreTwiceTheirAuthoredSize) {
    // The template supplies the authored sizes, so the test compares ratios and does not depend on
    // the numbers in the asset.
    const rs::GameObject* authored = rs::Assets::LoadTemplate(kBladeTemplate);
    ASSERT_NE(authored, nullptr);
    const auto* authoredBeam =
        authored->transform()->GetChild(0)->gameObject()->GetComponent<rs::ParticleSystem>();
    ASSERT_NE(authoredBeam, nullptr);
    EnterArena();
    const float first = Take(6);
    Until(first + 0.31f);
    ASSERT_NE(Blade(), nullptr);
    const glm::vec3 scale = Blade()->ColliderGroup->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 1);
    EXPECT_FLOAT_EQ(scale.y, 1);
    // Only the length of the collider group grows; x and y keep 1 so the blade gets longer but not
    // wider.
    EXPECT_FLOAT_EQ(scale.z, 2);
    const auto* beam = Blade()->ParticleGroup->GetComponent<rs::ParticleSystem>();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_FLOAT_EQ(beam->startSizeXYZ[axis], 2 * authoredBeam->startSizeXYZ[axis]) << axis;
    }
    EXPECT_FLOAT_EQ(beam->shapeScale.z, 2 * authoredBeam->shapeScale.z);
    EXPECT_FLOAT_EQ(beam->shapeScale.x, authoredBeam->shapeScale.x);
    // With an authored length L the shape is now 2L long, and its position L is half of that.
    EXPECT_FLOAT_EQ(beam->shapePosition.z, authoredBeam->shapeScale.z)
        << "the beam grows forward from its root";
}

TEST_F(LaserBladeTest, ALongerBladeShowsFromTheNextLitPhase) {
    EnterArena();
    const float first = Take(2);
    Until(first + 0.5f);
    // The first lit phase is still running, so the scale must stay at 1 now and become 1.2 when
    // the blade next lights.
    LevelTo(3);
    EXPECT_FLOAT_EQ(Blade()->ColliderGroup->transform()->localScale().z, 1);
    Until(first + 0.3f + Lit() + Dark() + 0.05f);
    EXPECT_FLOAT_EQ(Blade()->ColliderGroup->transform()->localScale().z, 1.2f);
}

TEST_F(LaserBladeTest, OnePieceAtATimeFlickersWhileLitAndNoneWhileDark) {
    EnterArena();
    const float first = Take(1);
    Until(first + 0.31f);
    ASSERT_NE(Blade(), nullptr);
    // Rotating the forward axis by the tank's rotation puts the enemy 2.5 units ahead whichever
    // way the tank faces.
    PlaceEnemy(tank->transform()->position() + 2.5f * (tank->transform()->rotation() * glm::vec3(0, 0, 1)));
    int framesWithAPiece = 0;
    // Stops a step short of the switch, so the frame in which the blade turns dark is not counted.
    while (rs::Time::time() < first + 0.3f + Lit() - kStep) {
        Frames(1, kStep);
        EXPECT_LE(ShownPieces(), 1);
        // At most one piece shows at a time, so the sum is the number of frames with a piece.
        framesWithAPiece += ShownPieces();
    }
    EXPECT_GT(framesWithAPiece, 0);
    EXPECT_FALSE(hits.front().empty()) << "the enemy on the beam was cut while lit";
    Until(first + 0.3f + Lit() + 0.05f);
    ASSERT_FALSE(Blade()->IsActive);
    const size_t hitsWhenDark = hits.front().size();
    while (rs::Time::time() < first + 0.3f + Lit() + Dark() - kStep) {
        Frames(1, kStep);
        ASSERT_EQ(ShownPieces(), 0);
        // ShownPieces() is also zero when only a parent is inactive. The piece's own flag must be
        // off too, or it would reappear as soon as the parent was switched on.
        for (const rs::Ref<rs::GameObject>& piece : Blade()->ListColider) {
            ASSERT_FALSE(piece->activeSelf());
        }
    }
    EXPECT_EQ(hits.front().size(), hitsWhenDark) << "nothing is cut while dark";
}

TEST_F(LaserBladeTest, ACombinationMadeWhileDarkBurstsFromTheNextLitPhaseForPointEightEveryFourSeconds) {
    EnterArena();
    const float first = Take(1);
    // A tenth of a second into the dark phase, so the combination has to wait for the next lit
    // phase before its first burst.
    Until(first + 0.3f + Lit() + 0.1f);
    ASSERT_FALSE(Blade()->IsActive);
    database->ListCombineSkills[HandlerSkillLaserBlade::kCombinationPosition].IsSpawn = true;
    const float nextLit = first + 0.3f + Lit() + Dark();
    std::vector<float> shownAt;
    std::vector<float> hiddenAt;
    bool shown = false;
    // Nine seconds hold the bursts at 0, 4 and 8 s, and the last one ends at 8.8 s, so three
    // starts and three ends are logged.
    while (rs::Time::time() < nextLit + 9) {
        Frames(1, kStep);
        // Logs only changes of state, one frame at most after they happen; the tolerance of 0.025
        // s is two and a half frames.
        if (Handler()->SonicWaveObject->activeSelf() != shown) {
            shown = !shown;
            (shown ? shownAt : hiddenAt).push_back(static_cast<float>(rs::Time::time()));
        }
    }
    ASSERT_EQ(shownAt.size(), 3u);
    ASSERT_EQ(hiddenAt.size(), 3u);
    for (size_t i = 0; i < shownAt.size(); ++i) {
        EXPECT_NEAR(shownAt[i], nextLit + 4.0f * static_cast<float>(i), 0.025f) << i;
        EXPECT_NEAR(hiddenAt[i] - shownAt[i], 0.8f, 0.025f) << i;
    }
}

TEST_F(LaserBladeTest, APieceBreaksABoxWithoutSkillDamageTheWaveCutsAnEnemyAndTheTankIsLeftAlone) {
    EnterArena();
    const float first = Take(2);
    Until(first + 0.31f);
    ASSERT_NE(Blade(), nullptr);
    rs::GameObject* box = rs::GameObject::Create("Box");
    auto* boxCollider = box->AddComponent<rs::SphereCollider>();
    auto* unit = box->AddComponent<Corvex::Unit>();
    unit->hitPoint = unit->hitPointFull = 100;
    auto* drop = box->AddComponent<TestBoxDrop>();
    auto* piece = Blade()->ListColider.front()->GetComponent<LaserBladeColider>();
    ASSERT_NE(piece, nullptr);
    heard().ClearLog();
    piece->OnTriggerEnter(*boxCollider);
    // A box loses a fixed 10 of its 100 hit points, whatever the skill's own damage is.
    EXPECT_FLOAT_EQ(unit->hitPoint, 90);
    EXPECT_EQ(drop->drops, 1);
    EXPECT_EQ(heard().CountOf(KeyAudio::WoodBoxHit), 1);

    // The tank may come without a collider, and the call below needs one that belongs to it.
    rs::Collider* tankCollider = tank->GetComponentInChildren<rs::Collider>();
    if (tankCollider == nullptr) {
        tankCollider = tank->gameObject()->AddComponent<rs::SphereCollider>();
    }
    const float tankHitPoints = tank->hitPoint;
    piece->OnTriggerEnter(*tankCollider);
    EXPECT_FLOAT_EQ(tank->hitPoint, tankHitPoints);
    EXPECT_EQ(heard().CountOf(KeyAudio::WoodBoxHit), 1);

    // Far from the tank, so the blade does not reach the enemy and the loss comes from the wave
    // alone.
    Corvex::UnitAI* enemy = PlaceEnemy({40, 0, 40});
    auto* wave = Handler()->SonicWaveObject->GetComponent<SonicWaveObject>();
    wave->OnTriggerEnter(*enemy->GetCollider());
    EXPECT_FLOAT_EQ(enemy->hitPoint, kEnemyHitPoints)
        << "a wave the combination has not started hurts nothing";
    // Setting parrent by hand does what the start of the combination would, and from then on the
    // wave hurts.
    wave->parrent = Handler()->gameObject();
    wave->OnTriggerEnter(*enemy->GetCollider());
    const float lost = kEnemyHitPoints - enemy->hitPoint;
    const float plain = run->GetDamage() * (Record().DamageBuffMul + 0.5f);
    // A critical hit doubles the damage and comes at random, so either amount passes. At level 2
    // the factor is DamageBuffMul + 0.5.
    EXPECT_TRUE(std::fabs(lost - plain) < 0.07f || std::fabs(lost - 2 * plain) < 0.07f) << lost;
}

TEST_F(LaserBladeTest, AZeroCooldownAndEffectTimeTurnTheBladeEveryFrame) {
    // Set before the arena is entered, so both phases have zero length from the start.
    Record().ShootCooldown = 0;
    Record().EffectTime = 0;
    EnterArena();
    const float first = Take(1);
    Until(first + 0.31f);
    ASSERT_NE(Blade(), nullptr);
    int changes = 0;
    bool lit = Blade()->IsActive;
    for (int i = 0; i < 10; ++i) {
        Frames(1, kStep);
        if (Blade()->IsActive != lit) {
            lit = !lit;
            ++changes;
        }
    }
    // One change in each of ten frames: a blade that turned twice in a frame would look unchanged
    // here, and one that looped until time ran out would never return.
    EXPECT_EQ(changes, 10);
}

}  // namespace
}  // namespace skills_test
