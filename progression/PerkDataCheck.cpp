/*
 * Checks the perk database entry by entry and reports each problem with its position, so one run
 * can show many faults. IDs are gathered in a first pass and the perks judged in a second, because
 * a prerequisite may name a perk further down the list. Weapon and ability IDs are checked against
 * their own databases, but only for the perk types that add one.
 */
#include "progression/PerkDataCheck.h"

#include <set>
#include <string>

#include "core/framework/db/Ability_DB.h"
#include "core/framework/db/Weapon.h"
#include "core/framework/db/Weapon_DB.h"
#include "core/services/DataCheck.h"
#include "progression/Perk_DB.h"

namespace {

// Constructed during static initialisation, which ties Check to the perk database's file name
// without a call from elsewhere in this code.
const DataCheck::Registration kRegistration(std::string(Corvex::Perk_DB::kPath) + ".json",
                                            &PerkDataCheck::Check);

// Read without the database's own tidying, which would drop the entries its own check reports.
bool WeaponListed(int id) {
    const Corvex::Weapon_DB* weapons = Corvex::Weapon_DB::LoadDB();
    if (weapons == nullptr) {
        // With no weapon database nothing counts as listed, so each perk that adds a weapon is
        // reported.
        return false;
    }
    for (const rs::Ref<Corvex::Weapon>& weapon : weapons->weaponList) {
        if (weapon && weapon->ID == id) {
            return true;
        }
    }
    return false;
}

// Builds the path of a field in the data, such as perkList[2].cost.
std::string At(size_t index, const char* field) {
    return "perkList[" + std::to_string(index) + "]." + field;
}

}  // namespace

void PerkDataCheck::Check(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(Corvex::Perk_DB::kPath);
    const Corvex::Perk_DB* db = Corvex::Perk_DB::LoadDB();
    if (db == nullptr) {
        report.Fail(file, "", "the perk database loads", "cannot be read as perks");
        // Without a database there are no entries to judge, so the load failure is the only
        // report.
        return;
    }
    std::set<int> ids;
    for (const Corvex::Perk& perk : db->perkList) {
        ids.insert(perk.ID);
    }
    std::set<int> seen;
    for (size_t i = 0; i < db->perkList.size(); ++i) {
        const Corvex::Perk& perk = db->perkList[i];
        // For IDs 4, 7, 4 only the third entry is reported, since insert fails on the repeat. A
        // negative ID is reported before it reaches the set.
        if (perk.ID < 0 || !seen.insert(perk.ID).second) {
            report.Fail(file, At(i, "ID"), "a unique id of 0 or more", "is " + std::to_string(perk.ID));
        }
        // The type is compared as a number, because a loaded value need not be one of the named
        // enumerators.
        const int type = static_cast<int>(perk.type);
        if (type < 0 || type > static_cast<int>(Corvex::_PerkType::Custom)) {
            report.Fail(file, At(i, "type"), "a perk type 0 to 5", "is " + std::to_string(type));
        }
        // Authored perks must start with no purchases: clones copy the count, and a perk that
        // isn't repeatable would be refused as already purchased.
        if (perk.cost < 0 || perk.limit < 0 || perk.energyCost < 0 || perk.purchased != 0) {
            report.Fail(file, At(i, "cost"), "costs and limits of 0 or more and no purchases",
                        "cost " + std::to_string(perk.cost) + ", limit " + std::to_string(perk.limit));
        }
        for (const int needed : perk.prereq) {
            // A perk naming itself could never have that prerequisite cleared beforehand, so it is
            // rejected along with unknown IDs.
            if (needed == perk.ID || ids.count(needed) == 0) {
                report.Fail(file, At(i, "prereq"), "ids of other listed perks",
                            "names " + std::to_string(needed));
            }
        }
        if (perk.type == Corvex::_PerkType::AddWeapon && !WeaponListed(perk.newWeaponID)) {
            report.Fail(file, At(i, "newWeaponID"), "a weapon of the weapon database",
                        "is " + std::to_string(perk.newWeaponID));
        }
        // GetAbilityIndex is read here as negative when the ID is not found, which also catches
        // the unset -1.
        if (perk.type == Corvex::_PerkType::AddAbility &&
            Corvex::Ability_DB::GetAbilityIndex(perk.newAbilityID) < 0) {
            report.Fail(file, At(i, "newAbilityID"), "an ability of the ability database",
                        "is " + std::to_string(perk.newAbilityID));
        }
    }
    report.Count(std::string(Corvex::Perk_DB::kPath) + ": " + std::to_string(db->perkList.size()) + " perks");
}
