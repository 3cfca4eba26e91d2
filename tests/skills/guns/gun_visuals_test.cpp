#include <cmath>
#include <optional>
#include <string>

#include "GunArena.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Ability_DB.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/render/LineRenderer.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/request/InGameControler.h"
#include "skills/buffs/GuardianShield.h"
#include "skills/guns/BulletStorm.h"
#include "skills/guns/FadeOutBeam.h"
#include "skills/guns/GunShotMuzzle.h"
#include "skills/guns/NewAutoArm.h"
#include "skills/guns/PeriodicFire.h"

namespace skills_test {
namespace {

// The shipped run scene's guns, equipment and abilities with the visuals and turrets they carry.
class GunVisualsTest : public GunArena {
protected:
    static float YawToward(const rs::Transform* from, const glm::vec3& to) {
        const glm::vec3 d = to - from->position();
        return glm::degrees(std::atan2(d.x, d.z));
    }
    static float AngleBetween(float a, float b) {
        const float d = std::fmod(std::abs(a - b), 360.0f);
        return d > 180 ? 360 - d : d;
    }
    // The first active component of the type, played for up to a span of game time.
    template <class T>
    T* Await(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            if (T* found = rs::FindObjectOfType<T>()) {
                return found;
            }
        }
        return nullptr;
    }
};

// The starter Cannon's shot lights a blinking flash at the muzzle, which goes back to the pool by
// itself: it is hidden and held under the pool, not left in play nor destroyed.
TEST_F(GunVisualsTest, TheStarterCannonsShotFlashesAtTheMuzzleAndTheFlashGoesBackToThePool) {
    EnterWith(EWeaponType::Cannon);
    PlaceTarget(tank->transform()->position() + glm::vec3(0, 0, 8));
    GunShotMuzzle* muzzle = Await<GunShotMuzzle>(3);
    ASSERT_NE(muzzle, nullptr) << "a shot of the Cannon shows a muzzle flash";
    const rs::Ref<rs::GameObject> flash = muzzle->gameObject();
    rs::LineRenderer* line = flash->GetComponent<rs::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled()) << "the flash starts lit";
    int toggles = 0;
    bool lit = line->enabled();
    for (int frame = 0; frame < 60 && flash->activeSelf(); ++frame) {
        Frames(1, 0.005f);
        toggles += line->enabled() != lit ? 1 : 0;
        lit = line->enabled();
    }
    EXPECT_GE(toggles, 2) << "the flash blinks";
    Play(0.3f);
    ASSERT_TRUE(flash) << "a pooled flash is kept, not destroyed";
    EXPECT_FALSE(flash->activeSelf()) << "the flash went back to the pool";
    EXPECT_EQ(flash->transform()->parent(), ObjectPoolManager::GetOPMTransform());
}

// The laser's beam narrows each frame and is down to nothing before it goes back to the pool.
TEST_F(GunVisualsTest, TheLaserBeamNarrowsToNothingBeforeItGoesBack) {
    EnterWith(EWeaponType::LaserBeam);
    PlaceTarget(tank->transform()->position() + glm::vec3(0, 0, 8));
    FadeOutBeam* fade = Await<FadeOutBeam>(3);
    ASSERT_NE(fade, nullptr) << "the laser's beam carries its fade";
    const rs::Ref<rs::GameObject> beam = fade->gameObject();
    const rs::LineRenderer* line = beam->GetComponent<rs::LineRenderer>();
    ASSERT_NE(line, nullptr);
    float last = line->startWidth;
    EXPECT_GT(last, 0.3f) << "a fresh beam starts wide";
    float seen = last;
    for (int frame = 0; frame < 60 && beam && beam->activeSelf(); ++frame) {
        seen = line->startWidth;
        EXPECT_LE(seen, last + 1e-6f) << "frame " << frame;
        EXPECT_FLOAT_EQ(line->startWidth, line->endWidth);
        last = seen;
        Frames(1);
    }
    EXPECT_FLOAT_EQ(seen, 0) << "the beam had narrowed to nothing";
}

// The start shield, shown when the equipment gives it, carries a turret that turns toward an
// enemy that comes inside its volume; the main gun's shells pass through both volumes.
TEST_F(GunVisualsTest, TheStartShieldShowsItsTurretWhichTurnsTowardAnEnemyInside) {
    EnterWith(EWeaponType::Cannon);
    rs::GameObject* shield = run->ItemSkill_Shield.get();
    ASSERT_NE(shield, nullptr);
    NewAutoArm* turret = nullptr;
    for (rs::Transform* child : shield->transform()->children()) {
        turret = turret != nullptr ? turret : child->gameObject()->GetComponent<NewAutoArm>();
    }
    ASSERT_NE(turret, nullptr) << "the start shield carries a turret";
    EXPECT_FALSE(turret->gameObject()->activeInHierarchy()) << "no shield without its equipment";
    shield->SetActive(true);  // as the run start does when the equipment has the start shield
    const glm::vec3 at = tank->transform()->position() + glm::vec3(5, 0, 0.5f);
    Corvex::UnitAI* enemy = PlaceTarget(at);
    Play(2);
    EXPECT_TRUE(turret->gameObject()->activeInHierarchy());
    EXPECT_EQ(turret->unitTarget.get(), enemy->gameObject());
    EXPECT_LT(AngleBetween(turret->transform()->eulerAngles().y,
                           YawToward(turret->transform(), enemy->transform()->position())),
              5.0f);
    Play(4);
    EXPECT_FALSE(hits.back().empty()) << "the Cannon's shells reached the enemy through the volumes";
}

// Each ability with a launch object places it when launched; the storm and the shield remove
// themselves, the ring of fire is removed after its ability's time.
TEST_F(GunVisualsTest, AnAbilityPlacesItsLaunchObjectWhichGoesAfterItsTime) {
    struct Case {
        int ability;
        const char* component;
        float gone;  // seconds of play after which it is gone
    };
    const Case cases[] = {{2, "BulletStorm", 2.5f}, {1, "PeriodicFire", 4.5f}, {3, "GuardianShield", 4.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        EnterWithoutPick();
        std::optional<Corvex::Ability> ability = Corvex::Ability_DB::CloneItem(c.ability);
        ASSERT_TRUE(ability.has_value());
        ability->Activate(tank->transform()->position(), false);
        rs::GameObject* placed = nullptr;
        for (const auto& object : rs::World::Current()->objects()) {
            const bool carries =
                object->activeInHierarchy() && rs::Assets::FindComponent(*object, c.component);
            placed = placed == nullptr && carries ? object.get() : placed;
        }
        ASSERT_NE(placed, nullptr) << "the launch placed its object";
        const rs::Ref<rs::GameObject> alive = placed;
        if (std::string(c.component) == "GuardianShield") {
            Frames(2);
            EXPECT_EQ(placed->transform()->parent(), tank->turretObj.get()) << "it sits on the turret";
        }
        Play(c.gone);
        EXPECT_FALSE(alive) << "gone after " << c.gone << " s";
    }
}

}  // namespace
}  // namespace skills_test
