/*
 * Checks the game database and the block list against the rules the game relies on, adding each
 * broken rule to the report. Check loads the database once and passes it to six private checks,
 * which share no state and do not stop at a broken entry, so one run shows everything that is
 * wrong. Several of them walk the same catalogue and leave a fault to the check that owns it,
 * which keeps one mistake from being reported under several rules. The helpers at the top build
 * the file paths and member names that tell a reader where to look.
 */
#include "core/services/GameDataCheck.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "core/services/BlackListUserData.h"
#include "core/services/DataCheck.h"
#include "core/services/MyGameData.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Transform.h"

namespace {

// Both files are checked here but registered apart, so each has its own entry point and neither
// result depends on the other.
const DataCheck::Registration kRegistration("ListData/MyGameData.json", &GameDataCheck::Check);
const DataCheck::Registration kBlackList("ListData/BlackListUser.json", &GameDataCheck::CheckBlackList);

// Each count is the last enumerator plus one. A kind added after that enumerator is reported as
// out of range until it is named here.
constexpr int kItemTypes = static_cast<int>(EItemType::Accelerator) + 1;
constexpr int kWeaponTypes = static_cast<int>(EWeaponType::MultiMissile) + 1;
constexpr int kRarities = static_cast<int>(EItemRarity::DIVINE) + 1;
constexpr size_t kAbilitySlots = 4;
constexpr int kPools = 8;  // TypeUnique 0 to 7: the deal and chest pools and the two special sets

std::string File() {
    return DataCheckReport::FileOf(MyGameData::kPath);
}

std::string ItemMember(size_t index, const char* field) {
    return "AllItemData[" + std::to_string(index) + "]." + field;
}

// A kind stored as a number in the catalogue, against the number of kinds there are.
template <class Enum>
bool InRange(Enum value, int count) {
    // The stored number may match no enumerator, so it is compared as an integer; negative numbers
    // fail too.
    const int number = static_cast<int>(value);
    return number >= 0 && number < count;
}

// The data file a template was loaded from.
std::string TemplateFile(const rs::Object* target) {
    const std::string path = rs::Assets::NameOf(target).first;
    // A target without a known path is reported against the game database, where the reference to
    // it is written.
    return path.empty() ? File() : DataCheckReport::FileOf(path);
}

// Where a field of a component on a template's root is written in its file.
std::string RootFieldMember(const rs::Component& component, const char* field) {
    // Finds the component by its address, since its position among the root's components is what
    // names it in the file. The third component's ammoCap becomes
    // "template.components[2].fields.ammoCap".
    const auto& components = component.gameObject()->components();
    size_t index = 0;
    while (index < components.size() && components[index].get() != &component) {
        ++index;
    }
    return "template.components[" + std::to_string(index) + "].fields." + field;
}

// A pool number as authored: "3", "2.5".
std::string PoolText(float pool) {
    std::ostringstream text;
    // A stream drops trailing zeros, where std::to_string would write 2.5 as "2.500000".
    text << pool;
    return text.str();
}

}  // namespace

void GameDataCheck::CheckCatalogue(const MyGameData& data, DataCheckReport& report) {
    // An empty catalogue also makes the later checks report every item type without a starter and
    // all eight pools as empty.
    if (data.AllItemData.empty()) {
        report.Fail(File(), "AllItemData", "a catalogue to draw from",
                    "is empty: the catalogue has no items");
    }
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        const MyIten& item = data.AllItemData[i];
        // The index is the item's identity: saved item records hold it and look the entry up by
        // position, so entries must not be reordered or removed from the middle.
        if (item.IdInMyGameData != static_cast<int>(i)) {
            report.Fail(File(), ItemMember(i, "IdInMyGameData"), "each catalogue entry at its own index",
                        "is " + std::to_string(item.IdInMyGameData) + " at index " + std::to_string(i));
        }
        if (!InRange(item.ItemType, kItemTypes)) {
            report.Fail(File(), ItemMember(i, "ItemType"), "item types in range",
                        "is " + std::to_string(static_cast<int>(item.ItemType)) + ", not 0 to " +
                            std::to_string(kItemTypes - 1));
        }
        if (!InRange(item.TypeWeapon, kWeaponTypes)) {
            // The else keeps this to one problem per item: a number outside the range is reported
            // as such, and None is tested only when the number is valid.
            report.Fail(File(), ItemMember(i, "TypeWeapon"), "weapon types in range",
                        "is " + std::to_string(static_cast<int>(item.TypeWeapon)) + ", not 0 to " +
                            std::to_string(kWeaponTypes - 1));
        } else if (item.ItemType == EItemType::Weapon && item.TypeWeapon == EWeaponType::None) {
            report.Fail(File(), ItemMember(i, "TypeWeapon"), "weapon types in range",
                        "is 0 (None) on a weapon item, which gives the tank no gun");
        }
        if (!InRange(item.ItemRarity, kRarities)) {
            report.Fail(File(), ItemMember(i, "ItemRarity"), "rarities in range",
                        "is " + std::to_string(static_cast<int>(item.ItemRarity)) + ", not 0 to " +
                            std::to_string(kRarities - 1));
        }
        if (item.AbilitySlot.size() != kAbilitySlots) {
            report.Fail(File(), ItemMember(i, "AbilitySlot"), "four ability slots on every item",
                        "holds " + std::to_string(item.AbilitySlot.size()) + " slots");
        }
    }
}

void GameDataCheck::CheckStarterItems(const MyGameData& data, DataCheckReport& report) {
    std::map<int, size_t> starters;  // item type -> index of its starter item
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        const MyIten& item = data.AllItemData[i];
        // Types out of range are left to CheckCatalogue; letting them in would add a map entry
        // that the loop over the valid types never looks at.
        if (item.ItemUniqueID != 0 || !InRange(item.ItemType, kItemTypes)) {
            continue;
        }
        // emplace keeps the entry already there, so the first starter stays the reference:
        // starters of one type at 2, 5 and 9 give problems for 5 and 9, both naming 2.
        const auto [first, added] = starters.emplace(static_cast<int>(item.ItemType), i);
        if (!added) {
            report.Fail(File(), ItemMember(i, "ItemUniqueID"), "one starter item of each type",
                        "is 0, a second starter item of type " +
                            std::to_string(static_cast<int>(item.ItemType)) + " (the first is AllItemData[" +
                            std::to_string(first->second) + "])");
        }
    }
    // Goes through the types rather than the items, because a type with no starter leaves no entry
    // behind to find.
    for (int type = 0; type < kItemTypes; ++type) {
        if (!starters.contains(type)) {
            report.Fail(File(), "AllItemData", "one starter item of each type",
                        "holds no starter item (ItemUniqueID 0) of type " + std::to_string(type));
        }
    }
}

void GameDataCheck::CheckMainGuns(const MyGameData& data, DataCheckReport& report) {
    for (size_t i = 0; i < data.AllWeapons.size(); ++i) {
        const std::string member = "AllWeapons[" + std::to_string(i) + "]";
        const Corvex::Weapon* weapon = data.AllWeapons[i].get();
        if (weapon == nullptr) {
            report.Fail(File(), member, "weapon list order", "is not a template with a Weapon");
            // The remaining tests read the weapon, so an empty entry ends here.
            continue;
        }
        // Weapon type 0 is None and has no gun, so the list starts at type 1: index 0 must hold ID
        // 1 and index 4 must hold ID 5.
        if (weapon->ID != static_cast<int>(i) + 1) {
            report.Fail(File(), member, "weapon list order",
                        "holds weapon ID " + std::to_string(weapon->ID) +
                            "; the list is in weapon type order (ID " + std::to_string(i + 1) +
                            " here, the TypeWeapon it serves)");
        }
        // This problem is filed under the weapon's own template, where the value is written, and
        // the detail names the list entry that led there.
        if (weapon->ammoCap != -1) {
            report.Fail(TemplateFile(weapon), RootFieldMember(*weapon, "ammoCap"), "main guns never run dry",
                        "is " + std::to_string(weapon->ammoCap) + " on the main gun " + member +
                            "; a main gun's reserve is unlimited (-1)");
        }
    }
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        const int type = static_cast<int>(data.AllItemData[i].TypeWeapon);
        // Type t is served by index t - 1, so a type equal to the list's size still fits: with 4
        // weapons, type 4 uses index 3 and type 5 is reported. None and types out of range are
        // left to CheckCatalogue.
        if (type > 0 && type<kWeaponTypes&& static_cast<size_t>(type)> data.AllWeapons.size()) {
            report.Fail(File(), ItemMember(i, "TypeWeapon"), "weapon list order",
                        "is " + std::to_string(type) + " but AllWeapons holds no weapon at index " +
                            std::to_string(type - 1));
        }
    }
}

void GameDataCheck::CheckTankModels(const MyGameData& data, DataCheckReport& report) {
    for (size_t i = 0; i < data.allTankModels.size(); ++i) {
        const rs::GameObject* model = data.allTankModels[i].get();
        const std::string member = "allTankModels[" + std::to_string(i) + "]";
        // The tests form a chain because the later ones read the model. A model gives at most one
        // problem, so one without a pivot may show a missing TankModel only once the pivot is
        // there.
        if (model == nullptr) {
            report.Fail(File(), member, "tank models with a turret pivot", "is not a template");
        } else if (model->transform()->Find("TankPivoit") == nullptr) {
            report.Fail(TemplateFile(model), "template.children", "tank models with a turret pivot",
                        "hold no TankPivoit object, which the turret turns and the barrel recoils on");
        } else if (rs::Assets::FindComponent(*model, "TankModel") == nullptr) {
            report.Fail(TemplateFile(model), "template.components", "tank models with a turret pivot",
                        "carries no TankModel, which the run reads the barrel and muzzle from");
        }
    }
}

// A damaged entry here would otherwise surface only as a tank without a gun or a model at run start.
void GameDataCheck::CheckWeaponItems(const MyGameData& data, DataCheckReport& report) {
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        const MyIten& item = data.AllItemData[i];
        // Index of the weapon's tank model, by the same shift of one as the weapon list: type 1
        // uses model 0, and None becomes -1.
        const int entry = static_cast<int>(item.TypeWeapon) - 1;
        if (item.ItemType != EItemType::Weapon || entry < 0) {
            continue;  // a weapon item of type None is reported with the catalogue
        }
        // Whole numbers this small are exact in a float, so the direct comparison is reliable.
        if (item.TypeUnique != static_cast<float>(item.TypeWeapon)) {
            // The arena and the duel read a weapon's tank from its pool, the preview from its type.
            report.Fail(
                File(), ItemMember(i, "TypeUnique"), "a weapon's pool is its weapon type",
                "is " + PoolText(item.TypeUnique) + " on a weapon of type " + std::to_string(entry + 1));
        }
        // The cast is sound because negative entries were skipped above. With 6 models, type 6
        // reads index 5 and passes, while type 7 is reported.
        if (static_cast<size_t>(entry) >= data.allTankModels.size()) {
            report.Fail(File(), ItemMember(i, "TypeWeapon"), "weapon items name a tank model",
                        "is " + std::to_string(entry + 1) + " but allTankModels holds no model at index " +
                            std::to_string(entry));
        }
    }
}

// The shop draws from every pool, so none may be empty.
void GameDataCheck::CheckPools(const MyGameData& data, DataCheckReport& report) {
    std::set<int> pools;
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        const float pool = data.AllItemData[i].TypeUnique;
        // Tested before the cast below, which is undefined for a float outside the range of int.
        // 2.5 fails the floor comparison, NaN fails it because it equals nothing, and infinity
        // fails the upper bound.
        if (pool != std::floor(pool) || pool < 0 || pool >= kPools) {
            report.Fail(File(), ItemMember(i, "TypeUnique"), "pools are whole numbers 0 to 7",
                        "is " + PoolText(pool));
            // A bad pool number is not rounded into a pool, so it cannot hide that the pool is
            // empty.
            continue;
        }
        pools.insert(static_cast<int>(pool));
    }
    for (int pool = 0; pool < kPools; ++pool) {
        if (!pools.contains(pool)) {
            report.Fail(File(), "AllItemData", "every pool holds an item",
                        "holds no item of TypeUnique " + std::to_string(pool));
        }
    }
}

void GameDataCheck::CheckBlackList(DataCheckReport& report) {
    const std::string file = DataCheckReport::FileOf(BlackListUserData::kPath);
    // An empty block list is valid and is counted as 0 players; only a list that cannot be loaded
    // is a problem.
    const BlackListUserData* blocked = rs::Assets::Load<BlackListUserData>(BlackListUserData::kPath);
    if (blocked == nullptr) {
        report.Fail(file, "", "the block list loads", "cannot be read as the block list");
        return;
    }
    report.Count(std::string(BlackListUserData::kPath) + ": " +
                 std::to_string(blocked->BlackListUser.size()) + " blocked players");
}

void GameDataCheck::Check(DataCheckReport& report) {
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        report.Fail(File(), "", "the game database loads", "cannot be read as the game database");
        return;
    }
    // The checks only read the database, so their order decides nothing but the order of the
    // problems in the report.
    CheckCatalogue(*data, report);
    CheckStarterItems(*data, report);
    CheckMainGuns(*data, report);
    CheckTankModels(*data, report);
    CheckWeaponItems(*data, report);
    CheckPools(*data, report);
    report.Count(std::string(MyGameData::kPath) + ": " + std::to_string(data->AllItemData.size()) +
                 " catalogue items, " + std::to_string(data->AllItemSkills.size()) +
                 " equipment abilities, " + std::to_string(data->listGameSkill.size()) + " in-run skills, " +
                 std::to_string(data->AllWeapons.size()) + " weapons, " +
                 std::to_string(data->allTankModels.size()) + " tank models");
}
