#pragma once

#include "core/framework/Trigger.h"
#include "platform/runtime/Ref.h"

// A flying saw's hit collider reporting to the emoji car's handler, for its saw ring; it keeps the layer,
// collider and look its template gives it. An enemy is hit once by each saw that passes through it.
class SawColliderCombine : public Corvex::Trigger {
    RS_COMPONENT(SawColliderCombine, Corvex::Trigger)
public:
    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler, written at each spawn
    RS_FIELDS(RS_F(parrent))

    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void Awake() override {}
    void OnEnable() override {}
};
