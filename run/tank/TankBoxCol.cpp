/*
 * Turns a trigger contact into a hit on the unit that owns the collider, provided neither an AI
 * nor a player drives that unit.
 */
#include "run/tank/TankBoxCol.h"

#include "core/framework/ArxUtility.h"
#include "core/framework/Unit.h"
#include "core/framework/hooks/BoxDropHook.h"
#include "core/services/KeyAudio.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(TankBoxCol);

void TankBoxCol::OnTriggerEnter(rs::Collider& other) {
    Corvex::Unit* unit = Corvex::ArxUtility::GetUnitOfParentTransform(other.transform());
    if (unit == nullptr || unit->GetUnitAI() != nullptr || unit->GetUnitPlayer() != nullptr) {
        return;
    }
    // The drop comes before the blow, so it does not depend on what the damage does to the unit.
    if (auto* drop = unit->GetComponent<Corvex::BoxDropHook>()) {
        drop->SpawnDropObj();
    }
    unit->ApplyDamage(kBoxDamage);
    rs::SoundPlayer::Get().Play(KeyAudio::WoodBoxHit);
}
