/*
 * Checks the authored lists of bosses, behaviour enemies and hazards and reports what breaks their
 * rules. Each registration ties a list file to a check, and each check goes through CheckList,
 * which loads the named templates and hands them to the rule for that list. The boss check then
 * also compares the wave tables with the boss list. A failure is added to the report and the walk
 * goes on, so one run shows the problems of many entries.
 */
#include "run/bosses/BossTemplateCheck.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/framework/UnitAI.h"
#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/data/AuthoredFile.h"
#include "run/bosses/BossAiMoveFoward.h"

namespace {

// These strings must stay above the registrations: objects in one source file are initialised in
// the order they are written, and the registrations build their file names from these.
const std::string kBossList = "Prefab_Corvex/Bosses/BossList";
const std::string kBehaviourList = "Prefab_Corvex/Enemies/Behaviours/BehaviourList";
const std::string kHazardList = "Prefab_Corvex/Hazards/HazardList";
const std::string kWaveTables = "ListData/AllLevelConfig";

const DataCheck::Registration kBosses(kBossList + ".json", &BossTemplateCheck::CheckBosses);
const DataCheck::Registration kBehaviours(kBehaviourList + ".json",
                                          &BossTemplateCheck::CheckBehaviourEnemies);
const DataCheck::Registration kHazards(kHazardList + ".json", &BossTemplateCheck::CheckHazards);

// Components that hand their own object back to the pool.
const char* const kSelfReturning[] = {"UnspawnObject", "MyShootObject", "BulletPoisonArea",
                                      "BossPointShootingBullet", "HeadBombFx"};

// Gives an empty string for anything but an object with a text "asset", so callers need only test
// for empty. The contains test has to come before the [] lookup, which on a const object requires
// the key to exist.
std::string AssetOf(const nlohmann::json& entry) {
    return entry.is_object() && entry.contains("asset") && entry["asset"].is_string()
               ? entry["asset"].get<std::string>()
               : std::string();
}

// The member of an object, or none when either is missing or of another kind: a hand-edited table
// may hold anything, and its wrong kinds are the table reader's to report.
const nlohmann::json* Member(const nlohmann::json& object, const char* key, nlohmann::json::value_t kind) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    // The pointer leads into the document passed in, so it is valid only while that document lives
    // unchanged.
    return found != object.end() && found->type() == kind ? &*found : nullptr;
}

const nlohmann::json* ListMember(const nlohmann::json& object, const char* key) {
    return Member(object, key, nlohmann::json::value_t::array);
}

// A group whose flag is absent or not a boolean counts as an ordinary one.
bool IsBossGroup(const nlohmann::json& group) {
    const nlohmann::json* boss = Member(group, "SubWaveBoss", nlohmann::json::value_t::boolean);
    return boss != nullptr && boss->get<bool>();
}

}  // namespace

void BossTemplateCheck::CheckBosses(DataCheckReport& report) {
    // This runs first and reports a list without a proper "templates" array, which is why the
    // table comparison can return quietly in that case.
    CheckList(kBossList, "boss templates", &BossRule, report);
    CheckTableBossesListed(report);
}

// The boss rules are those of the list, so a boss the tables fight outside it would go unchecked.
void BossTemplateCheck::CheckTableBossesListed(DataCheckReport& report) {
    // Both documents stay in local variables for the whole function because the pointers taken
    // below lead into them.
    const nlohmann::json list = rs::AuthoredFile::Parse(DataCheckReport::FileOf(kBossList));
    const nlohmann::json tables = rs::AuthoredFile::Parse(DataCheckReport::FileOf(kWaveTables));
    const nlohmann::json* entries = ListMember(list, "templates");
    const nlohmann::json* chapters = ListMember(tables, "AllLevelConfig");
    if (entries == nullptr || chapters == nullptr) {
        return;  // reported by the readers
    }
    std::set<std::string> listed;
    for (const nlohmann::json& entry : *entries) {
        listed.insert(AssetOf(entry));
    }
    // Being a set, it yields one failure for a boss fought in many waves, and the failures come
    // out sorted by name.
    std::set<std::string> unlisted;
    for (const nlohmann::json& chapter : *chapters) {
        const nlohmann::json* rows = ListMember(chapter, "ListWave");
        if (rows == nullptr) {
            continue;
        }
        for (const nlohmann::json& row : *rows) {
            const nlohmann::json* groups = ListMember(row, "_SubWaveItems");
            if (groups == nullptr) {
                continue;
            }
            for (const nlohmann::json& group : *groups) {
                const nlohmann::json* prefab = Member(group, "EnemyPrefab", nlohmann::json::value_t::object);
                const std::string asset = prefab ? AssetOf(*prefab) : std::string();
                if (IsBossGroup(group) && !listed.contains(asset)) {
                    unlisted.insert(asset);
                }
            }
        }
    }
    for (const std::string& asset : unlisted) {
        report.Fail(DataCheckReport::FileOf(kBossList), "templates",
                    "every boss the wave tables fight is a listed boss template",
                    "has no entry for \"" + asset + "\"");
    }
}

void BossTemplateCheck::CheckBehaviourEnemies(DataCheckReport& report) {
    CheckList(kBehaviourList, "behaviour enemy templates", &UnitRule, report);
}

void BossTemplateCheck::CheckHazards(DataCheckReport& report) {
    CheckList(kHazardList, "boss hazard templates", &HazardRule, report);
}

// A missing "templates" array fails once and ends the check. An entry that cannot be loaded fails
// and is skipped, since the rule needs a built template, and the entries after it are still
// checked.
void BossTemplateCheck::CheckList(const std::string& resourcePath, const char* what, EntryRule rule,
                                  DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(resourcePath);
    const nlohmann::json list = rs::AuthoredFile::Parse(file);
    if (!list.is_object()) {
        return;  // reported by the reader
    }
    const auto templates = list.find("templates");
    if (templates == list.end() || !templates->is_array()) {
        report.Fail(file, "templates", "a template list names its templates", "is missing or not a list");
        return;
    }
    for (size_t i = 0; i < templates->size(); ++i) {
        // Indexes count from zero, so the third entry is reported as templates[2].asset; the rule
        // gets the same text with the asset name in brackets.
        const std::string member = "templates[" + std::to_string(i) + "].asset";
        const std::string asset = AssetOf((*templates)[i]);
        // A null root has two causes, no name or a failed build, and the message below tells them
        // apart by the empty name.
        const rs::GameObject* root = asset.empty() ? nullptr : rs::Assets::LoadTemplate(asset);
        if (root == nullptr) {
            report.Fail(
                file, member, "list entries are templates that build",
                asset.empty() ? "does not name a template" : "is \"" + asset + "\", which cannot be built");
            continue;
        }
        rule(*root, file, member + " (" + asset + ")", report);
    }
    // The total covers every entry of the list, those that failed included.
    report.Count(resourcePath + ": " + std::to_string(templates->size()) + " " + what);
}

void BossTemplateCheck::UnitRule(const rs::GameObject& root, const std::string& file,
                                 const std::string& member, DataCheckReport& report) {
    if (rs::Assets::FindComponent(root, "UnitAI") == nullptr) {
        report.Fail(file, member, "list entries are enemy units", "carries no UnitAI");
    }
}

void BossTemplateCheck::BossRule(const rs::GameObject& root, const std::string& file,
                                 const std::string& member, DataCheckReport& report) {
    UnitRule(root, file, member, report);
    // Casting null gives null, so a template without the component just skips the tests that need
    // it. A missing UnitAI has already been reported by UnitRule.
    const auto* unit = dynamic_cast<const Corvex::UnitAI*>(rs::Assets::FindComponent(root, "UnitAI"));
    const auto* charger =
        dynamic_cast<const BossAiMoveFoward*>(rs::Assets::FindComponent(root, "BossAiMoveFoward"));
    // The wind-up is spent inside RushTime: 0.8 fails, while exactly 1 passes and leaves no time
    // for the charge itself.
    if (charger != nullptr && charger->RushTime < BossAiMoveFoward::kWindUp) {
        report.Fail(file, member + ".BossAiMoveFoward.RushTime",
                    "a rush stage lasts at least its 1 s wind-up", "is " + std::to_string(charger->RushTime));
    }
    const bool movesItself =
        charger != nullptr || rs::Assets::FindComponent(root, "BossAiRandomMovement") != nullptr;
    const bool chases = unit != nullptr && unit->moveSpeed != 0;
    // BossAiRandomMovement sets the position itself every frame, so a second source of movement
    // would compete with it. Either a non-zero moveSpeed or an agent is enough to fail; both
    // together still give one failure.
    if (movesItself && (chases || rs::Assets::FindComponent(root, "NavMeshAgent") != nullptr)) {
        report.Fail(file, member, "a boss that moves itself has no chase of its own",
                    "has a moveSpeed or a navigation agent");
    }
}

void BossTemplateCheck::HazardRule(const rs::GameObject& root, const std::string& file,
                                   const std::string& member, DataCheckReport& report) {
    // One match is enough. BossPointShootingBullet, for example, qualifies because its
    // WaitDeactive routine unspawns its own object.
    for (const char* component : kSelfReturning) {
        if (rs::Assets::FindComponent(root, component) != nullptr) {
            return;
        }
    }
    // The message spells out the names held in kSelfReturning, so a change to that array has to be
    // repeated here.
    report.Fail(file, member, "a hazard, effect or marker returns itself to the pool",
                "carries none of UnspawnObject, MyShootObject, BulletPoisonArea, BossPointShootingBullet, "
                "HeadBombFx");
}
