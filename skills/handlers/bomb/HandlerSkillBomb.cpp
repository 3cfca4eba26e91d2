/*
 * Drops pooled bombs at the main character's position in an endless timed loop. The loop starts on
 * enable and stops on disable, and it gives each bomb the current scale and a way back to this
 * handler.
 */
#include "skills/handlers/bomb/HandlerSkillBomb.h"

#include <array>

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/bomb/BombObjectTrigger.h"
#include "skills/handlers/bomb/SkillObjBomb.h"

RS_REGISTER_COMPONENT(HandlerSkillBomb);

namespace {

constexpr std::array<float, 6> kBombScales{0, 1.1f, 0, 1.3f, 0, 1.55f};  // 0 keeps the current scale

}  // namespace

// The level must be 1 to 6. Level 3 keeps the 1.1 of level 2, and level 1 keeps the starting
// scale. Bombs already dropped are not resized.
void HandlerSkillBomb::ApplyLevel(int level) {
    const float scale = kBombScales[static_cast<size_t>(level - 1)];
    if (scale > 0) {
        BombScale = scale;
    }
}

void HandlerSkillBomb::OnHandlerEnable() {
    StartRoutine(SpawnBomb());
}

void HandlerSkillBomb::OnHandlerDisable() {
    // Without this, enabling again would add a second loop and double the drops.
    StopAllRoutines();
}

void HandlerSkillBomb::BeginCycle() {
    // Read once: the drop interval ignores cooldown buffs taken later in the run.
    if (CurrentGameSkill != nullptr && InGameControler::Instance) {
        Cooldown = InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
    }
}

rs::Routine HandlerSkillBomb::SpawnBomb() {
    while (true) {
        co_await rs::WaitForSeconds{Cooldown};
        // Tested after the wait, so a missing template costs one interval per pass and does not
        // spin the loop.
        if (!bombObj) {
            continue;
        }
        const glm::vec3 at =
            InGameControler::Instance ? InGameControler::Instance->GetMainCharacterPos() : glm::vec3(0);
        rs::GameObject* bomb = ObjectPoolManager::Spawn(bombObj.get(), at, glm::quat(1, 0, 0, 0));
        if (auto* body = bomb->GetComponent<SkillObjBomb>()) {
            // Written at each drop, because a bomb from the pool can still hold the values of its
            // last use.
            body->BombScale = BombScale;
            if (body->damageTrigger) {
                body->damageTrigger->parrent = gameObject();
            }
        }
    }
}
