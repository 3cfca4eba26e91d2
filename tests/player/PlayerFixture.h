#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/db/Weapon.h"
#include "core/framework/hooks/PlayerPerk.h"
#include "core/framework/hooks/PlayerProgression.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "projectiles/ProjectileFixture.h"

namespace player_test {

using Corvex::Arx;
using Corvex::UnitPlayer;
using Corvex::Weapon;

// Runs a callback in its own per-frame step, so what it calls sees that frame's time step.
class FrameHook : public rs::Component {
    RS_COMPONENT(FrameHook, rs::Component)
public:
    std::function<void()> onUpdate;
    RS_FIELDS()

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
};

// Per-weapon and general perk bonuses a test chooses.
class TestPerk : public rs::Component, public Corvex::PlayerPerk {
    RS_COMPONENT(TestPerk, rs::Component)
public:
    float clipSizeMul = 0;
    float ammoCapMul = 0;
    float expGainMul = 0;
    RS_FIELDS(RS_F(clipSizeMul), RS_F(ammoCapMul), RS_F(expGainMul))

    float GetWeaponClipSizeMul(int /*weaponID*/) const override { return clipSizeMul; }
    float GetWeaponAmmoCapMul(int /*weaponID*/) const override { return ammoCapMul; }
    float GetExpGainMul() const override { return expGainMul; }
};

// Records the experience the tank passes on.
class TestProgression : public rs::Component, public Corvex::PlayerProgression {
    RS_COMPONENT(TestProgression, rs::Component)
public:
    std::vector<int> gains;
    RS_FIELDS()

    void GainExp(int gain) override { gains.push_back(gain); }
};

// The projectile fixture with scripted input, a tank built the way a template would be (fields set
// before its creation step), weapon templates and the battle's fire-failure texts.
class PlayerTest : public projectile_test::ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        input.AddSource(&script);
        engine.AddSystem(&input);
        Corvex::Arx::onFireFailE.Add(this, [this](const std::string& text) { fireFails.push_back(text); });
    }

    void TearDown() override {
        Corvex::Arx::onFireFailE.Remove(this);
        engine.RemoveSystem(&input);
        input.RemoveSource(&script);
        ProjectileTest::TearDown();
    }

    template <class Setup>
    UnitPlayer* MakePlayer(Setup&& setup) {
        rs::GameObject* object = rs::GameObject::Create("Tank");
        object->SetActive(false);
        auto* capsule = object->AddComponent<rs::CapsuleCollider>();
        capsule->radius = 0.5f;
        capsule->height = 1.5f;
        UnitPlayer* tank = object->AddComponent<UnitPlayer>();
        tank->enableAllWeapons = false;
        tank->spawnImmunity = 0;
        tank->useDropManager = false;
        setup(*tank);
        object->SetActive(true);
        Corvex::GameControl::SetPlayer(tank);
        return tank;
    }
    UnitPlayer* MakePlayer() {
        return MakePlayer([](UnitPlayer&) {});
    }

    // An inactive weapon template with one muzzle child, firing the given shot.
    Weapon* WeaponTemplate(Corvex::ShootObject* shot, const std::string& name = "Gun") {
        rs::GameObject* object = rs::GameObject::Create(name);
        object->SetActive(false);
        rs::GameObject* muzzlePoint = rs::GameObject::Create("Muzzle", object->transform());
        Weapon* weapon = object->AddComponent<Weapon>();
        weapon->shootObject = shot ? shot->gameObject() : nullptr;
        weapon->shootPointList = {muzzlePoint->transform()};
        weapon->recoilMagnitude = 0;
        return weapon;
    }

    Corvex::ShootObject* LongShot() {
        Corvex::ShootObject* shot = Template(Corvex::_SOType::Simple);
        shot->speed = 0.001f;
        shot->destroyTime = 100;
        return shot;
    }

    void EachFrame(std::function<void()> callback) {
        hook = rs::GameObject::Create("Hook")->AddComponent<FrameHook>();
        hook->onUpdate = std::move(callback);
    }

    // A main camera looking down at the origin at 60 degrees from its yaw.
    rs::Camera* TopCamera(float yaw = 0) {
        rs::GameObject* rig = rs::GameObject::Create("Main Camera");
        rig->SetTag("MainCamera");
        const glm::quat rotation = rs::Math::Euler(60, yaw, 0);
        rig->transform()->SetPositionAndRotation(rotation * glm::vec3(0, 0, -23.1f), rotation);
        return rig->AddComponent<rs::Camera>();
    }

    // A static box collider on a layer.
    void Wall(const glm::vec3& centre, const glm::vec3& size, int layer) {
        rs::GameObject* wall = rs::GameObject::Create("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(centre);
        wall->AddComponent<rs::BoxCollider>()->size = size;
    }

    static float SignedYaw(const rs::Transform* t) { return rs::Math::DeltaAngle(0, t->eulerAngles().y); }

    rs::InputSystem input;
    rs::ScriptedInput script;
    FrameHook* hook = nullptr;
    std::vector<std::string> fireFails;
};

}  // namespace player_test
