/*
 * Checks the weapon, effect, damage table and ability databases, one function each, and adds what
 * breaks a rule to the report it is given. Each function first loads its database through Init and
 * stops with a single problem when that gives null. Otherwise it walks the list, reports each
 * broken entry by its index without stopping, and ends with a line of counts. The ability check
 * also looks into the effect database, so a damaged effect list can show up as ability problems.
 */
#include "core/services/DatabaseCheck.h"

#include "core/framework/db/Ability_DB.h"
#include "core/framework/db/DamageTable_DB.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/db/Weapon_DB.h"
#include "core/services/DataCheck.h"

namespace {

// Constructing these objects is what hands each check to DataCheck, together with the data file it
// covers; nothing else here calls the checks.
const DataCheck::Registration kWeapons("DB_Corvex/WeaponDB.json", &DatabaseCheck::CheckWeapons);
const DataCheck::Registration kEffects("DB_Corvex/EffectDB.json", &DatabaseCheck::CheckEffects);
const DataCheck::Registration kDamageTable("DB_Corvex/DamageTableDB.json", &DatabaseCheck::CheckDamageTable);
const DataCheck::Registration kAbilities("DB_Corvex/AbilityDB.json", &DatabaseCheck::CheckAbilities);

}  // namespace

void DatabaseCheck::CheckWeapons(DataCheckReport& report) {
    using Corvex::Weapon_DB;
    const std::string file = DataCheckReport::FileOf(Weapon_DB::kPath);
    const Weapon_DB* db = Weapon_DB::Init();
    if (db == nullptr) {
        report.Fail(file, "", "the weapon database loads", "cannot be read as the weapon database");
        return;
    }
    // Looked at before Load, which drops the entries that hold no weapon.
    for (size_t i = 0; i < db->weaponList.size(); ++i) {
        if (!db->weaponList[i]) {
            report.Fail(file, "weaponList[" + std::to_string(i) + "]", "weapons are templates with a Weapon",
                        "is not a template with a Weapon");
        }
    }
    // Counts the list after Load has dropped its empty entries: ten entries with one broken give a
    // problem above and "9 weapons" here.
    report.Count(std::string(Weapon_DB::kPath) + ": " + std::to_string(Weapon_DB::Load().size()) +
                 " weapons");
}

void DatabaseCheck::CheckEffects(DataCheckReport& report) {
    using Corvex::Effect;
    using Corvex::Effect_DB;
    const std::string file = DataCheckReport::FileOf(Effect_DB::kPath);
    const Effect_DB* db = Effect_DB::Init();
    if (db == nullptr) {
        report.Fail(file, "", "the effect database loads", "cannot be read as the effect database");
        return;
    }
    constexpr const char* kRule = "one temporary-weapon marker (effect 999)";
    // Index of the first marker found, with -1 meaning none so far.
    int marker = -1;
    for (size_t i = 0; i < db->effectList.size(); ++i) {
        if (db->effectList[i].ID != Effect::kTemporaryWeaponID) {
            continue;
        }
        // Later markers are all compared with the first: markers at 3, 7 and 9 give two problems,
        // for 7 and for 9, both naming 3.
        if (marker >= 0) {
            report.Fail(file, "effectList[" + std::to_string(i) + "].ID", kRule,
                        "is a second effect 999 (the first is effectList[" + std::to_string(marker) + "])");
        } else {
            marker = static_cast<int>(i);
        }
    }
    if (marker < 0) {
        report.Fail(file, "effectList", kRule, "holds no effect 999, the temporary-weapon marker");
    }
    report.Count(std::string(Effect_DB::kPath) + ": " + std::to_string(db->effectList.size()) + " effects");
}

void DatabaseCheck::CheckDamageTable(DataCheckReport& report) {
    using Corvex::DamageTable_DB;
    const std::string file = DataCheckReport::FileOf(DamageTable_DB::kPath);
    const DamageTable_DB* table = DamageTable_DB::Init();
    if (table == nullptr) {
        report.Fail(file, "", "the damage table loads", "cannot be read as the damage table");
        return;
    }
    for (size_t i = 0; i < table->armorTypeList.size(); ++i) {
        const Corvex::ArmorType& armor = table->armorTypeList[i];
        // Too many modifiers break the rule as well as too few: with 5 damage types, a list of 4
        // and a list of 6 are both reported.
        if (armor.modifiers.size() != table->damageTypeList.size()) {
            report.Fail(file, "armorTypeList[" + std::to_string(i) + "].modifiers",
                        "a modifier for each damage type",
                        "has " + std::to_string(armor.modifiers.size()) + " modifiers for " +
                            std::to_string(table->damageTypeList.size()) + " damage types (armour type '" +
                            armor.name + "')");
        }
    }
    report.Count(std::string(DamageTable_DB::kPath) + ": " + std::to_string(table->armorTypeList.size()) +
                 " armour types, " + std::to_string(table->damageTypeList.size()) + " damage types");
}

void DatabaseCheck::CheckAbilities(DataCheckReport& report) {
    using Corvex::Ability;
    using Corvex::Ability_DB;
    const std::string file = DataCheckReport::FileOf(Ability_DB::kPath);
    const Ability_DB* db = Ability_DB::Init();
    if (db == nullptr) {
        report.Fail(file, "", "the ability database loads", "cannot be read as the ability database");
        return;
    }
    const std::vector<Ability>& abilities = Ability_DB::Load();
    for (size_t i = 0; i < abilities.size(); ++i) {
        const Ability& ability = abilities[i];
        const std::string member = "abilityList[" + std::to_string(i) + "]";
        // An empty shot is wrong only for the Shoot type; other abilities may leave it empty.
        if (ability.type == Ability::_AbilityType::Shoot && !ability.shootObject) {
            report.Fail(file, member + ".shootObject", "a shooting ability names its shot", "is empty");
        }
        // A negative effect ID means the ability names no effect and is not looked up, while 0 is
        // an ID like any other. A negative index from GetEffectIndex means the ID was not found.
        // This test runs even when the shot test above failed, so one ability can give two
        // problems.
        if (ability.aStats.effectID >= 0 && Corvex::Effect_DB::GetEffectIndex(ability.aStats.effectID) < 0) {
            report.Fail(
                file, member + ".aStats.effectID", "abilities name effects the effect database holds",
                "is " + std::to_string(ability.aStats.effectID) + ", which the effect database lacks");
        }
    }
    report.Count(std::string(Ability_DB::kPath) + ": " + std::to_string(abilities.size()) + " abilities");
}
