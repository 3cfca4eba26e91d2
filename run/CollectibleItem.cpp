/*
 * Saves the authored heal in Awake, then restores it on every enable, along with the collider and
 * the pull flag.
 */
#include "run/CollectibleItem.h"

#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CollectibleItem);

void CollectibleItem::Awake() {
    Trigger::Awake();
    // Saved before OnEnable first reads it.
    authoredHealValue_ = HealValue;
}

void CollectibleItem::OnEnable() {
    Trigger::OnEnable();
    if (rs::Collider* collider = GetComponent<rs::Collider>()) {
        collider->SetEnabled(true);  // switched off by its last pull
    }
    IsCollect = false;
    HealValue = authoredHealValue_;
}
