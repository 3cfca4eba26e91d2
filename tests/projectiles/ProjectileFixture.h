/*
 * Supplies the parts of a shooting test: units with sphere bodies, shot templates and pooled
 * copies to fire. The usual path is Template, then Take for a copy, then Shoot on that copy with
 * an attack; Lost and Flying read the outcome. The helpers build on the battle fixture, so its
 * SetUp has to run before the battle state and the muzzle are made.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "core/framework/ShootObject.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/World.h"

namespace projectile_test {

using Corvex::_SOType;
using Corvex::Arx;
using Corvex::ShootObject;
using Corvex::Unit;

// The battle fixture with headless physics, a battle state, a tank at the origin's side and
// dummy enemies with sphere bodies; shots are pooled from inactive templates.
class ProjectileTest : public battle_test::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        battle = MakeBattleState();
        muzzle = rs::GameObject::Create("Muzzle")->transform();
    }

    Unit* Dummy(const glm::vec3& position, int layer = Arx::GetLayerAIUnit(), float hitPoints = 1000) {
        Unit* unit = MakeUnit(layer, hitPoints, position);
        unit->immunityCounter = -1;
        auto* body = unit->gameObject()->AddComponent<rs::SphereCollider>();
        body->radius = 0.5f;
        // The body is added after MakeUnit has returned, so the unit's collider field is filled in
        // by hand.
        unit->thisCollider = body;
        return unit;
    }

    Corvex::UnitPlayer* Tank(const glm::vec3& position) {
        Corvex::UnitPlayer* tank = MakeTank(1000);
        tank->transform()->SetPosition(position);
        auto* body = tank->gameObject()->AddComponent<rs::SphereCollider>();
        body->radius = 0.5f;
        tank->thisCollider = body;
        return tank;
    }

    // An inactive template of a shot of the given kind.
    ShootObject* Template(_SOType type, const std::string& name = "Shot") {
        rs::GameObject* object = rs::GameObject::Create(name);
        // The template itself stays out of the battle; the copies that Take spawns from it are the
        // ones fired.
        object->SetActive(false);
        ShootObject* shot = object->AddComponent<ShootObject>();
        shot->type = type;
        return shot;
    }

    // yaw is in degrees about the y axis: 0 heads along +z and 90 along +x. The copy comes back
    // active but not yet fired, so the caller still has to call Shoot.
    ShootObject* Take(ShootObject* shotTemplate, const glm::vec3& position, float yaw = 0) {
        rs::GameObject* object =
            ObjectPoolManager::Spawn(shotTemplate->gameObject(), position, rs::Math::Euler(0, yaw, 0));
        return object->GetComponent<ShootObject>();
    }

    // Damage falls off linearly toward the radius: with damage 12 and radius 3, a unit 1.5 away
    // loses 12 * (1 - 1.5 / 3) = 6.
    static Corvex::AttackInstance AreaAttack(float damage, float radius, Unit* source) {
        Corvex::AttackInstance attack = Attack(damage, source);
        attack.aStats.aoeRadius = radius;
        return attack;
    }

    static float Lost(const Unit* unit) { return unit->hitPointFull - unit->hitPoint; }

    // Shots handed out and still flying.
    std::vector<ShootObject*> Flying() {
        std::vector<ShootObject*> flying;
        for (ShootObject* shot : engine.world().FindObjectsOfType<ShootObject>(true)) {
            // The active check drops templates and copies waiting in the pool; the state check
            // drops copies that are spawned but not in flight.
            if (shot->gameObject()->activeInHierarchy() && shot->state == ShootObject::_State::Shot) {
                flying.push_back(shot);
            }
        }
        return flying;
    }

    // It is built from the base fixture's engine, so it is created after the engine and destroyed
    // before it.
    rs::PhysicsWorld physics{engine};
    Corvex::GameControl* battle = nullptr;
    rs::Transform* muzzle = nullptr;
};

}  // namespace projectile_test
