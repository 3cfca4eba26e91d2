/*
 * Lives from being enabled until a timer returns it to the pool. Meanwhile enemies it touches go
 * to the handler on parrent, and other things are tried as a breakable box. The handler sets
 * parrent after spawning; with none set, an enemy takes no damage.
 */
#include "skills/handlers/lighting/SkillLightingObj.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/SkillContact.h"
#include "skills/handlers/lighting/HandlerSkillLighting.h"

RS_REGISTER_COMPONENT(SkillLightingObj);

void SkillLightingObj::OnEnable() {
    StartRoutine(DelayDestroy());
}

void SkillLightingObj::OnDisable() {
    // Ends a pending life timer, so it cannot unspawn the object early in its next use.
    StopAllRoutines();
}

rs::Routine SkillLightingObj::DelayDestroy() {
    co_await rs::WaitForSeconds{kLifeTime};
    ObjectPoolManager::Unspawn(gameObject());
}

void SkillLightingObj::OnTriggerEnter(rs::Collider& other) {
    Corvex::UnitAI* enemy = SkillContact::EnemyOf(other);
    if (enemy == nullptr) {
        SkillContact::HitBreakableBox(*other.gameObject());
        return;
    }
    if (parrent) {
        if (auto* handler = parrent->GetComponent<HandlerSkillLighting>()) {
            handler->ApplyDamage(enemy);
        }
    }
}
