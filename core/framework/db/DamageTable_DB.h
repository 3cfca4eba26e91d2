#pragma once

#include <vector>

#include "core/framework/ArmorType.h"
#include "core/framework/DamageType.h"
#include "platform/runtime/Fields.h"

namespace Corvex {

// The authored armour and damage types ("DB_Corvex/DamageTableDB"), loaded on first use.
class DamageTable_DB {
    RS_RECORD(DamageTable_DB)
public:
    static constexpr const char* kPath = "DB_Corvex/DamageTableDB";

    std::vector<ArmorType> armorTypeList;
    std::vector<DamageType> damageTypeList;
    RS_FIELDS(RS_F(armorTypeList), RS_F(damageTypeList))

    // None when the asset is missing or malformed (the next call tries again).
    static DamageTable_DB* Init();
    static DamageTable_DB* LoadDB();
};

}  // namespace Corvex
