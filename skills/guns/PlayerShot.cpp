/*
 * Creates a projectile, makes it ignore the player and the earlier shots, then launches it with
 * the player as the source of the attack. The colliders are remembered per PlayerShot object, so
 * shots ignore each other only when fired through the same instance.
 */
#include "skills/guns/PlayerShot.h"

#include <optional>

#include "core/framework/AttackInstance.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/UnitPlayer.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/World.h"

Corvex::AttackStats PlayerShot::FixedDamage(float damage) {
    Corvex::AttackStats stats;
    stats.damageMin = damage;
    stats.damageMax = damage;
    // Init runs after both bounds are set, so it works on the final damage values.
    stats.Init();
    return stats;
}

bool PlayerShot::Fire(const rs::GameObject* shootObject, const glm::vec3& position, const glm::quat& rotation,
                      float range, rs::Transform* shootPoint, const Corvex::AttackStats& stats) {
    Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    if (player == nullptr || shootObject == nullptr) {
        return false;
    }
    rs::GameObject* made = rs::Instantiate(shootObject, position, rotation);
    auto* shot = made != nullptr ? made->GetComponent<Corvex::ShootObject>() : nullptr;
    if (shot == nullptr) {
        return false;
    }
    shot->IgnoreCollider(player->GetCollider());
    // The third shot ignores the first two; its own collider joins the list only after this loop.
    for (const rs::Ref<rs::Collider>& other : volley_) {
        shot->IgnoreCollider(other.get());
    }
    volley_.emplace_back(shot->GetCollider());
    shot->Shoot(player->gameObject()->layer(), range, shootPoint, Corvex::AttackInstance(player, stats),
                std::nullopt);
    return true;
}
