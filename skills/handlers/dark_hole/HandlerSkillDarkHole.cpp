/*
 * Casts dark holes on a repeating timer and sizes them by level. BeginCycle reads the timing,
 * starts the loop and casts the first hole itself, which is why the loop waits before it casts.
 * Levels add to AddGalaxyScale, and each cast copies that into GalaxyScale, so holes already open
 * keep their size.
 */
#include "skills/handlers/dark_hole/HandlerSkillDarkHole.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/dark_hole/DarkHoleObject.h"

RS_REGISTER_COMPONENT(HandlerSkillDarkHole);

namespace {

struct HoleRow {
    float damage;
    float growth;
};
// A damage below 0 keeps the current addend, and growth adds up: from 1, level 5 reaches 1.8 and
// level 6 reaches 2.3.
constexpr std::array<HoleRow, 6> kHoleRows{{
    {-1, 0},
    {0.4f, 0.2f},
    {0.7f, 0.2f},
    {1, 0.2f},
    {1.3f, 0.2f},
    {2, 0.5f},
}};

// The hole's component is looked for on the instance's first child, not on its root; null means
// there is no child or no such component.
DarkHoleObject* HoleOf(rs::GameObject& instance) {
    rs::Transform* first = instance.transform()->GetChild(0);
    return first ? first->gameObject()->GetComponent<DarkHoleObject>() : nullptr;
}

}  // namespace

void HandlerSkillDarkHole::ApplyLevel(int level) {
    const HoleRow& row = kHoleRows[static_cast<size_t>(level - 1)];
    if (row.damage >= 0) {
        DmgSkillLv = row.damage;
    }
    AddGalaxyScale += row.growth;
}

void HandlerSkillDarkHole::ReadTiming() {
    // Without a record or a run controller the earlier values stay, such as the default effect
    // time of 9 s.
    if (CurrentGameSkill != nullptr && InGameControler::Instance) {
        Cooldown = InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
        TimeEffect = InGameControler::Instance->GetSkillEffectTIme(*CurrentGameSkill);
    }
}

void HandlerSkillDarkHole::BeginCycle() {
    ReadTiming();
    StartRoutine(SpawnDarkHole());
    Spawnfx();
}

rs::Routine HandlerSkillDarkHole::SpawnDarkHole() {
    while (true) {
        co_await rs::WaitForSeconds{Cooldown};
        Corvex::AudioManager::PlaySound(KeyAudio::Skilldarkhole);
        // Read again on each pass, so a changed cooldown counts from the next wait and a changed
        // effect time from this hole.
        ReadTiming();
        Spawnfx();
    }
}

void HandlerSkillDarkHole::Spawnfx() {
    if (!PrefabDarkHole) {
        return;
    }
    Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    const glm::vec3 at = tank != nullptr ? Randompos(tank->transform()->position()) : glm::vec3(0);
    const float life = TimeEffect;
    rs::GameObject* handlerObject = gameObject();
    // A pooled hole still holds the values of its former cast, so its life and handler are written
    // again at every spawn.
    rs::GameObject* instance = ObjectPoolManager::Spawn(PrefabDarkHole.get(), at, glm::quat(1, 0, 0, 0),
                                                        [life, handlerObject](rs::GameObject& spawned) {
                                                            if (DarkHoleObject* hole = HoleOf(spawned)) {
                                                                hole->EffectTime = life;
                                                                hole->parrent = handlerObject;
                                                            }
                                                        });
    if (instance == nullptr) {
        return;
    }
    GalaxyScale = AddGalaxyScale;
    if (DarkHoleObject* hole = HoleOf(*instance)) {
        // The combination multiplies the grown scale for this cast alone and is not stored: 2.3
        // becomes 3.45.
        hole->setscale(CombinationMade(kCombinationPosition) ? GalaxyScale * kCombinationScale : GalaxyScale);
    }
}

// Scatters over x and z and keeps the tank's height. A tank at x = 5 gets holes from x = -6 to x =
// 15.
glm::vec3 HandlerSkillDarkHole::Randompos(const glm::vec3& playerPos) {
    const int dx = rs::Random::Range(kScatterMin, kScatterEnd);
    const int dz = rs::Random::Range(kScatterMin, kScatterEnd);
    return playerPos + glm::vec3(static_cast<float>(dx), 0, static_cast<float>(dz));
}
