#pragma once

#include "core/framework/Trigger.h"
#include "core/services/GameSkill.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Ref.h"
#include "run/gates/ENextWaveType.h"

// One gate between fights: shows what it leads to, and the tank driving into it makes the choice.
class GateWayControl : public Corvex::Trigger {
    RS_COMPONENT(GateWayControl, Corvex::Trigger)
public:
    rs::Ref<rs::SpriteRenderer> _spriteRenderer;  // the gate's icon
    ENextWaveType _eNextWave = ENextWaveType::Gold;
    GameSkill _gameSkill;  // the skill an ExtractSkill gate promises
    rs::Ref<rs::GameObject> SceneNextWaveFx;
    RS_FIELDS(RS_F(_spriteRenderer), RS_F(_eNextWave), RS_F(_gameSkill), RS_F(SceneNextWaveFx))

    // The gate's own skill pointer when it was drawn from the offer pool (the record above is its copy).
    GameSkill* offeredSkill = nullptr;

    void EnableCol() const;
    void DisableCol() const;
    bool ColliderEnabled() const;
    // The tank came in: the director is told which gate was chosen.
    void TankEntered();
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
};
