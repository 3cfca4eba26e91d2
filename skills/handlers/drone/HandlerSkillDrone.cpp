/*
 * Sets the damage and blade scale that a level gives, and at the start of a cycle launches a
 * routine that puts one drone on the field. The routine hands the drone's blade component this
 * handler's object and the skill record, so the blade can reach the state kept here; attacks don't
 * run in this code.
 */
#include "skills/handlers/drone/HandlerSkillDrone.h"

#include <array>

#include "core/framework/GameControl.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/handlers/drone/DroneObjectColtrol.h"
#include "skills/offer/SkillManager.h"

RS_REGISTER_COMPONENT(HandlerSkillDrone);

namespace {

struct DroneRow {
    float damage;
    float growth;
};
constexpr std::array<DroneRow, GameSkill::kMaxLevel> kDroneRows{{
    {0, 0},
    {0.5f, 0.3f},
    {1, 0},
    {1.5f, 0.2f},
    {2, 0.2f},
    {4, 0.5f},
}};

DroneObjectColtrol* BladeOf(rs::GameObject& drone) {
    rs::Transform* first = drone.transform()->GetChild(0);
    return first ? first->gameObject()->GetComponent<DroneObjectColtrol>() : nullptr;
}

}  // namespace

// Damage is replaced while scale accumulates, so each level must be applied once and in order.
// Level 4 sets damage 1.5 and leaves scale at 1 + 0 + 0.3 + 0 + 0.2 = 1.5. The index is unchecked,
// so level must lie between 1 and kMaxLevel.
void HandlerSkillDrone::ApplyLevel(int level) {
    const DroneRow& row = kDroneRows[static_cast<size_t>(level - 1)];
    DmgSkillLv = row.damage;
    DroneScale += row.growth;
}

float HandlerSkillDrone::GetScale() const {
    return CombinationMade(kCombinationPosition) ? DroneScale + kCombinationScale : DroneScale;
}

void HandlerSkillDrone::BeginCycle() {
    StartRoutine(SpawnDrone());
}

rs::Routine HandlerSkillDrone::SpawnDrone() {
    co_await rs::WaitForSeconds{kSpawnDelay};
    MainCharacter = Corvex::GameControl::GetPlayer();
    if (!DronePrefab || !MainCharacter) {
        co_return;
    }
    rs::Transform* tank = MainCharacter->transform();
    // Position comes from the tank's first child if it has one, but rotation comes from the tank
    // itself.
    rs::Transform* mount = tank->GetChild(0) != nullptr ? tank->GetChild(0) : tank;
    rs::GameObject* handlerObject = gameObject();
    GameSkill* record = CurrentGameSkill;
    rs::GameObject* drone = ObjectPoolManager::Spawn(DronePrefab.get(), mount->position(), tank->rotation(),
                                                     [handlerObject, record](rs::GameObject& spawned) {
                                                         if (DroneObjectColtrol* blade = BladeOf(spawned)) {
                                                             blade->Parrent = handlerObject;
                                                             blade->CurrentGameSkill = record;
                                                         }
                                                     });
    if (drone == nullptr) {
        co_return;
    }
    if (SkillManager::_instant && SkillManager::_instant->SkillHolderRotPosFollow) {
        drone->transform()->SetParent(SkillManager::_instant->SkillHolderRotPosFollow.get());
    }
}
