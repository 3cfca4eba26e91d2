/*
 * Checks the data the main guns depend on against the fastest firing a run can reach. Check loads
 * the database, works out the highest attack speed once, then tests gun records and weapons paired
 * by list index, and last the tank models. The interval formula must match the one in
 * MainGunHandler::BeginCycle, or the cooldown rule tests the wrong figure. Failures go into the
 * report and do not stop the remaining checks.
 */
#include "skills/guns/MainGunDataCheck.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/framework/db/Weapon.h"
#include "core/services/DataCheck.h"
#include "core/services/ESkillTree.h"
#include "core/services/MyGameData.h"
#include "platform/runtime/GameObject.h"
#include "run/request/InGameControler.h"
#include "run/tank/TankModel.h"
#include "skills/guns/MainGunHandler.h"
#include "skills/offer/SkillDataCheck.h"

namespace {

const DataCheck::Registration kRegistration(MainGunDataCheck::kGunFolder, &MainGunDataCheck::Check);

std::string DatabaseFile() {
    return DataCheckReport::FileOf(MyGameData::kPath);
}

// std::to_string writes six decimals; trailing zeros are cut and one is put back after a bare
// point, so 0.500000 reads 0.5 and 2.000000 reads 2.0.
std::string Number(float value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text.back() == '.' ? text + "0" : text;
}

void CheckHandler(const GameSkill& gun, size_t index, DataCheckReport& report) {
    const std::string member = "listGameSkill[" + std::to_string(index) + "].SkillObject";
    const rs::GameObject* object = gun.SkillObject.get();
    const MainGunHandler* handler = object ? object->GetComponent<MainGunHandler>() : nullptr;
    if (handler == nullptr) {
        report.Fail(
            DatabaseFile(), member, "every main gun carries its handler",
            gun.Name + (object ? " names a template with no main-gun handler" : " names no template"));
        // Without a handler there is no skill id to compare.
        return;
    }
    if (handler->CurrentSkillID != gun.SkillID) {
        report.Fail(DatabaseFile(), member, "a gun's handler serves its own record",
                    "serves skill " + std::to_string(handler->CurrentSkillID) + ", not " +
                        std::to_string(gun.SkillID) + " (" + gun.Name + ")");
    }
}

void CheckWeapon(const GameSkill& gun, const Corvex::Weapon* weapon, size_t index, float attackSpeed,
                 DataCheckReport& report) {
    const std::string member = "AllWeapons[" + std::to_string(index) + "]";
    if (weapon == nullptr) {
        report.Fail(DatabaseFile(), member, "every gun family has its weapon", "is missing");
        return;
    }
    // The gun's firing interval at the highest attack speed: a 0.5 s cooldown at 0.2 gives 0.4 s.
    // A weapon cooldown equal to the result already fails.
    const float shortest = gun.ShootCooldown * (1 - attackSpeed);
    if (weapon->cooldown >= shortest) {
        report.Fail(
            DatabaseFile(), member + ".cooldown",
            "a weapon is ready before its gun's shortest interval, so no shot is refused",
            Number(weapon->cooldown) + " s is not below " + gun.Name + "'s " + Number(shortest) + " s");
    }
    // An ammoCap of -1 stands for an unlimited reserve; a limited reserve or a reload time above
    // zero is enough to break the rule.
    if (weapon->ammoCap != -1 || weapon->reloadDuration > 0) {
        report.Fail(DatabaseFile(), member + ".reloadDuration", "a main gun never stops for its clip",
                    weapon->weaponName + " reloads for " + Number(weapon->reloadDuration) + " s" +
                        (weapon->ammoCap != -1 ? " from a limited reserve" : ""));
    }
}

void CheckMuzzles(const MyGameData& data, DataCheckReport& report) {
    for (size_t i = 0; i < data.allTankModels.size(); ++i) {
        const rs::GameObject* model = data.allTankModels[i].get();
        const TankModel* tank = model ? model->GetComponent<TankModel>() : nullptr;
        // A missing model, a model without a TankModel and a TankModel without a shoot point are
        // all reported alike.
        if (tank == nullptr || !tank->TankShootpoint) {
            report.Fail(DatabaseFile(), "allTankModels[" + std::to_string(i) + "].TankShootpoint",
                        "every tank model has a muzzle the main gun fires from", "is missing");
        }
    }
}

}  // namespace

// Takes the best item of each type, as if one of each were equipped, and adds these to the skill
// tree's share.
float MainGunDataCheck::MaxAttackSpeed(const MyGameData& data) {
    std::map<EItemType, float> bestOfKind;
    for (const MyIten& item : data.AllItemData) {
        float sum = 0;
        const size_t slots =
            std::min(item.AbilitySlot.size(), static_cast<size_t>(InGameControler::kMaxAbilitySlots));
        for (size_t slot = 0; slot < slots; ++slot) {
            if (item.AbilitySlot[slot].SkillType == EItemSkill::ATTACKSPEED) {
                // Several attack-speed slots on one item add up.
                sum += item.AbilitySlot[slot].SkillEffect;
            }
        }
        // A new type starts at 0, so a negative sum never lowers the total; sums of 0.1 and 0.15
        // for one type leave 0.15.
        float& best = bestOfKind[item.ItemType];
        best = std::max(best, sum);
    }
    float total =
        static_cast<float>(CheckMaxLevelSkillTree(static_cast<int>(ESkillTree::AttackSpeed))) * kTreeStep;
    for (const auto& [kind, best] : bestOfKind) {
        total += best;
    }
    return total;
}

void MainGunDataCheck::Check(DataCheckReport& report) {
    MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        return;  // the database's own check names the file
    }
    const float attackSpeed = MaxAttackSpeed(*data);
    // A list shorter than the expected gun count is checked as far as it goes; entries past that
    // count are not treated as main guns.
    const size_t guns = std::min(data->listGameSkill.size(), static_cast<size_t>(SkillDataCheck::kGunCount));
    for (size_t i = 0; i < guns; ++i) {
        const GameSkill& gun = data->listGameSkill[i];
        CheckHandler(gun, i, report);
        // An index past the weapon list is passed as null and so reported as a missing weapon.
        CheckWeapon(gun, i < data->AllWeapons.size() ? data->AllWeapons[i].get() : nullptr, i, attackSpeed,
                    report);
    }
    CheckMuzzles(*data, report);
    report.Count("main guns: " + std::to_string(guns) + " guns, attack speed at most " + Number(attackSpeed));
}
