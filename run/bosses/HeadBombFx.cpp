/*
 * Runs two timers from each enable, both counted from that moment: the first turns the blast on,
 * the second turns it off and unspawns the object. With 3 s and 4.5 s the blast lasts 1.5 s.
 */
#include "run/bosses/HeadBombFx.h"

#include "core/framework/UnitPlayer.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(HeadBombFx);

void HeadBombFx::OnEnable() {
    StartRoutine(ExplosionDelayTime());
    StartRoutine(DisableObjeTime());
}

rs::Routine HeadBombFx::ExplosionDelayTime() {
    co_await rs::WaitForSeconds{ExplosionTime};
    ShowBlast(true);
}

rs::Routine HeadBombFx::DisableObjeTime() {
    co_await rs::WaitForSeconds{DisableObjTime};
    // Done before the unspawn, so the next use starts with the head shown and the collider and
    // blast off.
    ShowBlast(false);
    ObjectPoolManager::Unspawn(gameObject());
}

void HeadBombFx::ShowBlast(bool exploded) const {
    if (auto* collider = GetComponent<rs::Collider>()) {
        collider->SetEnabled(exploded);
    }
    if (HeadObject) {
        HeadObject->SetActive(!exploded);
    }
    if (ExplosionFx) {
        ExplosionFx->SetActive(exploded);
    }
}

// A tenth of what is left never destroys the tank by itself.
void HeadBombFx::OnTriggerEnter(rs::Collider& other) {
    if (auto* player = other.gameObject()->GetComponent<Corvex::UnitPlayer>()) {
        player->ApplyDamage(player->hitPoint * DmgPercent);
    }
}
