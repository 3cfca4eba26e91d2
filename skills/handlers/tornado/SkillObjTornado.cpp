/*
 * Plays its particles and starts a life timer when enabled. The local position is zeroed before
 * unspawning, so a drifted object does not keep its offset in the pool; disabling stops a timer
 * still pending.
 */
#include "skills/handlers/tornado/SkillObjTornado.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SkillObjTornado);

void SkillObjTornado::OnEnable() {
    for (const rs::Ref<rs::ParticleSystem>& particles : _particle1) {
        if (particles) {
            particles->Play();
        }
    }
    StartRoutine(Deactive());
}

void SkillObjTornado::OnDisable() {
    StopAllRoutines();
}

rs::Routine SkillObjTornado::Deactive() {
    co_await rs::WaitForSeconds{DeactiveTime};
    transform()->SetLocalPosition(glm::vec3(0));
    ObjectPoolManager::Unspawn(gameObject());
}
