/*
 * Flies a saw out from its pooled carrier on each enable, then resets the saw and hands the
 * carrier back.
 */
#include "skills/handlers/ObjectSawBlade.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/tween/Tweens.h"

RS_REGISTER_COMPONENT(ObjectSawBlade);

void ObjectSawBlade::OnEnable() {
    if (!sawObj) {
        return;
    }
    rs::Tweens::LocalMove(sawObj->transform(), kFlightEnd, kFlightTime)
        .SetEase(rs::Ease::Linear)
        .OnComplete([self = rs::Ref<ObjectSawBlade>(this)] {
            // The reference is empty if the carrier was destroyed during the flight.
            if (self) {
                self->UnspawnFc();
            }
        });
}

void ObjectSawBlade::UnspawnFc() {
    if (sawObj) {
        // Killed before the reset, or a running flight would move the saw away again.
        rs::Tweens::Kill(sawObj->transform());
        sawObj->transform()->SetLocalPosition(glm::vec3(0));
    }
    ObjectPoolManager::Unspawn(gameObject());
}
