/*
 * Sets the stage for enemy tests: a flat navigation mesh, a kinematic tank registered as the
 * player and a slow shot template, made in SetUp before a test body runs. Tests then call Enemy to
 * assemble a unit while its object is inactive, with Shooter as the setup step for a gunner that
 * stays put. Shooter reads shotTemplate, so it can be used only after SetUp has run.
 */
#pragma once

#include "core/framework/UnitAI.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/ProjectileFixture.h"

namespace projectile_test {

using Corvex::UnitAI;

// Navigation outlives the engine: it is built before it and goes after it.
struct NavigationHolder {
    rs::NavigationSystem nav;
};

// The projectile fixture on a 100 x 100 navigation floor, with the tank as the battle's player.
class EnemyTest : public NavigationHolder, public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        engine.AddSystem(&nav);
        auto* floor = rs::GameObject::Create("Floor")->AddComponent<rs::NavMeshSurface>();
        // A centre of -0.5 with a height of 1 puts the top of the floor at y = 0, the height units
        // are placed at.
        floor->center = {0, -0.5f, 0};
        floor->size = {100, 1, 100};
        // A fatal failure here leaves tank and shotTemplate null, and GoogleTest then skips the
        // test body.
        ASSERT_TRUE(nav.BuildNavMesh());
        tank = Tank({0, 0, 0});
        tank->gameObject()->AddComponent<rs::Rigidbody>()->isKinematic = true;
        Corvex::GameControl::SetPlayer(tank);
        shotTemplate = Template(_SOType::Simple);
        // At 1 unit per second a shot fired from 10 units away is in flight long enough for
        // frame-by-frame sampling to see it.
        shotTemplate->speed = 1;
        shotTemplate->destroyTime = 30;
    }

    void TearDown() override {
        ProjectileTest::TearDown();
        // The engine was given a pointer to nav, so it is taken out once the base teardown no
        // longer needs it.
        engine.RemoveSystem(&nav);
    }

    // An enemy set up before its creation step runs, as a template's fields would be.
    template <class Setup>
    UnitAI* Enemy(const glm::vec3& position, bool withAgent, Setup&& setup) {
        rs::GameObject* object = rs::GameObject::Create("Enemy");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        auto* body = object->AddComponent<rs::SphereCollider>();
        body->radius = 0.5f;
        object->AddComponent<rs::Rigidbody>()->isKinematic = true;
        if (withAgent) {
            object->AddComponent<rs::NavMeshAgent>();
        }
        UnitAI* enemy = object->AddComponent<UnitAI>();
        enemy->useDropManager = false;
        // Equal bounds make each attack deal a fixed 1.
        enemy->attackStats.damageMin = enemy->attackStats.damageMax = 1;
        setup(*enemy);
        // Activation comes last, so the creation step sees the components and whatever setup has
        // written.
        object->SetActive(true);
        return enemy;
    }
    UnitAI* Enemy(const glm::vec3& position, bool withAgent) {
        return Enemy(position, withAgent, [](UnitAI&) {});
    }

    void Shooter(UnitAI& enemy) {
        enemy.enableRangeAttack = true;
        enemy.shootObject = shotTemplate->gameObject();
        // Standing still keeps the distance to the tank constant, so range and timing checks do
        // not drift.
        enemy.moveSpeed = 0;
    }

    Corvex::UnitPlayer* tank = nullptr;
    ShootObject* shotTemplate = nullptr;
};

}  // namespace projectile_test
