/*
 * Spawns the zone shortly after the handler is enabled and answers its calls to heal. The zone
 * gets a pointer to this handler through the spawn callback and calls HealPlayer on contact; the
 * wave events switch SpawnReady, which decides whether that call does anything. Levels raise the
 * share that is healed.
 */
#include "skills/handlers/heal/HandlerSkillHeal.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/handlers/heal/HealObject.h"

RS_REGISTER_COMPONENT(HandlerSkillHeal);

namespace {

constexpr std::array<float, GameSkill::kMaxLevel> kHealSteps{0, 0.01f, 0.005f, 0.01f, 0.005f, 0.02f};

HealObject* ZoneOf(rs::GameObject& instance) {
    rs::Transform* first = instance.transform()->GetChild(0);
    return first ? first->gameObject()->GetComponent<HealObject>() : nullptr;
}

}  // namespace

void HandlerSkillHeal::ApplyLevel(int level) {
    Corvex::AudioManager::PlaySound(KeyAudio::SkillHeal);
    // Adds to the starting 0.01: 0.02 at level 2, 0.035 at level 4 and 0.06 at level 6, given that
    // each level is applied once.
    HealPercent += kHealSteps[static_cast<size_t>(level - 1)];
}

void HandlerSkillHeal::OnHandlerEnable() {
    MyEventManager::StartNewWaveEvt.Add(this, &HandlerSkillHeal::startSpawn);
    MyEventManager::EndWaveEvent.Add(this, &HandlerSkillHeal::StopSpawn);
    StartRoutine(SpawnZone());
}

void HandlerSkillHeal::OnHandlerDisable() {
    MyEventManager::StartNewWaveEvt.Remove(this, &HandlerSkillHeal::startSpawn);
    MyEventManager::EndWaveEvent.Remove(this, &HandlerSkillHeal::StopSpawn);
}

void HandlerSkillHeal::startSpawn() {
    SpawnReady = true;
}

void HandlerSkillHeal::StopSpawn() {
    SpawnReady = false;
}

rs::Routine HandlerSkillHeal::SpawnZone() {
    co_await rs::WaitForSeconds{kSpawnDelay};
    if (!HealZoneObj) {
        co_return;
    }
    HandlerSkillHeal* self = this;
    ObjectPoolManager::Spawn(HealZoneObj.get(), kZonePosition, glm::quat(1, 0, 0, 0),
                             [self](rs::GameObject& spawned) {
                                 if (HealObject* zone = ZoneOf(spawned)) {
                                     zone->_Parrent = self;
                                 }
                             });
}

void HandlerSkillHeal::HealPlayer(Corvex::UnitPlayer* unitPlayer) {
    // The zone's collider keeps switching between waves, so contacts can still arrive then and are
    // dropped here.
    if (!SpawnReady || unitPlayer == nullptr) {
        return;
    }
    // Doubled for this heal only, leaving HealPercent unchanged: at 0.06 with the combination, a
    // base of 200 regains 24.
    const float share =
        CombinationMade(kCombinationPosition) ? HealPercent * kCombinationFactor : HealPercent;
    unitPlayer->GainHitPoint(unitPlayer->hitPointBase * share);
}
