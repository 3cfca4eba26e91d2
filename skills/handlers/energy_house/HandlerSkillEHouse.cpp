/*
 * Runs a timer that drops pickups around the house, with the wave events deciding whether a tick
 * yields anything. Starting a cycle launches two routines: one shows the house after a short
 * delay, the other waits out the cooldown and then loops. Each productive tick spawns maxExp orbs
 * and may add one heart; both go through the same placing and growing step.
 */
#include "skills/handlers/energy_house/HandlerSkillEHouse.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"
#include "run/CollectibleItem.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(HandlerSkillEHouse);
RS_ANIMATION_EVENT(HandlerSkillEHouse, SpawnEHouseSound);

namespace {

constexpr std::array<int, 6> kExtraOrbs{0, 1, 0, 1, 1, 2};

}  // namespace

void HandlerSkillEHouse::Awake() {
    SkillHandler::Awake();
    if (HouseEnegy) {
        HouseEnegy->transform()->SetPosition(SpawnPos);
    }
}

void HandlerSkillEHouse::ApplyLevel(int level) {
    // Adds up from the initial 1: level 2 gives 2 orbs, level 4 gives 3, level 5 gives 4 and level
    // 6 gives 6.
    maxExp += kExtraOrbs[static_cast<size_t>(level - 1)];
}

void HandlerSkillEHouse::OnHandlerEnable() {
    MyEventManager::StartNewWaveEvt.Add(this, &HandlerSkillEHouse::startSpawn);
    MyEventManager::EndWaveEvent.Add(this, &HandlerSkillEHouse::StopSpawn);
}

void HandlerSkillEHouse::OnHandlerDisable() {
    // Each Add in OnHandlerEnable needs its Remove here, so the events stop reaching a disabled
    // handler.
    MyEventManager::StartNewWaveEvt.Remove(this, &HandlerSkillEHouse::startSpawn);
    MyEventManager::EndWaveEvent.Remove(this, &HandlerSkillEHouse::StopSpawn);
}

float HandlerSkillEHouse::ReadCooldown() const {
    if (CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return Cooldown;
    }
    return InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
}

void HandlerSkillEHouse::BeginCycle() {
    if (FxStopSpawn) {
        FxStopSpawn->SetActive(false);
    }
    Cooldown = ReadCooldown();
    StartRoutine(WaitSpawnExp(Cooldown));
    StartRoutine(SpawnHouse());
}

rs::Routine HandlerSkillEHouse::SpawnHouse() {
    co_await rs::WaitForSeconds{kHouseDelay};
    if (HouseEnegy) {
        HouseEnegy->SetActive(true);
    }
}

rs::Routine HandlerSkillEHouse::WaitSpawnExp(float time) {
    co_await rs::WaitForSeconds{time};
    while (true) {
        Cooldown = ReadCooldown();
        // The timer keeps running while the house rests and only the drop is skipped, so after a
        // wave starts the first orbs come at the next tick, not at once.
        if (SpawnReady) {
            SpawnExp();
            CheckSpawnHP();
        }
        co_await rs::WaitForSeconds{Cooldown};
    }
}

void HandlerSkillEHouse::startSpawn() {
    if (FxStopSpawn) {
        FxStopSpawn->SetActive(false);
    }
    SpawnReady = true;
}

void HandlerSkillEHouse::StopSpawn() {
    if (FxStopSpawn) {
        FxStopSpawn->SetActive(true);
    }
    SpawnReady = false;
}

void HandlerSkillEHouse::SpawnEHouseSound() {
    Corvex::AudioManager::PlaySound(KeyAudio::SkillExpHouse);
}

glm::vec3 HandlerSkillEHouse::RandomPointOnCircleEdge(float radius, const glm::vec3& CenterPos) {
    glm::vec2 direction = rs::Random::InsideUnitCircle();
    // The random point may be the exact centre, which cannot be normalised, so +x stands in for
    // it.
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec2(1, 0);
    return {CenterPos.x + direction.x * radius, 0, CenterPos.z + direction.y * radius};
}

glm::vec3 HandlerSkillEHouse::PickupPosition() const {
    const glm::vec3 house = HouseEnegy ? HouseEnegy->transform()->position() : transform()->position();
    // The jitter is a square around the edge point: for a house at x 12.8, z 0 and edge point
    // (16.8, 0, 0), x falls in 15.8 to 17.8 and z in -1 to 1.
    const glm::vec3 edge = RandomPointOnCircleEdge(kRingRadius, house);
    return {rs::Random::Range(edge.x - kSpread, edge.x + kSpread), 0,
            rs::Random::Range(edge.z - kSpread, edge.z + kSpread)};
}

rs::GameObject* HandlerSkillEHouse::SpawnPickup(rs::GameObject* pickup) const {
    if (pickup == nullptr) {
        return nullptr;
    }
    rs::GameObject* spawned = ObjectPoolManager::Spawn(pickup, PickupPosition(), glm::quat(1, 0, 0, 0));
    if (spawned == nullptr) {
        return nullptr;
    }
    rs::Transform* grown = spawned->transform();
    grown->SetLocalScale(glm::vec3(0));
    // The target size is read from the template, because the spawned copy has just been set to
    // zero.
    rs::Tweens::Scale(grown, pickup->transform()->localScale(), kGrowTime).SetEase(rs::Ease::OutBack);
    return spawned;
}

void HandlerSkillEHouse::SpawnExp() {
    for (int i = 0; i < maxExp; ++i) {
        SpawnPickup(ObjExp.get());
    }
}

void HandlerSkillEHouse::CheckSpawnHP() {
    // The roll happens once per tick, not per orb, and only when the combination is made.
    if (!CombinationMade(kCombinationPosition) || rs::Random::Range(0, kHeartRolls) > kHeartUpTo) {
        return;
    }
    if (rs::GameObject* heart = SpawnPickup(ObjHP.get())) {
        if (auto* item = heart->GetComponent<CollectibleItem>()) {
            item->HealValue = kHeartHeal;
        }
    }
}
