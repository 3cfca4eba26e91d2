/*
 * Checks that templates can be built and carry the component their users need. Two shared routines
 * do the work: Check goes through a list file entry by entry, and CheckOne tests a single template
 * named by its path. The public methods only supply the path and component type, and the
 * registrations pass them to DataCheck. A failed entry does not stop a list, so one run reports
 * all its bad entries.
 */
#include "core/services/TemplateListCheck.h"

#include <nlohmann/json.hpp>

#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/data/AuthoredFile.h"

namespace {

// Paths are kept without the extension, the form LoadTemplate is given; the registrations add
// ".json". These strings must stay above the registrations that use them, since objects in one
// source file are initialised from top to bottom and a string used earlier would not be
// constructed yet.
const std::string kShotList = "Prefab_Corvex/Shots/ShotList";
const std::string kEnemyList = "Prefab_Corvex/Enemies/EnemyList";

const DataCheck::Registration kShots(kShotList + ".json", &TemplateListCheck::CheckShots);
const std::string kPlayerTank = "Prefab_Corvex/PlayerTank";
const std::string kDefaultShootObject = "Prefab_Corvex/DefaultShootObject";

const DataCheck::Registration kEnemies(kEnemyList + ".json", &TemplateListCheck::CheckEnemies);
const DataCheck::Registration kTank(kPlayerTank + ".json", &TemplateListCheck::CheckPlayerTank);
const DataCheck::Registration kFallbackShot(kDefaultShootObject + ".json",
                                            &TemplateListCheck::CheckDefaultShootObject);

}  // namespace

void TemplateListCheck::CheckShots(DataCheckReport& report) {
    Check(kShotList, "ShootObject", "shot templates", report);
}

void TemplateListCheck::CheckEnemies(DataCheckReport& report) {
    Check(kEnemyList, "UnitAI", "enemy templates", report);
}

void TemplateListCheck::CheckPlayerTank(DataCheckReport& report) {
    CheckOne(kPlayerTank, "UnitPlayer", report);
}

void TemplateListCheck::CheckDefaultShootObject(DataCheckReport& report) {
    CheckOne(kDefaultShootObject, "ShootObject", report);
}

void TemplateListCheck::CheckOne(const std::string& resourcePath, const std::string& componentType,
                                 DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(resourcePath);
    const std::string rule = "the template carries a " + componentType;
    const rs::GameObject* root = rs::Assets::LoadTemplate(resourcePath);
    // The null test has to come first, because FindComponent is given the dereferenced root. Each
    // run of this method therefore ends in exactly one line: cannot be built, lacks the component,
    // or counted.
    if (root == nullptr) {
        report.Fail(file, "", rule, "cannot be built");
    } else if (rs::Assets::FindComponent(*root, componentType) == nullptr) {
        report.Fail(file, "template", rule, "carries no " + componentType);
    } else {
        report.Count(resourcePath + ": 1 " + componentType + " template");
    }
}

void TemplateListCheck::Check(const std::string& resourcePath, const std::string& componentType,
                              const char* what, DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(resourcePath);
    const nlohmann::json list = rs::AuthoredFile::Parse(file);
    if (!list.is_object()) {
        return;  // reported by the reader
    }
    const auto templates = list.find("templates");
    // The find result is compared with end before it is dereferenced. An empty array passes this
    // test and ends with a count of 0 rather than a failure.
    if (templates == list.end() || !templates->is_array()) {
        report.Fail(file, "templates", "a template list names its templates", "is missing or not a list");
        return;
    }
    const std::string rule = "list entries are templates with a " + componentType;
    size_t carrying = 0;
    for (size_t i = 0; i < templates->size(); ++i) {
        // Indices start at 0 as in the JSON array, so the third entry is reported as
        // "templates[2].asset".
        const std::string member = "templates[" + std::to_string(i) + "].asset";
        const nlohmann::json& entry = (*templates)[i];
        // The order of these tests matters: looking up a missing key with [] on a const JSON
        // object is undefined, and get would throw on a value that is not a string. An entry that
        // is not an object, has no asset, or has one of another type becomes an empty string and
        // shares the failure below with an asset that is itself empty.
        const std::string asset = entry.is_object() && entry.contains("asset") && entry["asset"].is_string()
                                      ? entry["asset"].get<std::string>()
                                      : std::string();
        if (asset.empty()) {
            report.Fail(file, member, rule, "does not name a template");
            continue;
        }
        const rs::GameObject* root = rs::Assets::LoadTemplate(asset);
        if (root == nullptr) {
            report.Fail(file, member, rule, "is \"" + asset + "\", which cannot be built");
        } else if (rs::Assets::FindComponent(*root, componentType) == nullptr) {
            report.Fail(file, member, rule, "is \"" + asset + "\", which carries no " + componentType);
        } else {
            ++carrying;
        }
    }
    // Counts only the entries that passed. With three shots listed, one of which cannot be built,
    // the line ends in "2 shot templates" beside one failure.
    report.Count(resourcePath + ": " + std::to_string(carrying) + " " + what);
}
