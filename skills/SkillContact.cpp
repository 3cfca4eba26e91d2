/*
 * Sorts a touched object into enemy, breakable box or neither. Report asks EnemyOf first and tries
 * HitBreakableBox on the rest; the handler deals enemy damage, box damage is dealt here.
 */
#include "skills/SkillContact.h"

#include "core/framework/AudioManager.h"
#include "core/framework/Unit.h"
#include "core/framework/UnitAI.h"
#include "core/framework/hooks/BoxDropHook.h"
#include "core/services/KeyAudio.h"
#include "platform/physics/Collider.h"
#include "skills/SkillHandler.h"

Corvex::UnitAI* SkillContact::EnemyOf(const rs::Collider& other) {
    return other.gameObject()->GetComponent<Corvex::UnitAI>();
}

bool SkillContact::HitBreakableBox(rs::GameObject& object) {
    Corvex::Unit* unit = object.GetComponent<Corvex::Unit>();
    if (unit == nullptr || unit->GetUnitPlayer() != nullptr || unit->GetUnitAI() != nullptr) {
        return false;
    }
    // The hook is found by its interface, so the class behind it stays unknown here; only the
    // first one found runs.
    for (const auto& component : object.components()) {
        if (auto* drop = dynamic_cast<Corvex::BoxDropHook*>(component.get())) {
            drop->SpawnDropObj();
            break;
        }
    }
    unit->ApplyDamage(kBoxDamage);
    Corvex::AudioManager::PlaySound(KeyAudio::WoodBoxHit);
    return true;
}

void SkillContact::Report(SkillHandler* handler, rs::Collider& other) {
    if (Corvex::UnitAI* enemy = EnemyOf(other)) {
        if (handler != nullptr) {
            handler->ApplyDamage(enemy);
        }
        // An enemy stops here even without a handler.
        return;
    }
    // The hit must stay the left operand: swapped, a missing handler would leave the box unhurt.
    if (HitBreakableBox(*other.gameObject()) && handler != nullptr) {
        handler->ApplyDamage(nullptr);
    }
}
