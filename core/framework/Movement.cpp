/*
 * Drives an object along one axis from the place where it was enabled and, at the distance limit,
 * jumps back, turns round or removes it, depending on type. Each enabling records a new start and
 * can draw a new speed, which suits pooled objects.
 */
#include "core/framework/Movement.h"

#include "core/framework/UnitAI.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace Corvex {

RS_REGISTER_COMPONENT(Movement);

void Movement::Awake() {
    unit = GetComponent<UnitAI>();
}

void Movement::OnEnable() {
    startPos = transform()->position();
    if (randomizeSpeed) {
        speed = rs::Random::Range(speedMin, speedMax);
    }
}

void Movement::Update() {
    // A stun freezes the movement; an object without a UnitAI is never held here.
    if (unit && unit->IsStunned()) {
        return;
    }
    switch (moveAxis) {
        case _Axis::x_axis:
            travelV = {1, 0, 0};
            break;
        case _Axis::y_axis:
            travelV = {0, 1, 0};
            break;
        case _Axis::z_axis:
            travelV = {0, 0, 1};
            break;
    }
    Step();
    if (type == _MovType::PingPoing) {
        TurnAtEitherEnd();
    } else if (glm::distance(transform()->position(), startPos) >= limit) {
        ReachedLimit();
    }
}

// Back and forth between the start and limit along the axis, never past the start.
void Movement::TurnAtEitherEnd() {
    const glm::vec3 axis = space == _Space::World ? travelV : transform()->rotation() * travelV;
    // Signed distance from the start along the axis, negative behind it, which a plain distance
    // could not tell apart.
    const float along = glm::dot(transform()->position() - startPos, glm::normalize(axis));
    if ((dir > 0 && along >= limit) || (dir < 0 && along <= 0)) {
        dir = -dir;
        // Takes back the step that crossed the end: with limit 5, a step of 0.3 from 4.9 reaches
        // 5.2, and this one returns to 4.9.
        Step();
    }
}

void Movement::Step() {
    transform()->Translate(dir * travelV * speed * rs::Time::deltaTime(), space == _Space::World);
}

void Movement::ReachedLimit() {
    switch (type) {
        case _MovType::Loop:
            transform()->SetPosition(startPos);
            break;
        case _MovType::OneShot:
            // Units leave through ClearUnit, other objects go straight to the pool.
            if (UnitAI* enemy = unit.get()) {
                enemy->ClearUnit(true, 0);
            } else {
                ObjectPoolManager::Unspawn(gameObject());
            }
            break;
        case _MovType::PingPoing:
            break;
    }
}

}  // namespace Corvex
