/*
 * Fetches the damage table from the asset store; Init simply forwards to LoadDB.
 */
#include "core/framework/db/DamageTable_DB.h"

#include "platform/data/Assets.h"

namespace Corvex {

DamageTable_DB* DamageTable_DB::LoadDB() {
    return rs::Assets::Load<DamageTable_DB>(kPath);
}

DamageTable_DB* DamageTable_DB::Init() {
    return LoadDB();
}

}  // namespace Corvex
