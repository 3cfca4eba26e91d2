/*
 * Runs the firing loop the main guns share. BeginCycle picks up the player and weapon, sets the
 * crit stats and the interval, then starts WaitToShoot, which calls Shoot after a wait; Shoot
 * writes the damage, pulls the trigger and announces the shot. ApplyLevel does not rely on
 * BeginCycle, since it looks the player up itself when none is held. The derived guns supply their
 * figures and weapon edits through the virtual hooks.
 */
#include "skills/guns/MainGunHandler.h"

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/framework/hooks/WaveDirectorHook.h"
#include "core/services/MyEventManager.h"
#include "run/request/InGameControler.h"
#include "run/tank/TankModel.h"
#include "run/tank/TankModelControl.h"
#include "skills/offer/SkillCombineManager.h"

void MainGunHandler::ApplyLevel(int level) {
    DmgSkillByLevel = LevelMultiplier(level);
    if (!MainCharacter) {
        MainCharacter = Corvex::GameControl::GetPlayer();
    }
    if (Corvex::Weapon* weapon = MainCharacter ? MainCharacter->GetCurrentWeapon() : nullptr) {
        EditWeapon(level, *weapon);
    }
}

void MainGunHandler::BeginCycle() {
    MainCharacter = Corvex::GameControl::GetPlayer();
    CurrentWeapon = MainCharacter ? MainCharacter->GetCurrentWeapon() : nullptr;
    const InGameControler* run = InGameControler::Instance.get();
    if (CurrentWeapon && run != nullptr) {
        CurrentWeapon->aStats.critChance = run->Skill_Buff_CritChance + run->Item_CRITCHANCEBUFF;
        CurrentWeapon->aStats.critMultiplier = run->Item_CRITBUFF + kCritMultiplierBase;
    }
    // Taken once: attack speed or cooldown gained later leaves the main gun's rhythm alone.
    const float base = CurrentGameSkill != nullptr ? CurrentGameSkill->ShootCooldown : kDefaultCooldown;
    // An attack speed of 0.2 turns a 0.5 s base into 0.4 s; with no run the base is kept.
    Cooldown = base * (1 - (run != nullptr ? run->Item_ATTACKSPEED : 0.0f));
    StartRoutine(WaitToShoot(Cooldown));
}

rs::Routine MainGunHandler::WaitToShoot(float Time) {
    while (true) {
        co_await rs::WaitForSeconds{Time};
        // The argument serves the first wait; later waits read Cooldown afresh.
        Time = Cooldown;
        // Tested after the wait, so a shot held between waves is dropped, not saved up, and the
        // rhythm runs on.
        if (HoldsBetweenWaves() && Corvex::HookSlot<Corvex::WaveDirectorHook>::Get().IsEndWave()) {
            continue;
        }
        Shoot();
    }
}

void MainGunHandler::Shoot() {
    // The damage and any combination edit must be in the weapon before the trigger is pulled, or
    // they would miss this shot.
    if (CurrentGameSkill != nullptr) {
        CheckDamageWeapon(*CurrentGameSkill);
    }
    if (Corvex::UnitPlayer* player = MainCharacter.get()) {
        player->FireWeapon();
    }
    Corvex::AudioManager::PlaySound(ShootCue());
    MyEventManager::OnTankShooting();
}

void MainGunHandler::CheckDamageWeapon(const GameSkill& gameSkill) {
    Corvex::Weapon* weapon = CurrentWeapon.get();
    const InGameControler* run = InGameControler::Instance.get();
    if (weapon == nullptr || run == nullptr) {
        return;
    }
    const float factor = BeforeDamageWrite(*weapon);
    // Computed afresh and not from the weapon's old value, so repeated shots do not compound it: 2
    // * 10 * 1 * 1.5 gives 30. Minimum and maximum are equal, leaving no spread.
    const float damage = DmgSkillByLevel * run->GetDamage() * gameSkill.DamageBuffMul * factor;
    weapon->aStats.damageMin = damage;
    weapon->aStats.damageMax = damage;
    AfterDamageWrite(*weapon);
}

// Null when there is no tank control, active model or shoot point; the callers here handle that.
rs::Transform* MainGunHandler::Muzzle() {
    const TankModelControl* control = TankModelControl::_instant.get();
    const TankModel* model = control != nullptr ? control->ActiveTank.get() : nullptr;
    return model != nullptr ? model->TankShootpoint.get() : nullptr;
}

bool MainGunHandler::CombinationMade(int position) {
    const SkillCombineManager* combine = SkillCombineManager::_instance.get();
    // The bounds are tested before indexing, and a position outside the list counts as not made.
    if (combine == nullptr || position < 0 ||
        position >= static_cast<int>(combine->ListCombineSkills.size())) {
        return false;
    }
    const CombineSkill* record = combine->ListCombineSkills[static_cast<size_t>(position)];
    return record != nullptr && record->IsSpawn;
}

void MainGunHandler::FirstPointToMuzzle(Corvex::Weapon& weapon) {
    rs::Transform* muzzle = Muzzle();
    if (muzzle == nullptr) {
        return;  // a tank with no model fires from the weapon's own point
    }
    if (weapon.shootPointList.empty()) {
        weapon.shootPointList.emplace_back(muzzle);
    } else {
        // Replaces the first entry alone, so points added by earlier levels stay.
        weapon.shootPointList[0] = muzzle;
    }
}

void MainGunHandler::AddPoint(Corvex::Weapon& weapon, int count) {
    rs::Transform* muzzle = Muzzle();
    // With no muzzle the first existing point is repeated; with neither, nothing is added. The
    // same transform is stored count times, so the added points share one place.
    if (muzzle == nullptr && !weapon.shootPointList.empty()) {
        muzzle = weapon.shootPointList.front().get();
    }
    for (int i = 0; i < count && muzzle != nullptr; ++i) {
        weapon.shootPointList.emplace_back(muzzle);
    }
}
