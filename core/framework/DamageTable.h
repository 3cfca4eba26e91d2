#pragma once

#include <vector>

#include "core/framework/ArmorType.h"
#include "core/framework/DamageType.h"
#include "platform/runtime/Component.h"

namespace Corvex {

// The armour table: the damage factor of each armour type against each damage type. A scene
// object carrying it fills the table from the damage-table database when it is created.
class DamageTable : public rs::Component {
    RS_COMPONENT(DamageTable, rs::Component)
public:
    RS_FIELDS()

    // Negative indices read entry 0; an index past the table (or a short modifier row) is factor 1.
    static float GetModifier(int armor, int damage);
    static const std::vector<ArmorType>& GetAllArmorType() { return armorTypeList; }
    static const std::vector<DamageType>& GetAllDamageType() { return damageTypeList; }
    static void SetTable(std::vector<ArmorType> armorTypes, std::vector<DamageType> damageTypes);

protected:
    void Awake() override;

private:
    static inline std::vector<ArmorType> armorTypeList;
    static inline std::vector<DamageType> damageTypeList;
};

}  // namespace Corvex
