/*
 * Each enable starts a one-second wait, after which the object is deactivated only if the pool did
 * not take it.
 */
#include "core/services/AudoDisable.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(AudoDisable);

void AudoDisable::OnEnable() {
    StartRoutine(DisableLater());
}

rs::Routine AudoDisable::DisableLater() {
    co_await rs::WaitForSeconds{1.0f};
    if (!ObjectPoolManager::UnspawnIfPooled(gameObject())) {
        gameObject()->SetActive(false);
    }
}
