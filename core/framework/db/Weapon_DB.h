#pragma once

#include <vector>

#include "core/framework/db/Weapon.h"
#include "platform/runtime/Fields.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// The weapon templates ("DB_Corvex/WeaponDB"), loaded on first use. objList keeps, position for
// position, the template objects that carry the weapons.
class Weapon_DB {
    RS_RECORD(Weapon_DB)
public:
    static constexpr const char* kPath = "DB_Corvex/WeaponDB";

    std::vector<rs::Ref<Weapon>> weaponList;
    std::vector<rs::Ref<rs::GameObject>> objList;
    RS_FIELDS(RS_F(weaponList))

    static Weapon_DB* Init();
    static Weapon_DB* LoadDB();
    // The shared templates, checked against their carriers first.
    static std::vector<rs::Ref<Weapon>>& Load();
    // The first template with that ID (not a copy), or none.
    static Weapon* GetPrefab(int ID);

    void FillObjectList();
    // Restores a lost weapon from its listed carrier, drops it when there is none; answers
    // entriesRemoved, or true when an entry was dropped.
    bool VerifyList(bool entriesRemoved);
};

}  // namespace Corvex
