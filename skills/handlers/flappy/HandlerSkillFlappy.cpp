/*
 * Releases flocks on a repeating timer, one bird at a time. BeginCycle starts one release at once
 * and the cooldown loop beside it; each pass of the loop sets the flock size, resets the counter
 * and starts another release. Both routines share BirdNumber and MaxReleaseBirdNumber, so the loop
 * writes them before it starts BirdSpawn.
 */
#include "skills/handlers/flappy/HandlerSkillFlappy.h"

#include <array>

#include "core/framework/GameControl.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/flappy/FlappyBirdObj.h"

RS_REGISTER_COMPONENT(HandlerSkillFlappy);

namespace {

constexpr std::array<int, 6> kExtraBirds{0, 2, 0, 2, 0, 6};

}  // namespace

void HandlerSkillFlappy::ApplyLevel(int level) {
    // Accumulates from 3: level 2 gives 5 birds, level 4 gives 7 and level 6 gives 13.
    MaxBird += kExtraBirds[static_cast<size_t>(level - 1)];
}

float HandlerSkillFlappy::ReadCooldown() const {
    if (CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return Cooldown;
    }
    return InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
}

void HandlerSkillFlappy::BeginCycle() {
    Cooldown = ReadCooldown();
    StartRoutine(SkillCooldown(Cooldown));
    StartRoutine(BirdSpawn());
}

rs::Routine HandlerSkillFlappy::SkillCooldown(float time) {
    co_await rs::WaitForSeconds{time};
    while (true) {
        MaxReleaseBirdNumber = MaxBird;
        if (CombinationMade(kCombinationPosition) && CurrentGameSkill != nullptr) {
            // The total is rebuilt from MaxBird on each pass, so the bonus does not pile up: at
            // level 6 it is 13 + 2 * 6 = 25.
            MaxReleaseBirdNumber += kCombinationBirdsPerLevel * CurrentGameSkill->SkillLevel;
        }
        MainCharacter = Corvex::GameControl::GetPlayer();
        BirdNumber = 0;
        Cooldown = ReadCooldown();
        StartRoutine(BirdSpawn());
        co_await rs::WaitForSeconds{Cooldown};
    }
}

rs::Routine HandlerSkillFlappy::BirdSpawn() {
    do {
        co_await rs::WaitForSeconds{kReleaseGap};
        MainCharacter = Corvex::GameControl::GetPlayer();
        const glm::vec3 tank = MainCharacter ? MainCharacter->transform()->position() : glm::vec3(0);
        // With the tank at x 0 a bird flies from -8 to 11, in a random lane between 13 below and
        // 15 above the tank's z.
        const glm::vec3 from(tank.x - kStartBehind, kFlightHeight,
                             rs::Random::Range(tank.z + kLaneMin, tank.z + kLaneMax));
        rs::GameObject* bird =
            FlappyBirdObj ? ObjectPoolManager::Spawn(FlappyBirdObj.get(), from, glm::quat(1, 0, 0, 0))
                          : nullptr;
        if (bird != nullptr) {
            rs::Tweens::Move(bird->transform(), from + glm::vec3(kFlightLength, 0, 0), kFlightTime)
                .SetEase(rs::Ease::Linear);
            if (rs::Transform* body = bird->transform()->GetChild(0)) {
                if (auto* flutter = body->gameObject()->GetComponent<rs::TweenAnimation>()) {
                    flutter->Restart();
                }
                // The leading :: picks the class, since the member FlappyBirdObj hides its name
                // here.
                if (auto* wings = body->gameObject()->GetComponent<::FlappyBirdObj>()) {
                    wings->parrent = gameObject();
                }
            }
        }
        // Counts failed spawns too, so the loop ends even with no template.
        ++BirdNumber;
    } while (BirdNumber < MaxReleaseBirdNumber);
}
