/*
 * Checks the stored decor asset, then the decor part of the run scene, and adds a failure to the
 * report for each broken rule. The halves are independent: an asset that cannot be loaded ends
 * only its own half. Otherwise a failed rule does not stop the later ones, so one pass reports
 * them together.
 */
#include "run/decor/DecorDataCheck.h"

#include "core/framework/Unit.h"
#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "run/decor/DecorObjectSpawn.h"
#include "run/decor/DecorTables.h"

namespace {

// Built during static initialisation, which ties Check to the decor file's name; nothing in this
// class has to call it.
const DataCheck::Registration kRegistration(std::string(DecorTables::kPath) + ".json",
                                            &DecorDataCheck::Check);

constexpr int kMaxPiecesPerProp = 200;

}  // namespace

void DecorDataCheck::Check(DataCheckReport& report) {
    CheckStoredDecor(report);
    CheckScenePart(report);
}

void DecorDataCheck::CheckStoredDecor(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(DecorTables::kPath);
    const DecorTables* tables = rs::Assets::Load<DecorTables>(DecorTables::kPath);
    if (tables == nullptr) {
        report.Fail(file, "", "the arena decor loads", "cannot be read as the per-chapter decor");
        return;
    }
    const auto& levels = tables->ListDecorData;
    // Extra entries pass and only a shortfall fails, because the spawner would reuse the last
    // entry for the chapters beyond it.
    if (levels.size() < static_cast<size_t>(kChapters)) {
        report.Fail(file, "ListDecorData", "a decor entry for every chapter",
                    "holds " + std::to_string(levels.size()) + " entries, not " + std::to_string(kChapters));
    }
    size_t props = 0;
    for (size_t level = 0; level < levels.size(); ++level) {
        const auto& items = levels[level].ListdecorPropItems;
        const std::string where = "ListDecorData[" + std::to_string(level) + "].ListdecorPropItems";
        if (items.empty()) {
            report.Fail(file, where, "grass first, then the props", "is empty");
        }
        for (size_t p = 0; p < items.size(); ++p) {
            const std::string member = where + "[" + std::to_string(p) + "]";
            // This holds for item 0 as well, although the spawner draws its grass from AllGrass
            // and does not use that item's template.
            if (!items[p].PropPrefab) {
                report.Fail(file, member + ".PropPrefab", "every prop names a template", "names none");
            }
            // Both ends are allowed: 0 and 200 pass, -1 and 201 fail.
            if (items[p].SpawnNum < 0 || items[p].SpawnNum > kMaxPiecesPerProp) {
                report.Fail(file, member + ".SpawnNum", "0 to 200 pieces per scatter",
                            "is " + std::to_string(items[p].SpawnNum));
            }
        }
        props += items.size();
    }
    // Added even after failures, and it counts kinds, not pieces: 20 chapters with 5 items each
    // give 100.
    report.Count(std::string(DecorTables::kPath) + ": " + std::to_string(levels.size()) + " chapters, " +
                 std::to_string(props) + " prop kinds");
}

void DecorDataCheck::CheckScenePart(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(kDecorPart);
    const DecorObjectSpawn* decor = rs::Assets::Load<DecorObjectSpawn>(kDecorPart);
    if (decor == nullptr) {
        report.Fail(file, "", "the arena decor part of the run scene",
                    "holds no DecorObjectSpawn on its root");
        return;
    }
    // Floor indexes start at 0, so boss floor 23 needs 24 materials; with fewer, SetFloor would
    // show the first floor instead.
    if (decor->AllMaterial.size() < static_cast<size_t>(kFloors)) {
        report.Fail(file, "AllMaterial", "at least 24 floors (13 duel, 20 room, 23 boss)",
                    "holds " + std::to_string(decor->AllMaterial.size()));
    }
    if (!decor->MainBg) {
        report.Fail(file, "MainBg", "a floor whose material changes", "names no mesh renderer");
    }
    // With another path the scene would load decor that CheckStoredDecor never looked at.
    if (decor->DecorDataPath != DecorTables::kPath) {
        report.Fail(file, "DecorDataPath", "the checked stored decor", "is " + decor->DecorDataPath);
    }
    // The generator makes NumberLevel entries, so a smaller number would produce a file that fails
    // the ListDecorData rule.
    if (decor->NumberLevel < kChapters) {
        report.Fail(file, "NumberLevel", "decor generated for every chapter",
                    "is " + std::to_string(decor->NumberLevel));
    }
    CheckTemplates(*decor, file, report);
}

void DecorDataCheck::CheckTemplates(const DecorObjectSpawn& decor, const std::string& file,
                                    DataCheckReport& report) {
    const auto checkList = [&](const std::vector<rs::Ref<rs::GameObject>>& list, const std::string& member) {
        if (list.empty()) {
            report.Fail(file, member, "templates to scatter", "is empty");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) {
                report.Fail(file, member + "[" + std::to_string(i) + "]", "every entry is a template",
                            "names none");
            }
        }
    };
    checkList(decor.AllGrass, "AllGrass");
    checkList(decor.AllDecorItem, "AllDecorItem");
    checkList(decor.AllBoxProps, "AllBoxProps");
    // A box needs a Unit because SpawnBoxRandom gives it its hit points there. Empty slots are
    // passed over here, as checkList has already reported them.
    for (size_t i = 0; i < decor.AllBoxProps.size(); ++i) {
        const rs::GameObject* box = decor.AllBoxProps[i].get();
        if (box != nullptr && box->GetComponent<Corvex::Unit>() == nullptr) {
            report.Fail(file, "AllBoxProps[" + std::to_string(i) + "]", "boxes can be broken",
                        box->name() + " carries no Unit");
        }
    }
}
