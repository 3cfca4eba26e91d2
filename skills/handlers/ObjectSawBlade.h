#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A pooled saw carrier: each time it is handed out its saw flies 40 units along the carrier's own
// x axis in 3 s, then the saw is put back and the carrier returns itself to the pool.
class ObjectSawBlade : public rs::Component {
    RS_COMPONENT(ObjectSawBlade, rs::Component)
public:
    static constexpr glm::vec3 kFlightEnd{40, 0, 0};
    static constexpr float kFlightTime = 3;

    rs::Ref<rs::GameObject> sawObj;  // the child that flies and carries the hit collider
    RS_FIELDS(RS_F(sawObj))

    // Ends a flight: stops the saw, puts it back on the carrier and returns the carrier.
    void UnspawnFc();

protected:
    void OnEnable() override;
};
