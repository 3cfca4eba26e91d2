/*
 * Runs one endless routine while enabled, flipping the collider's state after each wait.
 */
#include "skills/ColliderRearm.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ColliderRearm);

void ColliderRearm::OnEnable() {
    StartRoutine(Rearm());
}

void ColliderRearm::OnDisable() {
    StopAllRoutines();
}

rs::Routine ColliderRearm::Rearm() {
    while (true) {
        co_await rs::WaitForSeconds{period};
        // Looked up anew after each wait, so the loop carries on when no collider is there.
        if (rs::Collider* volume = GetComponent<rs::Collider>()) {
            volume->SetEnabled(!volume->enabled());
        }
    }
}
