/*
 * Hands this trigger to the callbacks in triggerCallbackList when a collider whose object has a
 * UnitPlayer enters, then calls Triggered.
 */
#include "progression/TriggerPlayer_Objective.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerPlayer_Objective);

namespace {

UnitPlayer* Player(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitPlayer>() : nullptr;
}

}  // namespace

std::string TriggerPlayer_Objective::GetEditorDescription() const {
    return "This is a trigger for player unit\nIt's to be act as one of the criteria for a the objective "
           "tracker component";
}

void TriggerPlayer_Objective::OnTriggerEnter(rs::Collider& other) {
    if (!Player(other)) {
        return;
    }
    // A copy is walked, so a listener may add or remove callbacks during its call without
    // invalidating the loop; such a change counts from the next entry.
    for (const TriggerCallback& callback : std::vector<TriggerCallback>(triggerCallbackList)) {
        if (callback) {
            callback(this);
        }
    }
    Triggered();
}

}  // namespace Corvex
