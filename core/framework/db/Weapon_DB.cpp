/*
 * Serves the shared weapon templates from one loaded asset. A lookup goes through Load, which gets
 * the asset from Init and runs VerifyList before handing out the list, so the entries are checked
 * again on each lookup. Both lists are matched by position: a weapon's carrier sits at the same
 * index.
 */
#include "core/framework/db/Weapon_DB.h"

#include "platform/data/Assets.h"

namespace Corvex {

Weapon_DB* Weapon_DB::LoadDB() {
    return rs::Assets::Load<Weapon_DB>(kPath);
}

// The carriers are listed once, when the asset is first seen.
Weapon_DB* Weapon_DB::Init() {
    Weapon_DB* db = LoadDB();
    if (db != nullptr && db->objList.empty() && !db->weaponList.empty()) {
        db->FillObjectList();
    }
    return db;
}

std::vector<rs::Ref<Weapon>>& Weapon_DB::Load() {
    if (Weapon_DB* db = Init()) {
        db->VerifyList(false);
        return db->weaponList;
    }
    static std::vector<rs::Ref<Weapon>> none;
    // Callers get a mutable reference, so anything added by an earlier caller is dropped here.
    none.clear();
    return none;
}

Weapon* Weapon_DB::GetPrefab(int ID) {
    for (const rs::Ref<Weapon>& weapon : Load()) {
        if (weapon && weapon->ID == ID) {
            return weapon.get();
        }
    }
    return nullptr;
}

void Weapon_DB::FillObjectList() {
    objList.clear();
    for (const rs::Ref<Weapon>& weapon : weaponList) {
        objList.emplace_back(weapon ? weapon->gameObject() : nullptr);
    }
}

bool Weapon_DB::VerifyList(bool entriesRemoved) {
    size_t i = 0;
    while (i < weaponList.size()) {
        if (weaponList[i]) {
            // Growing leaves null carriers in any gap; the next line fills position i.
            objList.resize(std::max(objList.size(), i + 1));
            objList[i] = weaponList[i]->gameObject();
            ++i;
        } else if (i < objList.size() && objList[i] && objList[i]->GetComponent<Weapon>() != nullptr) {
            weaponList[i] = objList[i]->GetComponent<Weapon>();
            ++i;
        } else {
            // i stays put, because the following entry has just moved into this position.
            weaponList.erase(weaponList.begin() + static_cast<std::ptrdiff_t>(i));
            entriesRemoved = true;
        }
    }
    if (objList.size() > weaponList.size()) {
        objList.resize(weaponList.size());
    }
    return entriesRemoved;
}

}  // namespace Corvex
