/*
 * Carries a bullet from enable to unspawn. The shooter sets ShootDamage and calls Launch after
 * spawning it; then a hit on the player or the lifetime coroutine returns it to the pool and
 * leaves the hit effect behind.
 */
#include "run/bosses/MyShootObject.h"

#include "core/framework/UnitPlayer.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(MyShootObject);

void MyShootObject::OnEnable() {
    StartRoutine(DelayDestroyBullet());
}

void MyShootObject::Launch(float speed) const {
    if (auto* body = GetComponent<rs::Rigidbody>()) {
        body->SetVelocity(transform()->forward() * speed);
    }
}

void MyShootObject::OnTriggerEnter(rs::Collider& other) {
    if (auto* player = other.gameObject()->GetComponent<Corvex::UnitPlayer>()) {
        ApplyDamage(*player);
    }
}

void MyShootObject::ApplyDamage(Corvex::UnitPlayer& player) {
    player.ApplyDamage(ShootDamage);
    // A bullet that passes through stays out and shows no effect at the hit, so its lifetime timer
    // ends it.
    if (ShootThough) {
        return;
    }
    ObjectPoolManager::Unspawn(gameObject());
    SpawnHitFx(player.transform()->position());
}

rs::Routine MyShootObject::DelayDestroyBullet() {
    co_await rs::WaitForSeconds{ShootDestroyTime};
    // Read before the unspawn, since afterwards the object belongs to the pool and may be moved.
    const glm::vec3 lastPosition = transform()->position();
    ObjectPoolManager::Unspawn(gameObject());
    SpawnHitFx(lastPosition);
}

void MyShootObject::SpawnHitFx(const glm::vec3& position) const {
    if (HitFx) {
        ObjectPoolManager::Spawn(HitFx.get(), position, glm::quat(1, 0, 0, 0), -1);
    }
}
