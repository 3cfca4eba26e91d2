#pragma once

#include <vector>

#include "core/framework/Trigger.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Ref.h"

// A hole's volume and effect: hurts what stays inside by switching its collider every 0.3 s,
// lasts its effect time, fades for a second and goes back to the pool. It keeps the layer and
// collider its template gives it.
class DarkHoleObject : public Corvex::Trigger {
    RS_COMPONENT(DarkHoleObject, Corvex::Trigger)
public:
    static constexpr float kRearmPeriod = 0.3f;
    static constexpr float kFadeTime = 1;

    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler, written at each cast
    float ScaleMul = 1;
    float EffectTime = 5;
    std::vector<rs::Ref<rs::ParticleSystem>> _listPar;
    std::vector<float> StartScale;
    RS_FIELDS(RS_F(parrent), RS_F(ScaleMul), RS_F(EffectTime), RS_F(_listPar), RS_F(StartScale))

    // Sizes the hole and its particles from their authored sizes.
    void setscale(float ScaleNum);
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine ReSetCollider();
    rs::Routine WaitToUnspawn();
    rs::Routine delayDisableHold();
    void disableSkill();
};
