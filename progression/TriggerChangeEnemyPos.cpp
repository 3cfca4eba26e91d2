#include "progression/TriggerChangeEnemyPos.h"

#include "core/framework/GameControl.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"

namespace Corvex {

RS_REGISTER_COMPONENT(TriggerChangeEnemyPos);

namespace {

UnitAI* Enemy(const rs::Collider& other) {
    rs::GameObject* object = other.gameObject();
    return object ? object->GetComponent<UnitAI>() : nullptr;
}

}  // namespace

void TriggerChangeEnemyPos::OnTriggerEnter(rs::Collider& other) {
    UnitAI* unit = Enemy(other);
    if (!unit || unit->isBoss) {
        return;
    }
    const glm::vec3 axis = Xdir ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 moved = unit->transform()->position() + axis * AddPos;
    // An enemy on a navigation agent is warped, so the agent does not pull it back.
    if (unit->agent && unit->agent->Warp(moved)) {
        return;
    }
    unit->transform()->SetPosition(moved);
}

}  // namespace Corvex
