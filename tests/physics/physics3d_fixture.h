/*
 * Provides the engine, the object builders and the contact recorder that the 3D physics tests
 * share. Objects from Sphere and Box carry a ContactLog that writes into the fixture's one log, so
 * the notifications of different objects end up in a single list in the order they arrive. Step
 * produces them and Take hands them over and empties the list.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Collision.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"

namespace rs::test {

// Writes every contact notification its object receives as "self>Kind>other".
class ContactLog : public Component {
    RS_COMPONENT(ContactLog, Component)
public:
    // Not owned, and null until a test sets it; without it contacts are not written down. The
    // vector must outlive the notifications.
    std::vector<std::string>* log = nullptr;
    // Optional and independent of log: receives a copy of each collision, for tests that check
    // normals, points or velocities. Triggers have no Collision and never reach it.
    std::vector<Collision>* collisions = nullptr;

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { NoteCollision("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { NoteCollision("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { NoteCollision("CollisionExit", c); }

private:
    void Note(const char* kind, const Collider& other) {
        if (log) {
            log->push_back(gameObject()->name() + ">" + kind + ">" + other.gameObject()->name());
        }
    }
    // Dereferences the collider, so a notification must name the other side even on exit.
    void NoteCollision(const char* kind, const Collision& c) {
        Note(kind, *c.collider);
        if (collisions) {
            collisions->push_back(c);
        }
    }
};

// A fresh engine with its physics world; every Step is one frame of exactly one fixed step.
class Physics3dTest : public ::testing::Test {
public:
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The length of a frame equals the fixed step the tests reckon with, so 50 steps make
            // one second.
            engine.Tick(0.02f);
        }
    }

    GameObject* Object(const std::string& name, const glm::vec3& position, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        return object;
    }

    // An object with a logging component and a sphere collider.
    SphereCollider* Sphere(const std::string& name, const glm::vec3& position, float radius = 0.5f,
                           bool trigger = false, int layer = 0) {
        GameObject* object = Object(name, position, layer);
        // The log is connected before the collider exists, so no contact can go unrecorded.
        object->AddComponent<ContactLog>()->log = &log;
        auto* sphere = object->AddComponent<SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = trigger;
        return sphere;
    }

    // Same arrangement as Sphere; the size is the full edge length, so the default box reaches 0.5
    // to each side.
    BoxCollider* Box(const std::string& name, const glm::vec3& position,
                     const glm::vec3& size = glm::vec3(1.0f), bool trigger = false, int layer = 0) {
        GameObject* object = Object(name, position, layer);
        object->AddComponent<ContactLog>()->log = &log;
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }

    // Notifications logged since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> taken = std::move(log);
        // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly
        // before the next steps append to it.
        log.clear();
        return taken;
    }

    // Must stay above physics: members are built in order of declaration and destroyed in reverse,
    // so the engine exists before the world that is given it and outlives that world.
    Engine engine;
    PhysicsWorld physics{engine};
    std::vector<std::string> log;
};

}  // namespace rs::test
