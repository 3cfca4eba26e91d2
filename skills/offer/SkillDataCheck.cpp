/*
 * Checks the skill database and the run scene's offer template against the rules the skill code
 * relies on, reporting breaches through the DataCheckReport. A static registration hands Check to
 * the data checker, and Check loads the database once and passes it to one helper per rule. The
 * helpers share no state, and each goes through its data without waiting for the others to
 * succeed. The template helper also returns a count, which feeds the summary lines at the end.
 */
#include "skills/offer/SkillDataCheck.h"

#include <set>
#include <string>

#include "core/services/DataCheck.h"
#include "core/services/MyGameData.h"
#include "platform/data/Assets.h"
#include "platform/data/Localization.h"
#include "platform/runtime/GameObject.h"
#include "skills/SkillHandler.h"
#include "skills/buffs/BuffSkillControl.h"
#include "skills/handlers/damage_area/HandlerSkillDamageArea.h"
#include "skills/offer/SelectSkillControler.h"

namespace {

// Built during static initialisation, so linking this file in is enough to enter the check. It is
// registered under the offer template's path with .json added, Scenes/MainGame/SkillOffer.json.
const DataCheck::Registration kRegistration(std::string(SkillDataCheck::kOfferTemplate) + ".json",
                                            &SkillDataCheck::Check);

std::string DatabaseFile() {
    return DataCheckReport::FileOf(MyGameData::kPath);
}

// Names a record's field the way the report shows it: index 3 and SkillID give
// listGameSkill[3].SkillID.
std::string SkillMember(size_t index, const char* field) {
    return "listGameSkill[" + std::to_string(index) + "]." + field;
}

void CheckGuns(const MyGameData& data, DataCheckReport& report) {
    for (int i = 0; i < SkillDataCheck::kGunCount; ++i) {
        // A short list is reported once and ends the check. With five records, positions 0 to 4
        // are tested, i = 5 fails, and position 6 is not reported separately.
        if (i >= static_cast<int>(data.listGameSkill.size())) {
            report.Fail(DatabaseFile(), "listGameSkill", "the seven main guns at positions 0 to 6",
                        "holds only " + std::to_string(data.listGameSkill.size()) + " records");
            return;
        }
        if (data.listGameSkill[i].skillType != EGameSkillType::Weapon) {
            report.Fail(DatabaseFile(), SkillMember(i, "skillType"),
                        "the seven main guns at positions 0 to 6",
                        "is not a main gun (skill " + std::to_string(data.listGameSkill[i].SkillID) + ", " +
                            data.listGameSkill[i].Name + ")");
        }
    }
}

void CheckIds(const MyGameData& data, DataCheckReport& report) {
    std::set<int> seen;
    for (size_t i = 0; i < data.listGameSkill.size(); ++i) {
        // insert gives false in second when the id is already present, so the later record is the
        // one named. Ids 4, 7, 4 report index 2 and leave index 0 alone.
        if (!seen.insert(data.listGameSkill[i].SkillID).second) {
            report.Fail(DatabaseFile(), SkillMember(i, "SkillID"), "skill ids are unique",
                        "repeats the id " + std::to_string(data.listGameSkill[i].SkillID));
        }
    }
}

void CheckCombinations(MyGameData& data, DataCheckReport& report) {
    const auto& combinations = data.ListCombineSkills;
    // Too few records does not end the check; those present are still tested below.
    if (combinations.size() < static_cast<size_t>(SkillDataCheck::kCombinationCount)) {
        report.Fail(DatabaseFile(), "ListCombineSkills", "at least seventeen combinations",
                    "holds only " + std::to_string(combinations.size()));
    }
    for (size_t i = 0; i < combinations.size(); ++i) {
        const std::string member = "ListCombineSkills[" + std::to_string(i) + "]";
        // Ids must run 0, 1, 2 and so on in list order, so a record inserted in the middle without
        // renumbering makes each record whose id no longer matches its position fail.
        if (combinations[i].CombineID != static_cast<int>(i)) {
            report.Fail(DatabaseFile(), member + ".CombineID", "a combination's id is its position",
                        "is " + std::to_string(combinations[i].CombineID));
        }
        // The parts are looked up separately, so a record with two unknown skills gives two
        // reports.
        for (const int part : {combinations[i].CombineSkill1, combinations[i].CombineSkill2}) {
            if (data.FindSkill(part) == nullptr) {
                report.Fail(DatabaseFile(), member, "both parts are skills of the database",
                            "names the skill " + std::to_string(part) + ", which no record has");
            }
        }
    }
}

void CheckFirstOffer(MyGameData& data, DataCheckReport& report) {
    // The offer is read from the loaded template itself; no copy is made and no run needs to be
    // started.
    const rs::GameObject* part = rs::Assets::LoadTemplate(SkillDataCheck::kOfferTemplate);
    const std::string file = DataCheckReport::FileOf(SkillDataCheck::kOfferTemplate);
    const SelectSkillControler* controller =
        part ? part->GetComponentInChildren<SelectSkillControler>(true) : nullptr;
    if (controller == nullptr) {
        report.Fail(file, "", "the run scene has its skill offer", "holds no SelectSkillControler");
        return;
    }
    // An empty first offer passes, as there is no id to test.
    for (size_t i = 0; i < controller->ListFirstPlayerSkill.size(); ++i) {
        const int id = controller->ListFirstPlayerSkill[i];
        const GameSkill* skill = data.FindSkill(id);
        // The null test has to come first, because the type is read through the same pointer. A
        // main gun exists in the database but still fails here, since only active and buff skills
        // count as ready.
        const bool ready = skill != nullptr && (skill->skillType == EGameSkillType::ActiveSkill ||
                                                skill->skillType == EGameSkillType::BuffSkill);
        if (!ready) {
            report.Fail(file, "SelectSkillControler.ListFirstPlayerSkill[" + std::to_string(i) + "]",
                        "first-offer skills are in every run's ready list",
                        "names skill " + std::to_string(id) +
                            (skill ? " (" + skill->Name + "), which is not an active or buff skill"
                                   : ", which no record has"));
        }
    }
}

// Whether a record's template carries the handler that serves that record.
bool ServesRecord(const rs::GameObject& object, int skillID) {
    // Three kinds of component can serve a skill, and one match among them is enough. The first
    // two carry the id directly in CurrentSkillID.
    for (const SkillHandler* handler : object.GetComponentsInChildren<SkillHandler>(true)) {
        if (handler->CurrentSkillID == skillID) {
            return true;
        }
    }
    for (const HandlerSkillDamageArea* area : object.GetComponentsInChildren<HandlerSkillDamageArea>(true)) {
        if (area->CurrentSkillID == skillID) {
            return true;
        }
    }
    for (const BuffSkillControl* buff : object.GetComponentsInChildren<BuffSkillControl>(true)) {
        // A buff control finds its id indirectly: its buff type is an index into its own id list.
        // With type 2 and the list 11, 12, 13 it serves skill 13. The cast to an unsigned type
        // turns a negative value into a huge one, so the single bound test rejects both ends
        // before the list is read.
        const auto kind = static_cast<size_t>(buff->_sBuffType);
        if (kind < buff->ListBuffGameSkills.size() && buff->ListBuffGameSkills[kind] == skillID) {
            return true;
        }
    }
    return false;
}

// Counts the records whose template serves them; a missing template, or one that serves another
// record, fails: its card would be offered and do nothing.
size_t CheckTemplates(const MyGameData& data, DataCheckReport& report) {
    size_t serving = 0;
    for (size_t i = 0; i < data.listGameSkill.size(); ++i) {
        const GameSkill& skill = data.listGameSkill[i];
        const std::string which = std::to_string(skill.SkillID) + " (" + skill.Name + ")";
        // The empty reference is caught first because the next branch dereferences it.
        if (!skill.SkillObject) {
            report.Fail(DatabaseFile(), SkillMember(i, "SkillObject"), "a skill's template serves that skill",
                        "names no template for skill " + which);
        } else if (!ServesRecord(*skill.SkillObject, skill.SkillID)) {
            report.Fail(DatabaseFile(), SkillMember(i, "SkillObject"), "a skill's template serves that skill",
                        "carries no handler of skill " + which);
        } else {
            ++serving;
        }
    }
    return serving;
}

void CheckTerms(const MyGameData& data, DataCheckReport& report) {
    // Terms are reloaded before the first lookup, so the results do not rest on what was loaded
    // earlier.
    rs::Localization::ReloadTerms();
    const std::string folder = "localisation/";
    // Only the English text is demanded; a term missing in another language passes.
    const auto need = [&](const std::string& term) {
        if (rs::Localization::TextIn(term, "en").empty()) {
            report.Fail(folder, term, "every skill and combination term has an English text",
                        "has no English text");
        }
    };
    for (const GameSkill& skill : data.listGameSkill) {
        need("SkillName_" + std::to_string(skill.SkillID));
        // Levels in the keys count from zero, so the last one asked for is kMaxLevel - 1. Both the
        // id and the level go through GetTxtNum, the offer controller's own number formatting.
        for (int level = 0; level < GameSkill::kMaxLevel; ++level) {
            need("GameSkillTxt_" + SelectSkillControler::GetTxtNum(skill.SkillID) +
                 SelectSkillControler::GetTxtNum(level));
        }
    }
    for (const CombineSkill& combination : data.ListCombineSkills) {
        need("CombineName_" + std::to_string(combination.CombineID));
        need("CombineSkillText_" + std::to_string(combination.CombineID));
    }
}

}  // namespace

// Rule breaches do not stop the later checks, so one pass can report problems of several kinds,
// and the two summary counts are added even when some rules failed.
void SkillDataCheck::Check(DataCheckReport& report) {
    MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        return;  // the database's own check names the file
    }
    CheckGuns(*data, report);
    CheckIds(*data, report);
    CheckCombinations(*data, report);
    CheckFirstOffer(*data, report);
    CheckTerms(*data, report);
    // The count covers only records whose template serves them: with 30 records and two failing,
    // the line reads 28 of 30.
    const size_t serving = CheckTemplates(*data, report);
    report.Count("skill templates: " + std::to_string(serving) + " of " +
                 std::to_string(data->listGameSkill.size()) + " records carry their handler");
    report.Count("skills: " + std::to_string(data->listGameSkill.size()) + " in-run skills, " +
                 std::to_string(data->ListCombineSkills.size()) + " combinations");
}
