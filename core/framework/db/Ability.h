#pragma once

#include <string>

#include <glm/glm.hpp>

#include "core/framework/AttackStats.h"
#include "core/framework/db/Item.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

class PlayerPerk;

// One active ability of the player tank: an area blast, a hit on every enemy or on the tank, an
// extra shot or a movement. The database keeps the authored ones; the tank and its weapons always
// hold clones.
class Ability : public Item {
    RS_RECORD_BASE(Ability, Item)
public:
    enum class _AbilityType { AOE = 0, AOESelf = 1, All = 2, Self = 3, Shoot = 4, Movement = 5, Custom = 6 };
    enum class _MoveType { Blink = 0, Dash = 1, Teleport = 2 };

    std::string desp;
    _AbilityType type = _AbilityType::AOE;
    _MoveType moveType = _MoveType::Blink;
    float duration = 0.2f;
    float cost = 0;
    float cooldown = 0.15f;
    float currentCD = 0;
    AttackStats aStats;
    float range = 20;
    rs::Ref<rs::GameObject> shootObject;
    glm::vec3 shootPosOffset{0, 1, 0};
    rs::Ref<rs::GameObject> launchObj;
    bool autoDestroyLaunchObj = true;
    float launchObjActiveDuration = 2;
    std::string launchSFX;        // sound cue name
    rs::Ref<rs::Component> perk;  // the tank's perk component (a PlayerPerk); never authored
    RS_FIELDS(RS_F(desp), RS_F(type), RS_F(moveType), RS_F(duration), RS_F(cost), RS_F(cooldown),
              RS_F(currentCD), RS_F(aStats), RS_F(range), RS_F(shootObject), RS_F(shootPosOffset),
              RS_F(launchObj), RS_F(autoDestroyLaunchObj), RS_F(launchObjActiveDuration), RS_F(launchSFX))

    void Init();
    // Empty when the ability can be launched, else why not.
    std::string IsReady() const;
    float GetCost() const;
    float GetCooldown() const;
    float GetAOERadius() const;
    float GetRange() const;
    AttackStats GetRuntimeAttackStats() const;
    rs::Transform* GetShootObjectSrcTransform() const;
    // Applies the ability at a point on behalf of the battle's player; charging starts the
    // cooldown and pays the energy.
    void Activate(const glm::vec3& point, bool charge);
    // Carries the launch sound so a launched copy is heard; the perk stays behind.
    Ability Clone() const;
    // The perk store must be a component, so a held ability never outlives the tank's perks.
    void SetPlayerPerk(PlayerPerk* playerPerk);
    void ChangeEffect(int effectID, int effectIdx);

private:
    const PlayerPerk* Perk() const;
};

}  // namespace Corvex
