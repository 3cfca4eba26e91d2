/*
 * Drives three routines from BeginCycle: one volley at once, a timer that starts the later
 * volleys, and a separate beat for the big meteor. The volleys share CurrentSpawntime as their
 * count, which the timer clears before starting a new one. Drop places a meteor and hands its
 * impact volume this object, so that hits find their way back.
 */
#include "skills/handlers/meteorite/HandlerSkillMeteorite.h"

#include <array>

#include "core/framework/GameControl.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/meteorite/ObjectMeteorite.h"
#include "skills/handlers/meteorite/SentTriggertoParent.h"

RS_REGISTER_COMPONENT(HandlerSkillMeteorite);

namespace {

constexpr std::array<int, 6> kExtraMeteors{0, 2, 1, 1, 2, 5};

}  // namespace

void HandlerSkillMeteorite::ApplyLevel(int level) {
    // Level must be 1 to 6. The count grows with each call: levels 1 to 6 in turn give 2, 4, 5, 6,
    // 8 and 13 meteors.
    _NumberMeteorite += kExtraMeteors[static_cast<size_t>(level - 1)];
}

float HandlerSkillMeteorite::ReadCooldown() const {
    if (CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return Cooldown;
    }
    return InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
}

void HandlerSkillMeteorite::BeginCycle() {
    Cooldown = ReadCooldown();
    MainCharacter = Corvex::GameControl::GetPlayer();
    StartRoutine(StartLighting(Cooldown));
    // This first volley does not clear the counter and relies on its starting value of 0.
    StartRoutine(SpawnLighting());
    StartRoutine(StartBigMeteorite());
}

rs::Routine HandlerSkillMeteorite::StartLighting(float time) {
    co_await rs::WaitForSeconds{time};
    while (true) {
        CurrentSpawntime = 0;
        Cooldown = ReadCooldown();
        StartRoutine(SpawnLighting());
        co_await rs::WaitForSeconds{Cooldown};
    }
}

rs::Routine HandlerSkillMeteorite::SpawnLighting() {
    while (true) {
        co_await rs::WaitForSeconds{TimeBeatween2Lighing};
        if (CurrentSpawntime >= static_cast<float>(_NumberMeteorite)) {
            co_return;
        }
        CurrentSpawntime += 1;
        Drop(MeteoritePrefab.get());
    }
}

rs::Routine HandlerSkillMeteorite::StartBigMeteorite() {
    while (true) {
        co_await rs::WaitForSeconds{kBigMeteorPeriod};
        // Tested on every beat, so a combination made later takes effect without restarting the
        // cycle.
        if (CombinationMade(kCombinationPosition)) {
            Drop(CombineMeteorite.get());
        }
    }
}

void HandlerSkillMeteorite::Drop(rs::GameObject* meteor) {
    if (meteor == nullptr) {
        return;
    }
    // The tank is looked up for each drop, so a volley follows it as it moves; with no tank the
    // meteors scatter around the world origin.
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    const glm::vec3 at = Randompos(tank != nullptr ? tank->transform()->position() : glm::vec3(0));
    rs::GameObject* spawned = ObjectPoolManager::Spawn(meteor, at, glm::quat(1, 0, 0, 0));
    if (spawned == nullptr) {
        return;
    }
    if (auto* body = spawned->GetComponent<ObjectMeteorite>(); body != nullptr && body->triggerEffect) {
        if (auto* impact = body->triggerEffect->GetComponent<SentTriggertoParent>()) {
            impact->parrent = gameObject();
        }
    }
}

glm::vec3 HandlerSkillMeteorite::Randompos(const glm::vec3& playerPos) {
    const int dx = rs::Random::Range(kScatterMin, kScatterEnd);
    const int dz = rs::Random::Range(kScatterMin, kScatterEnd);
    return playerPos + glm::vec3(static_cast<float>(dx), 0, static_cast<float>(dz));
}
