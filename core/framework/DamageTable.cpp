/*
 * Copies the armour and damage lists from the database into static storage when a component is
 * created, and answers lookups from there. The lists belong to the class, so they outlive the
 * component until SetTable replaces them.
 */
#include "core/framework/DamageTable.h"

#include <algorithm>

#include "core/framework/db/DamageTable_DB.h"
#include "platform/runtime/ComponentRegistry.h"

namespace Corvex {

RS_REGISTER_COMPONENT(DamageTable);

float DamageTable::GetModifier(int armor, int damage) {
    const size_t armorIndex = static_cast<size_t>(std::max(armor, 0));
    const size_t damageIndex = static_cast<size_t>(std::max(damage, 0));
    if (armorIndex >= armorTypeList.size() || damageIndex >= damageTypeList.size()) {
        return 1;
    }
    const std::vector<float>& modifiers = armorTypeList[armorIndex].modifiers;
    // A row of two modifiers asked for damage index 2 gives 1.
    return damageIndex < modifiers.size() ? modifiers[damageIndex] : 1;
}

void DamageTable::SetTable(std::vector<ArmorType> armorTypes, std::vector<DamageType> damageTypes) {
    armorTypeList = std::move(armorTypes);
    damageTypeList = std::move(damageTypes);
}

void DamageTable::Awake() {
    if (const DamageTable_DB* database = DamageTable_DB::Init()) {
        SetTable(database->armorTypeList, database->damageTypeList);
    }
}

}  // namespace Corvex
