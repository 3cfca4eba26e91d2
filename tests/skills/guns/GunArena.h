#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/framework/ShootObject.h"
#include "core/framework/db/Weapon.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/guns/MainGunHandler.h"

namespace skills_test {

// The run scene with one gun family equipped: the run start makes the gun's handler from its
// record; every TankShooting and every shot the weapon lets out is logged with its game time.
class GunArena : public SkillArena {
protected:
    GunArena() { withMainGun = true; }

    struct Gun {
        EWeaponType family;
        const char* handler;
        const char* cue;
    };
    static constexpr std::array<Gun, 7> kGuns = {{
        {EWeaponType::Cannon, "HanderCannon", "Weapon 1 Shoot"},
        {EWeaponType::MachineGun, "HanderGatling", "Weapon 2 Shoot b"},
        {EWeaponType::HellFire, "HanderBlaster", "Weapon 3 Shoot"},
        {EWeaponType::LaserBeam, "HanderLaser_Blaster", "Weapon 4 Shoot"},
        {EWeaponType::DragonFire, "HanderDragon_Fire", "Weapon 5 Shoot b"},
        {EWeaponType::IceCannon, "HanderIce_Blast", "Weapon 6 Shoot"},
        {EWeaponType::MultiMissile, "HanderEternal_Light", "Weapon 7 Shoot"},
    }};

    void TearDown() override {
        MyEventManager::TankShooting.Remove(this);
        SkillArena::TearDown();
    }

    // Enters the run scene afresh (a case of a table may enter again).
    void EnterWith(EWeaponType family) {
        MyEventManager::TankShooting.Remove(this);
        events.clear();
        fired.clear();
        records.clear();
        EquipWeapon(family);
        EnterWithoutPick();
        skill = offer->WeaponSkill;
        ASSERT_NE(skill, nullptr);
        handler = rs::FindObjectOfType<MainGunHandler>();
        ASSERT_NE(handler, nullptr);
        weapon = tank->GetCurrentWeapon();
        ASSERT_NE(weapon, nullptr);
        original = database->AllWeapons[static_cast<size_t>(family) - 1].get();
        MyEventManager::TankShooting.Add(this, [this] { events.push_back(rs::Time::time()); });
        weapon->SetFireCallback([this] { fired.push_back(rs::Time::time()); });
    }
    // The tank's first level opens the card popup on the second frame; these tests pick nothing.
    void EnterWithoutPick() {
        EnterArena();
        Frames(1);
        run->LevelAvariable = 0;
        offer->StopAllRoutines();
        offer->ClosePopup();
        entered = rs::Time::time();
    }
    void LevelTo(int level) {
        while (skill->SkillLevel < level) {
            ++skill->SkillLevel;
            manager->SetSkill(*skill);
        }
    }
    void MakeCombination(int position) {
        combine->ListCombineSkills[static_cast<size_t>(position)]->IsSpawn = true;
    }
    Corvex::UnitAI* PlaceTarget(const glm::vec3& at, const char* enemyTemplate = kEnemyTemplate) {
        Corvex::UnitAI* enemy = PlaceEnemy(at, enemyTemplate);
        SpawnControler::_instance->ListActiveEnemy.emplace_back(enemy);
        return enemy;
    }
    // Fixed-step frames of 1/60 s for a span of game time.
    void Play(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Shots that came into play since the last call (pooled shots come back as new ones).
    // With a damage, only the shots carrying it count.
    int NewShots(float damage = -1) {
        std::set<const Corvex::ShootObject*> live;
        int fresh = 0;
        for (const Corvex::ShootObject* shot : rs::FindObjectsOfType<Corvex::ShootObject>()) {
            live.insert(shot);
            const bool counted =
                damage < 0 || (shot->attInstance && shot->attInstance->aStats.damageMin == damage);
            fresh += liveShots_.count(shot) == 0 && counted ? 1 : 0;
        }
        liveShots_ = std::move(live);
        return fresh;
    }
    float ExpectedShotDamage() const {
        return handler->DmgSkillByLevel * run->GetDamage() * skill->DamageBuffMul;
    }

    float entered = 0;
    GameSkill* skill = nullptr;
    MainGunHandler* handler = nullptr;
    Corvex::Weapon* weapon = nullptr;
    const Corvex::Weapon* original = nullptr;
    std::vector<float> events;
    std::vector<float> fired;

private:
    std::set<const Corvex::ShootObject*> liveShots_;
};

}  // namespace skills_test
