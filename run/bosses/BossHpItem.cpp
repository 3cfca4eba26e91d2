#include "run/bosses/BossHpItem.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(BossHpItem);

void BossHpItem::Update() {
    if (!IsStart) {
        return;
    }
    // A destroyed boss is never read: its bar goes at once.
    if (!BossAI) {
        IsStart = false;
        rs::Destroy(gameObject());
        return;
    }
    if (BossHpBar) {
        const float full = BossAI->GetFullHitPoint();
        BossHpBar->fillAmount = full > 0 ? std::clamp(BossAI->hitPoint / full, 0.0f, 1.0f) : 0.0f;
    }
}
