/*
 * Rolls for a drop, picks one of three kinds and spawns it from the pool at the box's position.
 */
#include "skills/buffs/BoxDropObj.h"

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "run/CollectibleItem.h"

RS_REGISTER_COMPONENT(BoxDropObj);

void BoxDropObj::SpawnDropObj() {
    // At 0.2, a roll of 0.15 drops something and 0.5 does not.
    if (rs::Random::Range(0.0f, kRollTop) > DropPercent) {
        return;
    }
    // The upper bound is left out, so kinds are 0 to 2, and coins below are worth 20 to 49.
    const int kind = rs::Random::Range(0, 3);
    rs::GameObject* original = (kind == 0 ? CoinObject : kind == 1 ? HpObject : MagnetObject).get();
    if (original == nullptr) {
        return;
    }
    rs::GameObject* drop = ObjectPoolManager::Spawn(original, transform()->position(), glm::quat(1, 0, 0, 0));
    auto* item = drop != nullptr ? drop->GetComponent<CollectibleItem>() : nullptr;
    if (item == nullptr) {
        return;
    }
    // A pooled item may still carry this flag from its last use.
    item->IsCollect = false;
    if (kind == 0) {
        item->CollectValue = rs::Random::Range(kFewestCoins, kMostCoinsBelow);
    } else if (kind == 1) {
        item->HealValue = kFullHeal;  // this hand-out only: the pool's next heart heals as authored
    }
}
