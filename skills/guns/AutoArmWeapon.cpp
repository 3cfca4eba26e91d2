/*
 * Aims the arm with two loops that share deltaUnit: RenewTarget stores the director's nearest
 * enemy there, and Update copies it to currentTarget and turns a little each frame. With no living
 * target the arm keeps its last rotation.
 */
#include "skills/guns/AutoArmWeapon.h"

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "run/waves/SpawnControler.h"

RS_REGISTER_COMPONENT(AutoArmWeapon);

void AutoArmWeapon::OnTriggerEnter(rs::Collider& /*other*/) {}

glm::quat AutoArmWeapon::WantedRotation(const glm::vec3& from, const glm::vec3& to) {
    glm::quat wanted = rs::Math::LookRotation(to - from);
    wanted.x = 0;
    // Dropping x leaves a quaternion that is no longer unit length, so it is normalised before use
    // as a rotation.
    return glm::normalize(wanted);
}

void AutoArmWeapon::TurnToward(rs::Transform& turning, const glm::vec3& target, float maxDegrees) {
    const glm::vec3 from = turning.position();
    // Two equal points give no direction to look along, so the rotation stays as it is.
    if (glm::distance(from, target) <= 0) {
        return;
    }
    turning.SetRotation(
        rs::Math::RotateTowards(turning.rotation(), WantedRotation(from, target), maxDegrees));
}

void AutoArmWeapon::Start() {
    StartRoutine(RenewTarget());
}

rs::Routine AutoArmWeapon::RenewTarget() {
    while (true) {
        // The wait comes first, so a newly started arm gets its first target after one second.
        co_await rs::WaitForSeconds{kRenewSeconds};
        if (const SpawnControler* director = SpawnControler::_instance.get()) {
            deltaUnit = director->GetCloseEnemy();
        }
    }
}

void AutoArmWeapon::Update() {
    if (currentTarget.get() != deltaUnit.get()) {
        currentTarget = deltaUnit;
    }
    const Corvex::UnitAI* target = currentTarget.get();
    if (target == nullptr || target->IsDestroyed()) {
        return;
    }
    rs::Transform* arm = transform();
    // Scaling by frame time keeps the rate steady: at 20 degrees a second, a 0.02 s frame turns at
    // most 0.4 degrees, and a quarter turn takes 4.5 s.
    TurnToward(*arm, target->transform()->position(), Speed * rs::Time::deltaTime());
    const glm::vec3 euler = arm->eulerAngles();
    // Clears any pitch left by the partial turn, so the arm stays level.
    arm->SetRotation(rs::Math::Euler(0, euler.y, euler.z));
}
