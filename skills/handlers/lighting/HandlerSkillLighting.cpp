/*
 * Runs an endless timer that starts a volley after each cooldown, and a chain of short routines
 * that releases the volley's strikes. Both share CurrentSpawntime: the timer sets it to 0 and the
 * chain counts it up to _NumberLighting. A strike is given this object as parrent, through which
 * its hits return to ApplyDamage.
 */
#include "skills/handlers/lighting/HandlerSkillLighting.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"
#include "skills/handlers/lighting/SkillLightingObj.h"

RS_REGISTER_COMPONENT(HandlerSkillLighting);

namespace {

struct LightingRow {
    float damage;  // below 0 keeps the current factor
    int extraStrikes;
};
constexpr std::array<LightingRow, 6> kLightingRows{{
    {-1, 0},
    {0.3f, 1},
    {-1, 1},
    {0.6f, 1},
    {1, 1},
    {2, 3},
}};

}  // namespace

void HandlerSkillLighting::ApplyLevel(int level) {
    // Level must be 1 to 6, as the index is not checked. Strikes add up over calls: applying
    // levels 1 to 3 in turn gives 3 + 0 + 1 + 1 = 5 strikes, and level 3 keeps level 2's factor of
    // 0.3.
    const LightingRow& row = kLightingRows[static_cast<size_t>(level - 1)];
    if (level == 1) {
        levelFactor_ = DmgSkillLv;  // the authored value
    }
    if (row.damage >= 0) {
        levelFactor_ = row.damage;
    }
    DmgSkillLv = levelFactor_;
    _NumberLighting += row.extraStrikes;
}

float HandlerSkillLighting::ReadCooldown() const {
    if (CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return Cooldown;
    }
    return InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
}

void HandlerSkillLighting::BeginCycle() {
    Cooldown = ReadCooldown();
    MainCharacter = Corvex::GameControl::GetPlayer();
    StartRoutine(StartLighting(Cooldown));
}

rs::Routine HandlerSkillLighting::StartLighting(float time) {
    // The wait comes first, so the opening volley starts one cooldown after the cycle begins.
    co_await rs::WaitForSeconds{time};
    Cooldown = ReadCooldown();
    CurrentSpawntime = 0;
    StartRoutine(SpawnLighting());
    StartRoutine(StartLighting(Cooldown));
}

rs::Routine HandlerSkillLighting::SpawnLighting() {
    co_await rs::WaitForSeconds{TimeBeatween2Lighing};
    // The test follows the wait, so 3 strikes fall at 0.1, 0.2 and 0.3 s and the chain ends at 0.4
    // s. An empty prefab ends it too.
    if (CurrentSpawntime >= static_cast<float>(_NumberLighting) || !lightingPrefab) {
        co_return;
    }
    CurrentSpawntime += 1;
    rs::GameObject* strike =
        ObjectPoolManager::Spawn(lightingPrefab.get(), GetCloseEnemyPos(), glm::quat(1, 0, 0, 0));
    if (auto* volume = strike->GetComponent<SkillLightingObj>()) {
        volume->parrent = gameObject();
    }
    StartRoutine(SpawnLighting());
    Corvex::AudioManager::PlaySound(KeyAudio::SkillLighting);
}

glm::vec3 HandlerSkillLighting::GetCloseEnemyPos() const {
    if (SpawnControler::_instance && SpawnControler::_instance->GetRandomEnemy() != nullptr) {
        // This is a second random draw, which may differ from the one tested above, so it is
        // checked again.
        if (Corvex::UnitAI* enemy = SpawnControler::_instance->GetRandomEnemy()) {
            return enemy->transform()->position();
        }
    }
    const glm::vec3 tank =
        InGameControler::Instance ? InGameControler::Instance->GetMainCharacterPos() : glm::vec3(0);
    return Randompos(tank);
}

glm::vec3 HandlerSkillLighting::Randompos(const glm::vec3& playerPos) {
    const int dx = rs::Random::Range(kScatterMin, kScatterEnd);
    const int dz = rs::Random::Range(kScatterMin, kScatterEnd);
    return playerPos + glm::vec3(static_cast<float>(dx), 0, static_cast<float>(dz));
}

void HandlerSkillLighting::ApplyDamage(Corvex::UnitAI* unitAI) {
    if (unitAI == nullptr || CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return;
    }
    if (CombinationMade(kCombinationPosition)) {
        // The hit with the raised chance replaces the base one; the return keeps a strike from
        // hurting twice.
        InGameControler::Instance->GetSkillDamageFIxCrit(unitAI, *CurrentGameSkill, DmgSkillLv,
                                                         kCombinationCritChance);
        return;
    }
    SkillHandler::ApplyDamage(unitAI);
}
