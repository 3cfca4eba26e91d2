#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The shock wave: from its first frame, every WaitTime it shows the wave volume and its effect for
// DisableTime, then hides them again.
class ShockWaveControl : public rs::Component {
    RS_COMPONENT(ShockWaveControl, rs::Component)
public:
    float WaitTime = 10;
    float DisableTime = 1;
    rs::Ref<rs::GameObject> WaveObject;
    rs::Ref<rs::ParticleSystem> par;
    RS_FIELDS(RS_F(WaitTime), RS_F(DisableTime), RS_F(WaveObject), RS_F(par))

protected:
    void Start() override;

private:
    rs::Routine Cycle();
    void ShowWave(bool shown) const;
};
