#pragma once

#include <glm/glm.hpp>

#include "core/framework/UnitAI.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The charging boss: draws one of three stages at random, over and over: stand still, walk at the
// tank, or show ArrowHint for 1 s and rush through where the tank was. Every hand-out starts the
// cycle afresh.
class BossAiMoveFoward : public rs::Component {
    RS_COMPONENT(BossAiMoveFoward, rs::Component)
public:
    enum class BossStage { Idle = 0, walk = 1, Run = 2 };

    rs::Ref<Corvex::UnitAI> UnitAiEnemy;
    rs::Ref<rs::GameObject> _UnitPlayer;
    float Rushspeed = 15;
    float Walkspeed = 3;
    float RushTime = 2;
    float IdleTime = 3;
    float WalkTime = 3;
    float RotSpeed = 0;
    rs::Ref<rs::GameObject> ArrowHint;
    glm::vec3 pointC{1, 1, 1};
    bool RunStage = false;
    bool IdleStage = false;
    bool WalkStage = false;
    RS_FIELDS(RS_F(UnitAiEnemy), RS_F(_UnitPlayer), RS_F(Rushspeed), RS_F(Walkspeed), RS_F(RushTime),
              RS_F(IdleTime), RS_F(WalkTime), RS_F(RotSpeed), RS_F(ArrowHint), RS_F(pointC), RS_F(RunStage),
              RS_F(IdleStage), RS_F(WalkStage))

    // The wind-up is part of the rush stage, so a shorter rush would charge past its stage's end.
    static constexpr float kWindUp = 1;

    void ChooseNextState();
    void StartRunState();
    // The tank's scene object; null (logged) once it is gone.
    rs::GameObject* GetUnitPlayer() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    rs::Routine LoadRunStage();
    rs::Routine EndStage(BossStage stage, float seconds);
    glm::vec3 TankPosition() const;
    void ShowArrow(bool shown) const;
    void RestoreTurret() const;
    void ClearStages();
    void MoveTowards(const glm::vec3& point, float speed) const;

    bool cycleBegun_ = false;
};
