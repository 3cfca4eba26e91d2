#include "skills/guns/GunShotMuzzle.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(GunShotMuzzle);

void GunShotMuzzle::Awake() {
    rend = GetComponent<rs::LineRenderer>();
}

void GunShotMuzzle::OnEnable() {
    if (rend) {
        // A pooled flash may have gone back dark; every use starts lit.
        rend->SetEnabled(true);
        StartRoutine(Blink());
    }
}

rs::Routine GunShotMuzzle::Blink() {
    while (true) {
        co_await rs::WaitForSeconds{kBlinkSeconds};
        if (rs::LineRenderer* line = rend.get()) {
            line->SetEnabled(!line->enabled());
        }
    }
}
