/*
 * Checks that the texts the item screens look up exist in English, and reports each one that does
 * not. The check is registered by a namespace-level constant during static initialisation, so no
 * call to it appears here. It reloads the terms, tests the fixed labels, then gathers the ability
 * ids from the game data and derives a term from each.
 */
#include "items/service/ItemDataCheck.h"

#include <map>
#include <string>

#include "core/services/DataCheck.h"
#include "core/services/MyGameData.h"
#include "items/service/MyItemManager.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"

namespace {

const DataCheck::Registration kTermsCheck(ItemDataCheck::kTerms, &ItemDataCheck::CheckTerms);

constexpr const char* kLabels[] = {"Txt_NOMAL",  "Txt_GOOD",   "Txt_EPIC",   "Txt_LEGENDARY",
                                   "Txt_MYTHIC", "Txt_DIVINE", "Txt_Level",  "Txt_Current",
                                   "Txt_Equip",  "Txt_Unquip", "Txt_NotRes", "Txt_added"};

bool HasEnglish(const std::string& term) {
    // Names the language explicitly, so the result does not depend on the one in use; an empty
    // text counts as missing.
    return !rs::Localization::TextIn(term, "en").empty();
}

// Every ability id the screens can show, each with where it is first named.
std::map<int, std::string> AbilityIds(const MyGameData& data) {
    std::map<int, std::string> ids;
    for (size_t i = 0; i < data.AllItemSkills.size(); ++i) {
        // emplace keeps the first entry of an id, so the skill list takes precedence over the
        // catalogue slots and a shared id is reported once.
        ids.emplace(data.AllItemSkills[i].ItemSkillID, "AllItemSkills[" + std::to_string(i) + "]");
    }
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        const std::vector<ItemSkill>& slots = data.AllItemData[i].AbilitySlot;
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            ids.emplace(slots[slot].ItemSkillID,
                        "AllItemData[" + std::to_string(i) + "].AbilitySlot[" + std::to_string(slot) + "]");
        }
    }
    return ids;
}

}  // namespace

void ItemDataCheck::CheckTerms(DataCheckReport& report) {
    const std::string file = (rs::Paths::dataDir() / kTerms).string();
    rs::Localization::ReloadTerms();
    for (const char* label : kLabels) {
        if (!HasEnglish(label)) {
            report.Fail(file, label, "every item label has its text", "has no English text");
        }
    }
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        return;  // the database's own check reports it
    }
    const std::map<int, std::string> ids = AbilityIds(*data);
    for (const auto& [id, where] : ids) {
        // Only single digits are padded: id 7 becomes "ItemAbility_07" and id 12 "ItemAbility_12".
        const std::string term = kAbilityPrefix + MyItemManager::GetNumberstring(id);
        if (!HasEnglish(term)) {
            report.Fail(file, term, "every ability id has its text",
                        "is missing: ability " + std::to_string(id) + " of " + where + " would show no line");
        }
    }
    report.Count(std::string(kTerms) + ": " + std::to_string(ids.size()) + " ability terms checked");
}
