/*
 * Enables the UnitAI components listed in unitList once a collider whose object has a UnitPlayer
 * enters, then calls Triggered.
 */
#include "progression/TriggerPlayer_ActivateUnit.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_ActivateUnit);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_ActivateUnit::GetEditorDescription() const {
    return "This is a trigger for player unit\nThe unit listed in unit list will become active (by enabling "
           "the UnitAI component)";
}

void TriggerPlayer_ActivateUnit::OnTriggerEnter(rs::Collider& other) {
    if (!Player(other)) {
        return;
    }
    for (const rs::Ref<UnitAI>& unit : unitList) {
        // An empty reference is passed over, so one unset entry does not keep the units after it
        // from being enabled.
        if (unit) {
            unit->SetEnabled(true);
        }
    }
    Triggered();
}

}  // namespace Corvex
