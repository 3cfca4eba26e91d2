/*
 * Casts in a loop: SpawnStormInstant counts the whirlwinds, works out the fan and calls SpawnStorm
 * for each, which reads its yaw from the fields RotPlayer and StartRot. Those must therefore be
 * set before SpawnStorm runs. The cast also refreshes Cooldown, and the loop waits on that fresh
 * value.
 */
#include "skills/handlers/tornado/HandlerSkillTornado.h"

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/tornado/LocXoayTrigger.h"

RS_REGISTER_COMPONENT(HandlerSkillTornado);

namespace {

constexpr float kFanStep = 10;

}  // namespace

void HandlerSkillTornado::ApplyLevel(int level) {
    // Applying levels 1 to 4 in turn takes the count from 2 to 5.
    if (level >= 2) {
        ++AddBullet;
    }
}

float HandlerSkillTornado::ReadCooldown() const {
    if (CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return Cooldown;
    }
    return InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
}

void HandlerSkillTornado::BeginCycle() {
    Cooldown = ReadCooldown();
    MainCharacter = Corvex::GameControl::GetPlayer();
    StartRoutine(CastCycle());
}

rs::Routine HandlerSkillTornado::CastCycle() {
    while (true) {
        SpawnStormInstant();
        co_await rs::WaitForSeconds{Cooldown};
    }
}

void HandlerSkillTornado::SpawnStormInstant() {
    // Rebuilt from AddBullet on each cast, so the combination bonus does not pile up. With
    // AddBullet 4 at skill level 3, the combination gives 7.
    NumberBullet = AddBullet;
    if (CombinationMade(kCombinationPosition) && CurrentGameSkill != nullptr) {
        NumberBullet += CurrentGameSkill->SkillLevel;
    }
    RotStep = kFanStep;
    TotalRot = static_cast<float>(NumberBullet) * RotStep;
    const float heading = MainCharacter ? MainCharacter->transform()->yaw() : 0;
    // For 4 whirlwinds and a heading of 90, TotalRot is 40, so the yaws run 70, 80, 90 and 100.
    RotPlayer = heading - TotalRot / 2;
    StartRot = 0;
    for (int i = 0; i < NumberBullet; ++i) {
        SpawnStorm();
        StartRot += RotStep;
    }
    Corvex::AudioManager::PlaySound(KeyAudio::SkillStorm);
    Cooldown = ReadCooldown();
}

void HandlerSkillTornado::SpawnStorm() {
    if (!MainCharacter || !StormObject) {
        return;
    }
    rs::GameObject* storm =
        ObjectPoolManager::Spawn(StormObject.get(), MainCharacter->transform()->position(),
                                 rs::Math::Euler(0, RotPlayer + StartRot, 0));
    if (storm == nullptr) {
        return;
    }
    if (auto* volume = storm->GetComponentInChildren<LocXoayTrigger>(true)) {
        volume->parrent = gameObject();
    }
    if (rs::Transform* funnel = storm->transform()->GetChild(0)) {
        // A reused whirlwind may still have its moving part where the last drift left it, so it
        // goes back to the start first. The random delay keeps the whirlwinds of a fan from moving
        // in step.
        funnel->SetLocalPosition(glm::vec3(0));
        rs::Tweens::LocalMove(funnel, glm::vec3(0, 0, kDriftLength), kDriftTime)
            .SetEase(rs::Ease::OutQuart)
            .SetDelay(rs::Random::Range(0.0f, kMaxDriftDelay));
    }
}
