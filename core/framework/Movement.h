#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

class UnitAI;

// Moves its object back and forth, once or round and round along one axis; idle while the enemy
// on the same object is stunned.
class Movement : public rs::Component {
    RS_COMPONENT(Movement, rs::Component)
public:
    enum class _MovType { PingPoing = 0, OneShot = 1, Loop = 2 };
    enum class _Axis { x_axis = 0, y_axis = 1, z_axis = 2 };
    enum class _Space { World = 0, Self = 1 };

    _MovType type = _MovType::PingPoing;
    _Axis moveAxis = _Axis::z_axis;
    glm::vec3 travelV{0.0f, 0.0f, 1.0f};
    _Space space = _Space::Self;
    glm::vec3 startPos{0.0f};
    float dir = 1;
    float limit = 15;
    float speed = 5;
    bool randomizeSpeed = false;
    float speedMin = 3;
    float speedMax = 6;
    rs::Ref<UnitAI> unit;
    RS_FIELDS(RS_F(type), RS_F(moveAxis), RS_F(travelV), RS_F(space), RS_F(dir), RS_F(limit), RS_F(speed),
              RS_F(randomizeSpeed), RS_F(speedMin), RS_F(speedMax))

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Step();
    void TurnAtEitherEnd();
    void ReachedLimit();
};

}  // namespace Corvex
