#include "run/CollectibleItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(CollectibleItem);

void CollectibleItem::Awake() {
    Trigger::Awake();
    authoredHealValue_ = HealValue;
}

void CollectibleItem::OnEnable() {
    Trigger::OnEnable();
    IsCollect = false;
    HealValue = authoredHealValue_;
}
