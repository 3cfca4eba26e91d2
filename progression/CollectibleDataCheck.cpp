/*
 * Validates the pickup database and reports each problem by file and entry. A static registration
 * ties Check to the database's JSON file. Check gives up only if the database cannot load;
 * otherwise it goes on after a failure, so one run can list several faults.
 */
#include "progression/CollectibleDataCheck.h"

#include <set>
#include <string>

#include "core/framework/db/Ability_DB.h"
#include "core/framework/db/Effect_DB.h"
#include "core/services/DataCheck.h"
#include "progression/Collectible_DB.h"

namespace {

const DataCheck::Registration kRegistration(std::string(Corvex::Collectible_DB::kPath) + ".json",
                                            &CollectibleDataCheck::Check);

// Builds the path shown in a report: At(2, ".ID") gives "collectibleList[2].ID", and an empty
// field names the entry itself.
std::string At(size_t index, const char* field) {
    return "collectibleList[" + std::to_string(index) + "]" + field;
}

}  // namespace

void CollectibleDataCheck::Check(DataCheckReport& report) {
    using Corvex::Collectible;
    const std::string file = DataCheckReport::FileOf(Corvex::Collectible_DB::kPath);
    const Corvex::Collectible_DB* db = Corvex::Collectible_DB::LoadDB();
    if (db == nullptr) {
        report.Fail(file, "", "the pickup database loads", "cannot be read as pickup templates");
        return;
    }
    std::set<int> seen;
    for (size_t i = 0; i < db->collectibleList.size(); ++i) {
        const Collectible* item = db->collectibleList[i].get();
        // The remaining tests dereference the item, so an empty entry is reported and skipped.
        if (item == nullptr) {
            report.Fail(file, At(i, ""), "a template carrying a pickup", "names none");
            continue;
        }
        // A negative id fails before reaching the set. For ids 4, 7, 4 the third entry is
        // reported, because insert finds 4 already there; the first is not.
        if (item->ID < 0 || !seen.insert(item->ID).second) {
            report.Fail(file, At(i, ".ID"), "a unique id of 0 or more", "is " + std::to_string(item->ID));
        }
        const int type = static_cast<int>(item->type);
        // The enum is compared as an integer because loaded data can hold a number that matches no
        // enumerator.
        if (type < 0 || type > static_cast<int>(Collectible::_CollectType::Ability)) {
            report.Fail(file, At(i, ".type"), "a pickup kind 0 to 3", "is " + std::to_string(type));
        }
        // Only the Ability kind uses abilityID, so its default in other pickups is not checked.
        if (item->type == Collectible::_CollectType::Ability &&
            Corvex::Ability_DB::GetAbilityIndex(item->abilityID) < 0) {
            report.Fail(file, At(i, ".abilityID"), "an ability of the ability database",
                        "is " + std::to_string(item->abilityID));
        }
        // A negative effectID means no effect and passes; other ids are looked up whatever the
        // pickup's type.
        if (item->effectID >= 0 && Corvex::Effect_DB::GetEffectIndex(item->effectID) < 0) {
            report.Fail(file, At(i, ".effectID"), "an effect of the effect database or -1",
                        "is " + std::to_string(item->effectID));
        }
    }
    report.Count(std::string(Corvex::Collectible_DB::kPath) + ": " +
                 std::to_string(db->collectibleList.size()) + " pickups");
}
