/*
 * Turns a turret toward one enemy at a time and keeps a list of candidates from trigger events.
 * Entering adds an entry and fills unitTarget when that is empty, leaving removes an entry, and
 * Update either turns toward the target or looks for a new one at the front of the list. A frame
 * spent looking does no turning.
 */
#include "skills/guns/NewAutoArm.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Time.h"
#include "skills/guns/AutoArmWeapon.h"

RS_REGISTER_COMPONENT(NewAutoArm);

Corvex::UnitAI* NewAutoArm::EnemyOf(const rs::GameObject* object) {
    return object != nullptr ? object->GetComponent<Corvex::UnitAI>() : nullptr;
}

void NewAutoArm::OnTriggerEnter(rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    if (object->tag() != kEnemyTag) {
        return;
    }
    if (!unitTarget) {
        unitTarget = object;
    }
    // Entries are not deduplicated: two enter events for one enemy list it twice, and each exit
    // event takes one entry away.
    ListEnemy.emplace_back(EnemyOf(object));
}

void NewAutoArm::OnTriggerExit(rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    if (object->tag() != kEnemyTag) {
        return;
    }
    const Corvex::UnitAI* enemy = EnemyOf(object);
    const auto found =
        std::find_if(ListEnemy.begin(), ListEnemy.end(),
                     [enemy](const rs::Ref<Corvex::UnitAI>& entry) { return entry.get() == enemy; });
    if (found != ListEnemy.end()) {
        ListEnemy.erase(found);
    }
}

void NewAutoArm::Update() {
    const Corvex::UnitAI* target = EnemyOf(unitTarget.get());
    if (target != nullptr && !target->IsDestroyed()) {
        // With Speed 20 and a frame of 0.05 s the step is 1 degree.
        AutoArmWeapon::TurnToward(*transform(), unitTarget->transform()->position(),
                                  Speed * rs::Time::deltaTime());
        return;
    }
    // Empty references go first, so the emptiness test below counts only entries that still refer
    // to something.
    std::erase_if(ListEnemy, [](const rs::Ref<Corvex::UnitAI>& entry) { return !entry; });
    if (ListEnemy.empty()) {
        return;
    }
    if (unitTarget) {
        std::erase_if(ListEnemy,
                      [target](const rs::Ref<Corvex::UnitAI>& entry) { return entry.get() == target; });
    }
    // A destroyed target's entry is gone; the first still standing takes its place.
    if (!ListEnemy.empty() && ListEnemy.front() && !ListEnemy.front()->IsDestroyed()) {
        unitTarget = ListEnemy.front()->gameObject();
    }
}
