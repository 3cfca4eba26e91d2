#include <cmath>
#include <string>

#include "GunArena.h"

namespace skills_test {
namespace {

class GunScenarioTest : public GunArena {
protected:
    static constexpr int kEnemies = 8;
    static constexpr float kRing = 8;
    static constexpr float kNearest = 6;  // one enemy stands nearer, well off the tank's first heading
    static constexpr float kWithin = 10;

    void PlaceRing() {
        const glm::vec3 centre = tank->transform()->position();
        for (int i = 0; i < kEnemies; ++i) {
            const float angle = glm::radians(45.0f * static_cast<float>(i) + 20);
            const float distance = i == 2 ? kNearest : kRing;
            PlaceTarget(centre + distance * glm::vec3(std::sin(angle), 0, std::cos(angle)));
        }
    }
    bool AnyHit() const {
        for (const auto& enemyHits : hits) {
            if (!enemyHits.empty()) {
                return true;
            }
        }
        return false;
    }
    // The damage a shot of the gun carries: the level's, divided among a fan, with the tank's own
    // level factor.
    float ShotDamage() const {
        const float fan = weapon->spread >= 2 ? static_cast<float>(weapon->spread) : 1.0f;
        return ExpectedShotDamage() * tank->GetDamageMultiplier() / fan;
    }
};

// Aimed by the tank's auto-aim arm, every gun at every level hurts enemies standing around the
// tank within ten seconds, and its shots carry the level's damage.
TEST_F(GunScenarioTest, EveryGunAtEveryLevelHurtsTheEnemiesAroundTheTank) {
    for (const Gun& gun : kGuns) {
        for (int level = 1; level <= GameSkill::kMaxLevel; ++level) {
            SCOPED_TRACE(std::string(gun.handler) + " level " + std::to_string(level));
            EnterWith(gun.family);
            LevelTo(level);
            PlaceRing();
            NewShots();
            int sampled = 0;
            for (int frame = 0; frame < static_cast<int>(kWithin * 60) && !(AnyHit() && sampled > 0);
                 ++frame) {
                Frames(1);
                if (NewShots() == 0) {
                    continue;
                }
                for (const Corvex::ShootObject* shot : rs::FindObjectsOfType<Corvex::ShootObject>()) {
                    if (shot->attInstance && shot->attInstance->GetSrcPlayer() == tank && sampled < 3) {
                        EXPECT_NEAR(shot->attInstance->aStats.damageMin, ShotDamage(), 1e-3f * ShotDamage());
                        ++sampled;
                    }
                }
            }
            EXPECT_GT(sampled, 0) << "the gun fired";
            EXPECT_TRUE(AnyHit()) << "an enemy was hurt within " << kWithin << " s";
        }
    }
}

// An enemy standing against the tank, as Chasers brake 0.5 from it, is hurt by the starter Cannon
// aimed at it, as it is from further off: the shell meets what stands under the muzzle.
TEST_F(GunScenarioTest, TheCannonHurtsAChaserStandingAtAnyDistanceUpToTouching) {
    constexpr float kDistances[] = {0.5f, 0.8f, 1, 1.5f, 2, 3};
    for (const float distance : kDistances) {
        SCOPED_TRACE("distance " + std::to_string(distance));
        EnterWith(EWeaponType::Cannon);
        const float angle = glm::radians(30.0f);  // off the tank's first heading: the turret turns to it
        const glm::vec3 at =
            tank->transform()->position() + distance * glm::vec3(std::sin(angle), 0, std::cos(angle));
        Corvex::UnitAI* enemy = PlaceTarget(at, "Prefab_Corvex/Enemies/Chaser");
        Play(10);
        EXPECT_NEAR(glm::distance(enemy->transform()->position(), at), 0, 1e-3f) << "it stood still";
        float dealt = 0;
        for (const Hit& hit : hits[0]) {
            dealt += hit.damage;
        }
        EXPECT_GT(dealt, 0) << "damage dealt in 10 s";
    }
}

}  // namespace
}  // namespace skills_test
