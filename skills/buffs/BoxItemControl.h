#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "run/CollectibleItem.h"

// An item box on the field: anything but an enemy touching it sends it back to the pool.
class BoxItemControl : public rs::Component {
    RS_COMPONENT(BoxItemControl, rs::Component)
public:
    rs::Ref<rs::GameObject> FxOpenBox;
    std::vector<rs::Ref<CollectibleItem>> SpawnItems;
    RS_FIELDS(RS_F(FxOpenBox), RS_F(SpawnItems))

    void OnTriggerEnter(rs::Collider& other) override;
};
