/*
 * Checks the templates of the equipment tab and the tank preview, so that a missing part is
 * reported by name instead of leaving a gap on screen. Two static registrations tie each check to
 * its template's .json path. Each check loads the template, reports and stops if the expected
 * component is not on the root, and otherwise goes on through its findings and ends with a count,
 * even when some of them failed.
 */
#include "items/inventory/InventoryTabCheck.h"

#include <string>

#include "core/services/DataCheck.h"
#include "items/inventory/InventoryTab.h"
#include "items/totals/TankUi.h"
#include "platform/data/Assets.h"

namespace {

// The path comes from a constexpr constant, so building it needs no other static object to exist
// yet.
const DataCheck::Registration kTabCheck(std::string(InventoryTab::kTemplate) + ".json",
                                        &InventoryTabCheck::CheckTab);
const DataCheck::Registration kPreviewCheck(std::string(InventoryTabCheck::kPreview) + ".json",
                                            &InventoryTabCheck::CheckPreview);

constexpr const char* kPartsRule = "the tab's parts are in place";

void CheckSlots(const InventoryTab& tab, const std::string& file, DataCheckReport& report) {
    // A wrong count ends the check here: the position in the list is the item type, so with
    // entries missing or extra the index in a message could point at the wrong type.
    if (tab.ListEquipItem.size() != 6) {
        report.Fail(file, "ListEquipItem", kPartsRule, "needs one slot per item type (6)");
        return;
    }
    for (size_t type = 0; type < tab.ListEquipItem.size(); ++type) {
        // InventoryTab::PopSlot animates this picture and does nothing without it.
        if (!tab.ListEquipItem[type] || !tab.ListEquipItem[type]->ImageThump) {
            report.Fail(file, "ListEquipItem[" + std::to_string(type) + "]", kPartsRule,
                        "names no slot with a picture");
        }
    }
}

void CheckParts(const InventoryTab& tab, const std::string& file, DataCheckReport& report) {
    // InventoryTab tests these references before use and skips the work when one is empty, so a
    // gap would raise no error at run time.
    const std::pair<bool, const char*> parts[] = {
        {static_cast<bool>(tab.SingerItemPrefab), "SingerItemPrefab"},
        {static_cast<bool>(tab.ItemGroup), "ItemGroup"},
        {static_cast<bool>(tab.ItemContentwrap), "ItemContentwrap"},
        {static_cast<bool>(tab._scroll), "_scroll"},
        {static_cast<bool>(tab.PopupDetailItem), "PopupDetailItem"},
        {static_cast<bool>(tab.Totals), "Totals"},
        {static_cast<bool>(tab.MergeButton), "MergeButton"},
        {static_cast<bool>(tab.MergeNotiObj), "MergeNotiObj"},
        {static_cast<bool>(tab.MergeScreenPrefab), "MergeScreenPrefab"},
    };
    for (const auto& [present, member] : parts) {
        if (!present) {
            report.Fail(file, member, kPartsRule, "refers to nothing");
        }
    }
    // Guarded by the reference itself, because a missing prefab was already reported above.
    if (tab.SingerItemPrefab && tab.SingerItemPrefab->Spriteframe.size() != 6) {
        report.Fail(file, "SingerItemPrefab.Spriteframe", kPartsRule, "needs the six rarity frames");
    }
    // Four is an upper limit only; fewer lines pass.
    if (tab.PopupDetailItem && tab.PopupDetailItem->SkillEffectTxt.size() > 4) {
        report.Fail(file, "PopupDetailItem.SkillEffectTxt", "an item has four ability slots",
                    "holds more than four lines");
    }
}

}  // namespace

void InventoryTabCheck::CheckTab(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(InventoryTab::kTemplate);
    const rs::GameObject* root = rs::Assets::LoadTemplate(InventoryTab::kTemplate);
    const InventoryTab* tab = root ? root->GetComponent<InventoryTab>() : nullptr;
    if (tab == nullptr) {
        report.Fail(file, "", "the equipment tab loads", "has no InventoryTab on its root");
        return;
    }
    CheckParts(*tab, file, report);
    CheckSlots(*tab, file, report);
    report.Count(std::string(InventoryTab::kTemplate) + ": " + std::to_string(tab->ListEquipItem.size()) +
                 " slots");
}

void InventoryTabCheck::CheckPreview(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(kPreview);
    const rs::GameObject* root = rs::Assets::LoadTemplate(kPreview);
    const TankUi* preview = root ? root->GetComponent<TankUi>() : nullptr;
    if (preview == nullptr) {
        report.Fail(file, "", "the tank preview loads", "has no TankUi on its root");
        return;
    }
    if (!preview->TankPlace) {
        report.Fail(file, "TankPlace", "the tank preview's parts are in place", "refers to nothing");
    }
    // More than seven models pass, since only a shortfall fails. The message spells the 7 out, so
    // it has to change together with kWeaponFamilies.
    if (static_cast<int>(preview->ListTankUi.size()) < kWeaponFamilies) {
        report.Fail(file, "ListTankUi", "every weapon family has its tank",
                    "holds " + std::to_string(preview->ListTankUi.size()) + " models, fewer than 7");
    }
    for (size_t i = 0; i < preview->ListTankUi.size(); ++i) {
        if (!preview->ListTankUi[i]) {
            report.Fail(file, "ListTankUi[" + std::to_string(i) + "]", "every weapon family has its tank",
                        "refers to no template");
        }
    }
    report.Count(std::string(kPreview) + ": " + std::to_string(preview->ListTankUi.size()) + " tank models");
}
