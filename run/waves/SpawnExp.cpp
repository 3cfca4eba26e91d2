/*
 * Keeps the list of experience orbs on the ground and decides whether a new drop becomes an orb or
 * feeds an existing one. The list size sets the merge radius, a walk over the list looks for an
 * orb to feed, and only a failed search spawns from the pool. That same walk clears out entries
 * whose orb is gone. Callers reach the spawner through the hook slot, which is filled in Awake and
 * released in OnDestroy.
 */
#include "run/waves/SpawnExp.h"

#include <algorithm>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Transform.h"
#include "run/CollectibleItem.h"

RS_REGISTER_COMPONENT(SpawnExp);

void SpawnExp::Awake() {
    _instance = this;
    Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Install(this);
}

void SpawnExp::OnDestroy() {
    Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Uninstall(this);
    // Another instance may have taken over since, and its reference must survive this one's end.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

// Upper bounds are inclusive: 200 orbs give 0.2, 201 give 0.3, and 1001 give 2.
float SpawnExp::MergeRadius(size_t count) {
    if (count == 0) {
        return 0;
    }
    if (count <= 200) {
        return 0.2f;
    }
    if (count <= 400) {
        return 0.3f;
    }
    if (count <= 600) {
        return 0.5f;
    }
    return count <= 1000 ? 1.0f : 2.0f;
}

void SpawnExp::AddExp(rs::GameObject* dropObject, const glm::vec3& position) {
    const float radius = MergeRadius(ListExp.size());
    if (radius > 0 && MergeIntoNearby(position, radius)) {
        return;
    }
    if (dropObject == nullptr) {
        rs::DevLog().warn("drop Null");
        return;
    }
    if (rs::GameObject* orb = ObjectPoolManager::Spawn(dropObject, position, glm::quat(1, 0, 0, 0))) {
        ListExp.emplace_back(orb);
    }
}

bool SpawnExp::MergeIntoNearby(const glm::vec3& position, float radius) {
    const float radiusSquared = radius * radius;
    bool merged = false;
    size_t kept = 0;
    for (size_t i = 0; i < ListExp.size(); ++i) {
        rs::GameObject* orb = ListExp[i].get();
        if (orb == nullptr) {
            rs::DevLog().warn("Null Exp game object iii");
            continue;
        }
        // Live entries slide down over dead ones, so [A, gone, B] becomes [A, B] with kept at 2.
        // The loop must run on after a merge, or the resize would cut off live orbs not yet
        // visited.
        ListExp[kept++] = ListExp[i];
        if (merged) {
            continue;
        }
        const glm::vec3 offset = orb->transform()->position() - position;
        // Compares squares to avoid a root; an orb exactly at the radius does not merge.
        if (glm::dot(offset, offset) >= radiusSquared) {
            continue;
        }
        auto* pickup = orb->GetComponent<CollectibleItem>();
        if (pickup == nullptr) {
            rs::DevLog().warn("col Item Null");
            continue;
        }
        pickup->CollectValue += pickup->StartExp;
        merged = true;
    }
    ListExp.resize(kept);
    return merged;
}

// A pooled orb left on the list would still be a valid reference and could swallow later drops.
void SpawnExp::RemoveExp(const rs::GameObject* orb) {
    const auto found =
        std::find_if(ListExp.begin(), ListExp.end(), [orb](const auto& entry) { return entry.get() == orb; });
    if (found != ListExp.end()) {
        ListExp.erase(found);
    }
}
