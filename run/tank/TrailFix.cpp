/*
 * Switches the object's trail renderer on and off together with this component; an object without
 * a trail is left alone.
 */
#include "run/tank/TrailFix.h"

#include "platform/render/TrailRenderer.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(TrailFix);

void TrailFix::OnEnable() {
    SetTrailEnabled(true);
}

void TrailFix::OnDisable() {
    SetTrailEnabled(false);
}

void TrailFix::SetTrailEnabled(bool enabled) const {
    if (auto* trail = GetComponent<rs::TrailRenderer>()) {
        trail->SetEnabled(enabled);
    }
}
