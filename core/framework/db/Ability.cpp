/*
 * Combines an ability's authored values with the player's perk bonuses and carries out the result.
 * Init resolves the effect index and clears the cooldown, IsReady tests energy and then cooldown,
 * and Activate tests neither, so a caller asks IsReady first. Bonuses are looked up again at each
 * getter call and never written back. Activate starts currentCD, but whoever holds the ability has
 * to count it down.
 */
#include "core/framework/db/Ability.h"

#include <vector>

#include "core/framework/ArxPhysics.h"
#include "core/framework/AttackInstance.h"
#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/UnitTracker.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/hooks/PlayerPerk.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/World.h"

namespace Corvex {

namespace {

// Colliders without a Unit and the player's own are passed over. The distance stored for the blast
// runs to the collider's transform, not to its surface.
void HitAround(const glm::vec3& point, float radius, UnitPlayer& player, const AttackStats& stats) {
    for (rs::Collider* collider : rs::Physics::OverlapSphere(point, radius)) {
        Unit* unit = collider->GetComponent<Unit>();
        if (!unit || unit == &player) {
            continue;
        }
        AttackInstance attack(&player, stats);
        attack.isAOE = true;
        attack.aoeDistance = glm::distance(point, collider->transform()->position());
        unit->ApplyAttack(attack);
    }
}

void HitAllHostiles(UnitPlayer& player, const AttackStats& stats) {
    // Iterating over a copy keeps the loop valid if an attack causes units to be added to or
    // removed from the shared list.
    const std::vector<Unit*> snapshot = UnitTracker::GetAllUnitList();
    for (Unit* unit : snapshot) {
        if (unit) {
            unit->ApplyAttack(AttackInstance(&player, stats));
        }
    }
}

glm::quat FlatLookRotation(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 direction = to - from;
    // Dropping the height difference keeps the shot level, however high or low the aimed point
    // lies.
    direction.y = 0;
    return rs::Math::LookRotation(direction);
}

// Keeps the starting height and cuts the move to the range. From (0,1,0) towards (30,5,40) with
// range 20, the flat distance is 50 and the result is (12,1,16).
glm::vec3 TeleportTarget(const glm::vec3& from, const glm::vec3& aim, float range) {
    const glm::vec3 target(aim.x, from.y, aim.z);
    const glm::vec3 offset = target - from;
    const float distance = glm::length(offset);
    return distance > range ? from + offset / distance * range : target;
}

}  // namespace

const PlayerPerk* Ability::Perk() const {
    return dynamic_cast<const PlayerPerk*>(perk.get());
}

// A null argument, or a perk object that is not a component, leaves perk null; the getters then
// return plain authored values.
void Ability::SetPlayerPerk(PlayerPerk* playerPerk) {
    perk = dynamic_cast<rs::Component*>(playerPerk);
}

void Ability::Init() {
    aStats.effectIdx = Effect_DB::GetEffectIndex(aStats.effectID);
    currentCD = 0;
    if (type == _AbilityType::Shoot && !shootObject) {
        rs::DevLog().warn("Ability ({}) - is shoot type but no shoot object has been assigned", name);
    }
}

std::string Ability::IsReady() const {
    const UnitPlayer* player = GameControl::GetPlayer();
    // Without a player the energy counts as 0, so only an ability that costs nothing gets past
    // this test.
    const float energy = player ? player->energy : 0.0f;
    if (energy < GetCost()) {
        return "Insufficient Energy";
    }
    if (currentCD > 0) {
        return "Ability on Cooldown";
    }
    return "";
}

float Ability::GetCost() const {
    const PlayerPerk* bonus = Perk();
    // Bonuses are fractions added to 1: a cost of 20 with a bonus of -0.25 becomes 15.
    return cost * (1 + (bonus ? bonus->GetAbilityCostMul(ID) : 0.0f));
}

float Ability::GetCooldown() const {
    const PlayerPerk* bonus = Perk();
    return cooldown * (1 + (bonus ? bonus->GetAbilityCooldownMul(ID) : 0.0f));
}

float Ability::GetAOERadius() const {
    const PlayerPerk* bonus = Perk();
    return aStats.aoeRadius * (1 + (bonus ? bonus->GetAbilityAOEMul(ID) : 0.0f));
}

float Ability::GetRange() const {
    const PlayerPerk* bonus = Perk();
    return range * (1 + (bonus ? bonus->GetAbilityRangeMul(ID) : 0.0f));
}

AttackStats Ability::GetRuntimeAttackStats() const {
    // Scaling a clone keeps the authored stats intact; otherwise each call would multiply the
    // bonuses in again.
    AttackStats stats = aStats.Clone();
    if (const PlayerPerk* bonus = Perk()) {
        stats.damageMin *= 1 + bonus->GetAbilityDamageMul(ID);
        stats.damageMax *= 1 + bonus->GetAbilityDamageMul(ID);
        stats.critChance *= 1 + bonus->GetAbilityCritMul(ID);
        stats.critMultiplier *= 1 + bonus->GetAbilityCritMulMul(ID);
        stats.aoeRadius *= 1 + bonus->GetAbilityAOEMul(ID);
    }
    return stats;
}

rs::Transform* Ability::GetShootObjectSrcTransform() const {
    UnitPlayer* player = GameControl::GetPlayer();
    if (!player) {
        return nullptr;
    }
    // The turret is preferred so that a shot starts from where it points; the tank's body stands
    // in when there is none.
    return player->turretObj ? player->turretObj.get() : player->transform();
}

void Ability::Activate(const glm::vec3& point, bool charge) {
    UnitPlayer* player = GameControl::GetPlayer();
    if (!player) {
        return;
    }
    // Payment comes before the effect, so a type that does nothing below, such as Custom, still
    // costs energy and cooldown. An uncharged launch touches neither.
    if (charge) {
        currentCD = GetCooldown();
        player->energy -= GetCost();
    }
    AudioManager::PlaySound(launchSFX);
    if (launchObj) {
        rs::GameObject* shown = rs::Instantiate(launchObj.get(), point, glm::quat(1, 0, 0, 0));
        if (shown && autoDestroyLaunchObj) {
            rs::Destroy(shown, launchObjActiveDuration);
        }
    }
    rs::Transform* playerT = player->transform();
    switch (type) {
        case _AbilityType::AOE:
        // Both area types share this code; the point passed in decides where the blast is centred.
        case _AbilityType::AOESelf:
            HitAround(point, GetAOERadius(), *player, GetRuntimeAttackStats());
            ArxPhysics::ApplyExplosionForce(point, aStats, false);
            break;
        case _AbilityType::All:
            HitAllHostiles(*player, GetRuntimeAttackStats());
            break;
        case _AbilityType::Self:
            player->ApplyAttack(AttackInstance(player, GetRuntimeAttackStats()));
            break;
        case _AbilityType::Shoot: {
            rs::Transform* source = GetShootObjectSrcTransform();
            if (!shootObject || !source) {
                break;
            }
            // The offset is in the source's local space, so it turns with the turret or tank.
            const glm::vec3 from = source->TransformPoint(shootPosOffset);
            rs::GameObject* shot = rs::Instantiate(shootObject.get(), from, FlatLookRotation(from, point));
            if (ShootObject* projectile = shot ? shot->GetComponent<ShootObject>() : nullptr) {
                projectile->Shoot(player->gameObject()->layer(), GetRange(), source,
                                  AttackInstance(player, GetRuntimeAttackStats()), std::nullopt);
            }
            break;
        }
        case _AbilityType::Movement:
            if (moveType == _MoveType::Blink) {
                // Blink follows the tank's own forward axis and ignores the aimed point, unlike
                // the teleport below.
                playerT->SetPosition(playerT->position() + playerT->TransformVector(glm::vec3(0, 0, range)));
            } else if (moveType == _MoveType::Dash) {
                player->Dash(range, duration);
            } else {
                playerT->SetPosition(TeleportTarget(playerT->position(), point, range));
            }
            break;
        case _AbilityType::Custom:
            break;
    }
}

// The holder has to call SetPlayerPerk on the copy before bonuses apply. A running cooldown is
// copied as well, until Init clears it.
Ability Ability::Clone() const {
    Ability copy = *this;
    copy.aStats = aStats.Clone();
    copy.perk = nullptr;
    return copy;
}

void Ability::ChangeEffect(int effectID, int effectIdx) {
    aStats.effectID = effectID;
    aStats.effectIdx = effectIdx;
}

}  // namespace Corvex
