#pragma once

#include "platform/render/LineRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// A muzzle flash that blinks its line every 0.025 s of game time while enabled.
class GunShotMuzzle : public rs::Component {
    RS_COMPONENT(GunShotMuzzle, rs::Component)
public:
    static constexpr float kBlinkSeconds = 0.025f;

    rs::Ref<rs::LineRenderer> rend;
    RS_FIELDS(RS_F(rend))

protected:
    void Awake() override;
    void OnEnable() override;

private:
    rs::Routine Blink();
};
