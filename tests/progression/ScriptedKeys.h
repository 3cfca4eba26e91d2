#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/input/KeyCode.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/CollectibleItem.h"
#include "run/waves/SpawnControler.h"
#include "skills/offer/SelectSkillControler.h"

namespace progression_test {

// A seeded player for a long headless run, on the keys alone: it backs away from enemies that come
// close, else drives to the nearest pickup lying free, else wanders in a seeded direction that
// turns every second, leaning back toward where it started; the level-up popup is answered with
// "1". The gun kills and the magnet collects.
class ScriptedKeys {
public:
    static constexpr int kFramesPerDecision = 6;
    static constexpr int kFramesPerWander = 60;
    static constexpr float kDangerRadius = 5;
    static constexpr float kFleeWeight = 0.5f;  // how near the enemies must be for the pickups to wait
    static constexpr float kHomeRadius = 12;

    explicit ScriptedKeys(uint64_t seed) : draws_(seed) {}

    // Queues this frame's keys.
    void BeforeFrame(int frame, rs::ScriptedInput& script) {
        if (AnswerPopup(script)) {
            return;
        }
        const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
        if (tank == nullptr || tank->IsDestroyed()) {
            ReleaseAll(script);
            return;
        }
        if (!homeKnown_) {
            home_ = tank->transform()->position();
            homeKnown_ = true;
        }
        if (frame % kFramesPerWander == 0) {
            const float angle = static_cast<float>(draws_.NextU32() % 360) * kRadiansPerDegree;
            wander_ = {std::sin(angle), 0, std::cos(angle)};
        }
        if (frame % kFramesPerDecision == 0) {
            Hold(script, KeysToward(*tank, Wanted(*tank)));
        }
    }

    void ReleaseAll(rs::ScriptedInput& script) {
        for (const rs::KeyCode key : held_) {
            script.ReleaseKey(key);
        }
        held_.clear();
    }

private:
    static constexpr float kRadiansPerDegree = 3.14159265f / 180;

    // A shown card popup gets "1" once; true while it is up.
    bool AnswerPopup(rs::ScriptedInput& script) {
        const SelectSkillControler* offer = SelectSkillControler::_instance.get();
        if (offer == nullptr || !offer->PopupShown()) {
            answered_ = false;
            return false;
        }
        if (!answered_) {
            ReleaseAll(script);
            script.TapKey(rs::KeyCode::Alpha1);
            answered_ = true;
        }
        return true;
    }

    static std::vector<glm::vec3> EnemiesAt() {
        std::vector<glm::vec3> at;
        if (const SpawnControler* director = SpawnControler::_instance.get()) {
            for (const auto& enemy : director->ListActiveEnemy) {
                if (enemy && !enemy->IsDestroyed() && enemy->gameObject()->activeInHierarchy()) {
                    at.push_back(enemy->transform()->position());
                }
            }
        }
        return at;
    }

    // The nearest pickup lying free: orbs, hearts, magnets and coins alike.
    static const CollectibleItem* NearestPickup(const glm::vec3& from) {
        const CollectibleItem* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const CollectibleItem* item : rs::FindObjectsOfType<CollectibleItem>()) {
            if (item->IsCollect || item->_collectType == CollectType::GameSkill ||
                !item->gameObject()->activeInHierarchy()) {
                continue;
            }
            const float distance = Flat(item->transform()->position() - from);
            if (distance < best) {
                best = distance;
                nearest = item;
            }
        }
        return nearest;
    }

    static float Flat(glm::vec3 offset) {
        offset.y = 0;
        return glm::length(offset);
    }

    // Away from enemies that come close, else to the nearest pickup (sidestepping enemies near
    // it), else the wander; always leaning home once beyond its radius.
    glm::vec3 Wanted(const Corvex::UnitPlayer& tank) const {
        const glm::vec3 at = tank.transform()->position();
        const glm::vec3 away = Away(at);
        glm::vec3 wanted = wander_;
        if (glm::length(away) > kFleeWeight) {
            wanted = away;
        } else if (const CollectibleItem* pickup = NearestPickup(at)) {
            glm::vec3 toPickup = pickup->transform()->position() - at;
            toPickup.y = 0;
            wanted = (glm::length(toPickup) > 1e-3f ? glm::normalize(toPickup) : wander_) + away;
        } else {
            wanted += away;
        }
        glm::vec3 home = home_ - at;
        home.y = 0;
        const float fromHome = glm::length(home);
        if (fromHome > kHomeRadius) {
            wanted += glm::normalize(home) * (fromHome - kHomeRadius) / kHomeRadius;
        }
        return wanted;
    }

    // The push away from the enemies inside the danger radius, stronger the nearer they are.
    static glm::vec3 Away(const glm::vec3& at) {
        glm::vec3 away(0.0f);
        for (const glm::vec3& enemy : EnemiesAt()) {
            glm::vec3 offset = at - enemy;
            offset.y = 0;
            const float distance = glm::length(offset);
            if (distance > 1e-3f && distance < kDangerRadius) {
                away += offset / distance * (kDangerRadius - distance) / kDangerRadius;
            }
        }
        return away;
    }

    struct Keys {
        int x = 0;
        int y = 0;
    };

    // Of the eight key directions, the one whose travel (relative to the camera, as the tank
    // steers) lies closest to the wanted direction.
    static Keys KeysToward(const Corvex::UnitPlayer& tank, const glm::vec3& wanted) {
        const float yaw = tank.camT != nullptr ? tank.camT->yaw() : 0;
        const glm::vec3 forward = rs::Math::Euler(0, yaw, 0) * glm::vec3(0, 0, 1);
        const glm::vec3 right = rs::Math::Euler(0, yaw + 90, 0) * glm::vec3(0, 0, 1);
        Keys best;
        float bestDot = -2;
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                if (x == 0 && y == 0) {
                    continue;
                }
                const glm::vec3 travel =
                    glm::normalize(forward * static_cast<float>(y) + right * static_cast<float>(x));
                const float dot = glm::dot(travel, wanted);
                if (dot > bestDot) {
                    bestDot = dot;
                    best = {x, y};
                }
            }
        }
        return best;
    }

    void Hold(rs::ScriptedInput& script, Keys keys) {
        std::vector<rs::KeyCode> wanted;
        if (keys.x != 0) {
            wanted.push_back(keys.x > 0 ? rs::KeyCode::D : rs::KeyCode::A);
        }
        if (keys.y != 0) {
            wanted.push_back(keys.y > 0 ? rs::KeyCode::W : rs::KeyCode::S);
        }
        if (wanted == held_) {
            return;
        }
        ReleaseAll(script);
        for (const rs::KeyCode key : wanted) {
            script.PressKey(key);
        }
        held_ = wanted;
    }

    rs::MersenneSource draws_;
    std::vector<rs::KeyCode> held_;
    glm::vec3 wander_{0, 0, 1};
    glm::vec3 home_{0.0f};
    bool homeKnown_ = false;
    bool answered_ = false;
};

}  // namespace progression_test
