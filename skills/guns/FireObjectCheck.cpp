/*
 * Walks the ability database and reports launch objects that could not fire or would not stop.
 * Check hands each entry to CheckAbility together with one shared tally, which ends up in the
 * summary count. Failures are filed against the database file under the entry's member path, while
 * the launched object's asset name goes into the message.
 */
#include "skills/guns/FireObjectCheck.h"

#include "core/framework/ShootObject.h"
#include "core/framework/db/Ability.h"
#include "core/framework/db/Ability_DB.h"
#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "skills/buffs/GuardianShield.h"
#include "skills/guns/BulletStorm.h"
#include "skills/guns/PeriodicFire.h"

namespace {

// Constructing this constant hands Check to the data checker, so nothing here calls Check
// directly.
const DataCheck::Registration kRegistration(FireObjectCheck::kFolder, &FireObjectCheck::Check);

bool Shoots(const rs::GameObject* shot) {
    return shot != nullptr && shot->GetComponent<Corvex::ShootObject>() != nullptr;
}

std::string DatabaseFile() {
    return DataCheckReport::FileOf(Corvex::Ability_DB::kPath);
}

}  // namespace

void FireObjectCheck::CheckAbility(const Corvex::Ability& ability, const std::string& member, Tally& tally,
                                   DataCheckReport& report) {
    const rs::GameObject* launched = ability.launchObj.get();
    // An ability that launches nothing breaks no rule here and adds nothing to the tally.
    if (launched == nullptr) {
        return;
    }
    const std::string name = "\"" + rs::Assets::NameOf(launched).first + "\"";
    if (const auto* storm = launched->GetComponent<BulletStorm>()) {
        ++tally.storms;
        // The shot is tested before the points and one failure at most is reported, so a storm
        // lacking both shows the points failure once it has a shot.
        if (!Shoots(storm->shootObject.get())) {
            report.Fail(DatabaseFile(), member + ".launchObj", kShotRule,
                        "is " + name + ", whose BulletStorm has no shootObject carrying a ShootObject");
        } else if (!storm->spinObject || storm->spinObject->children().empty()) {
            report.Fail(DatabaseFile(), member + ".launchObj", kShotRule,
                        "is " + name + ", whose BulletStorm spinObject has no shoot points");
        }
    }
    // Not an else branch: an object carrying both components is counted and checked as both.
    if (const auto* ring = launched->GetComponent<PeriodicFire>()) {
        ++tally.rings;
        if (!Shoots(ring->shootObject.get())) {
            report.Fail(DatabaseFile(), member + ".launchObj", kShotRule,
                        "is " + name + ", whose PeriodicFire has no shootObject carrying a ShootObject");
        }
        // Independent of the shot test, so one ring can yield two failures.
        if (!ability.autoDestroyLaunchObj) {
            report.Fail(DatabaseFile(), member + ".autoDestroyLaunchObj", kRemovedRule,
                        "is false for " + name + ", which would fire for the rest of the level");
        }
    }
    // Shields are counted for the summary; no rule is applied to them.
    tally.shields += launched->GetComponent<GuardianShield>() != nullptr ? 1 : 0;
}

void FireObjectCheck::Check(DataCheckReport& report) {
    const Corvex::Ability_DB* db = Corvex::Ability_DB::Init();
    if (db == nullptr) {
        return;  // the ability database's check names the file
    }
    Tally tally;
    for (size_t i = 0; i < db->abilityList.size(); ++i) {
        CheckAbility(db->abilityList[i], "abilityList[" + std::to_string(i) + "]", tally, report);
    }
    report.Count("ability launch objects: " + std::to_string(tally.storms) + " BulletStorm, " +
                 std::to_string(tally.rings) + " PeriodicFire, " + std::to_string(tally.shields) +
                 " GuardianShield");
}
