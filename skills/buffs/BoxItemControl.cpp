/*
 * Sends the box back to the object pool when the touching object carries no UnitAI component
 * itself; enemies pass without effect.
 */
#include "skills/buffs/BoxItemControl.h"

#include "core/framework/UnitAI.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(BoxItemControl);

void BoxItemControl::OnTriggerEnter(rs::Collider& other) {
    if (other.gameObject()->GetComponent<Corvex::UnitAI>() == nullptr) {
        ObjectPoolManager::Unspawn(gameObject());
    }
}
