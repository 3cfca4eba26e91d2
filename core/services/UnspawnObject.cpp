/*
 * Returns a pooled object after a delay: OnEnable starts a routine that waits, then unspawns the
 * object.
 */
#include "core/services/UnspawnObject.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(UnspawnObject);

void UnspawnObject::OnEnable() {
    StartRoutine(ReturnLater());
}

rs::Routine UnspawnObject::ReturnLater() {
    co_await rs::WaitForSeconds{UnSpawnTime};
    ObjectPoolManager::Unspawn(gameObject());
}
