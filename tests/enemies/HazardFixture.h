#pragma once

#include <string>
#include <vector>

#include "core/framework/UnitAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "projectiles/EnemyFixture.h"
#include "run/bosses/MyShootObject.h"

namespace enemies_test {

using Corvex::UnitAI;

// The enemy fixture with the boss hazards' templates: bullets with a flat-flying body, a pooled
// impact effect, and helpers that count what is out of its pool.
class HazardTest : public projectile_test::EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        hitFx = rs::GameObject::Create("HitFx");
        hitFx->SetActive(false);
    }

    // An inactive boss bullet template with a small trigger sphere and a gravity-free body.
    MyShootObject* BulletTemplate(bool through = false) {
        rs::GameObject* object = rs::GameObject::Create("BossBullet");
        object->SetActive(false);
        auto* sphere = object->AddComponent<rs::SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        object->AddComponent<rs::Rigidbody>()->useGravity = false;
        auto* bullet = object->AddComponent<MyShootObject>();
        bullet->HitFx = hitFx;
        bullet->ShootThough = through;
        return bullet;
    }

    // An inactive template of a trigger sphere carrying component T.
    template <class T>
    T* AreaTemplate(const std::string& name, float radius, bool colliderOn) {
        rs::GameObject* object = rs::GameObject::Create(name);
        object->SetActive(false);
        auto* sphere = object->AddComponent<rs::SphereCollider>();
        sphere->radius = radius;
        sphere->isTrigger = true;
        sphere->SetEnabled(colliderOn);
        return object->AddComponent<T>();
    }

    template <class T>
    T* Take(T* prefab, const glm::vec3& position, float yaw = 0) {
        rs::GameObject* object =
            ObjectPoolManager::Spawn(prefab->gameObject(), position, rs::Math::Euler(0, yaw, 0), -1);
        return object->GetComponent<T>();
    }

    template <class T>
    std::vector<T*> Out() {
        std::vector<T*> out;
        for (T* item : engine.world().FindObjectsOfType<T>(true)) {
            if (item->gameObject()->activeInHierarchy()) {
                out.push_back(item);
            }
        }
        return out;
    }

    // The instances of a template that are handed out now.
    static std::vector<rs::GameObject*> OutOf(const rs::GameObject* prefab) {
        std::vector<rs::GameObject*> out;
        if (!ObjectPoolManager::instance) {
            return out;
        }
        for (const Pool& pool : ObjectPoolManager::instance->poolList) {
            if (pool.prefab.get() != prefab) {
                continue;
            }
            for (const auto& object : pool.activeList) {
                if (object && object->activeInHierarchy()) {
                    out.push_back(object.get());
                }
            }
        }
        return out;
    }

    float Lost() const { return tank->hitPointFull - tank->hitPoint; }

    // A unit animation with an animator of its own, as a sprinter's template carries.
    static Corvex::UnitAnimation* Animated(Corvex::UnitAI& unit, float playback) {
        auto* animator = unit.gameObject()->AddComponent<rs::Animator>();
        animator->speed = playback;
        auto* animation = unit.gameObject()->AddComponent<Corvex::UnitAnimation>();
        animation->animator = animator;
        return animation;
    }

    rs::GameObject* hitFx = nullptr;
};

}  // namespace enemies_test
