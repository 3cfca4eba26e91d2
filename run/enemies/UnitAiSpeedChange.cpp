#include "run/enemies/UnitAiSpeedChange.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(UnitAiSpeedChange);

void UnitAiSpeedChange::Start() {
    _unitAi = GetComponent<Corvex::UnitAI>();
    _unitAnim = GetComponent<Corvex::UnitAnimation>();
    MainSpeed = _unitAi ? _unitAi->moveSpeed : 0.0f;
    MainSpeedAnim = _unitAnim && _unitAnim->animator ? _unitAnim->animator->speed : 1.0f;
    normalTaken_ = true;
    StartRoutine(SpeedChange());
}

// The first life begins on its first frame; a unit handed out again begins here.
void UnitAiSpeedChange::OnEnable() {
    if (normalTaken_) {
        SetSpeeds(1);
        StartRoutine(SpeedChange());
    }
}

// A unit returned mid-sprint must not keep the sprint's speed into its next life.
void UnitAiSpeedChange::OnDisable() {
    if (normalTaken_) {
        SetSpeeds(1);
    }
}

rs::Routine UnitAiSpeedChange::SpeedChange() {
    co_await rs::WaitForSeconds{TimeChange};
    SetSpeeds(1 + AddSpeedMul);
    StartRoutine(SetNomalSpeed(TimeRun));
}

rs::Routine UnitAiSpeedChange::SetNomalSpeed(float seconds) {
    co_await rs::WaitForSeconds{seconds};
    SetSpeeds(1);
    StartRoutine(SpeedChange());
}

void UnitAiSpeedChange::SetSpeeds(float factor) const {
    if (_unitAnim && _unitAnim->animator) {
        _unitAnim->animator->speed = MainSpeedAnim * factor;
    }
    if (_unitAi) {
        _unitAi->moveSpeed = MainSpeed * factor;
    }
}
