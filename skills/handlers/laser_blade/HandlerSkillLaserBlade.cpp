/*
 * Keeps one pooled blade and alternates it between lit and dark. StartEffect places and lights it,
 * then DeactiveSkill and ActiveSkill each wait, switch the blade and start the other. The first
 * relight that finds the combination made also starts a separate wave loop, which runs on its own
 * clock whether the blade is lit or dark.
 */
#include "skills/handlers/laser_blade/HandlerSkillLaserBlade.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/tween/TweenAnimation.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/laser_blade/LaserbladeObject.h"
#include "skills/handlers/laser_blade/SonicWaveObject.h"
#include "skills/offer/SkillManager.h"

RS_REGISTER_COMPONENT(HandlerSkillLaserBlade);

namespace {

// The beam's length factor by level; 0 keeps the current one.
constexpr std::array<float, GameSkill::kMaxLevel> kScaleRows{0, 0, 1.2f, 0, 1.4f, 2};

}  // namespace

void HandlerSkillLaserBlade::ApplyLevel(int level) {
    // Factors are absolute: level 3 sets 1.2, level 4 has 0 and keeps it, level 5 sets 1.4.
    const float scale = kScaleRows[static_cast<size_t>(level - 1)];
    if (scale > 0) {
        ScaleBlade = scale;
    }
}

void HandlerSkillLaserBlade::BeginCycle() {
    StartRoutine(StartEffect());
}

void HandlerSkillLaserBlade::ReadTiming() {
    // Both times stay as they were if the record or controller is absent, so the cycle can go on.
    if (CurrentGameSkill != nullptr && InGameControler::Instance) {
        Cooldown = InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
        TimeEffect = InGameControler::Instance->GetSkillEffectTIme(*CurrentGameSkill);
    }
}

LaserbladeObject* HandlerSkillLaserBlade::Blade() const {
    return Clone ? Clone->GetComponent<LaserbladeObject>() : nullptr;
}

rs::Routine HandlerSkillLaserBlade::StartEffect() {
    co_await rs::WaitForSeconds{kPlaceDelay};
    MainCharacter = Corvex::GameControl::GetPlayer();
    const rs::Transform* tank = MainCharacter ? MainCharacter->transform() : transform();
    if (LaserBladePrefab) {
        Clone = ObjectPoolManager::Spawn(LaserBladePrefab.get(), tank->position(), tank->rotation());
    }
    if (Clone && SkillManager::_instant) {
        Clone->transform()->SetParent(SkillManager::_instant->SkillHolderRotPosFollow.get(), true);
    }
    if (LaserbladeObject* blade = Blade()) {
        blade->parrent = gameObject();
        blade->EnableFx();
        // The wave belongs to the placed blade, so this reference can only be taken after the
        // spawn.
        SonicWaveObject = blade->SonicWave;
    }
    ReadTiming();
    StartRoutine(DeactiveSkill(TimeEffect));
}

rs::Routine HandlerSkillLaserBlade::DeactiveSkill(float time) {
    co_await rs::WaitForSeconds{time};
    if (LaserbladeObject* blade = Blade()) {
        blade->IsActive = false;
        blade->disableFx();
    }
    // Cooldown was read as the lit phase began; with 3 s lit and 5 s dark the blade relights every
    // 8 s.
    StartRoutine(ActiveSkill(Cooldown));
}

rs::Routine HandlerSkillLaserBlade::ActiveSkill(float time) {
    co_await rs::WaitForSeconds{time};
    if (LaserbladeObject* blade = Blade()) {
        blade->IsActive = true;
        blade->EnableFx();
    }
    ReadTiming();
    // The flag lets the wave loop start once; without it each relight would add another endless
    // loop and the bursts would multiply.
    if (!IsSpawnSonic && CombinationMade(kCombinationPosition)) {
        IsSpawnSonic = true;
        if (SonicWaveObject) {
            if (auto* wave = SonicWaveObject->GetComponent<::SonicWaveObject>()) {
                wave->parrent = gameObject();
            }
        }
        SonicBurst();
        StartRoutine(SpawnSonicWave());
    }
    Corvex::AudioManager::PlaySound(KeyAudio::SkillMoveBlade);
    StartRoutine(DeactiveSkill(TimeEffect));
}

rs::Routine HandlerSkillLaserBlade::SpawnSonicWave() {
    while (true) {
        co_await rs::WaitForSeconds{kSonicEvery};
        SonicBurst();
    }
}

void HandlerSkillLaserBlade::SonicBurst() {
    if (!SonicWaveObject) {
        return;
    }
    SonicWaveObject->SetActive(true);
    if (auto* animation = SonicWaveObject->GetComponent<rs::TweenAnimation>()) {
        animation->Restart();
    }
    // The 0.8 s showing is shorter than the 4 s gap, so the wave is hidden again before the next
    // burst.
    StartRoutine(DisableSonic());
}

rs::Routine HandlerSkillLaserBlade::DisableSonic() {
    co_await rs::WaitForSeconds{kSonicLasts};
    if (SonicWaveObject) {
        SonicWaveObject->SetActive(false);
    }
}
