#include "core/services/Pool.h"

#include <algorithm>

#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/World.h"

rs::GameObject* Pool::Spawn(const glm::vec3& position, const glm::quat& rotation) {
    DropDestroyedHead();
    return inactiveList.empty() ? CreateActive(position, rotation) : TakeWaiting(position, rotation);
}

// A set-up instance always comes from the waiting queue, grown by one when it is empty, so it
// is readied while still inactive.
rs::GameObject* Pool::Spawn(const glm::vec3& position, const glm::quat& rotation, const SetUp& setUp) {
    DropDestroyedHead();
    if (inactiveList.empty()) {
        rs::GameObject* instance = CreateWaiting();
        if (instance == nullptr) {
            return nullptr;
        }
        inactiveList.emplace_back(instance);
    }
    return TakeWaiting(position, rotation, setUp);
}

void Pool::DropDestroyedHead() {
    while (!inactiveList.empty() && !inactiveList.front()) {
        inactiveList.pop_front();
    }
}

// The instance is listed as active before it is activated, so its enable step may already return it.
rs::GameObject* Pool::TakeWaiting(const glm::vec3& position, const glm::quat& rotation, const SetUp& setUp) {
    rs::GameObject* instance = inactiveList.front().get();
    inactiveList.pop_front();
    activeList.emplace_back(instance);
    rs::Transform* transform = instance->transform();
    transform->SetParent(nullptr, false);
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    if (setUp) {
        setUp(*instance);
    }
    instance->SetActive(true);
    return instance;
}

// When every instance is in use the pool grows; the new instance joins it for good.
rs::GameObject* Pool::CreateActive(const glm::vec3& position, const glm::quat& rotation) {
    rs::GameObject* instance = rs::Instantiate(prefab.get(), position, rotation);
    if (instance == nullptr) {
        return nullptr;
    }
    activeList.emplace_back(instance);
    if (!instance->activeSelf()) {
        instance->SetActive(true);
    }
    return instance;
}

bool Pool::Unspawn(rs::GameObject* instance) {
    if (instance == nullptr) {
        return false;
    }
    const auto active = std::find(activeList.begin(), activeList.end(), instance);
    if (active == activeList.end()) {
        return Holds(instance);
    }
    activeList.erase(active);
    inactiveList.emplace_back(instance);
    instance->SetActive(false);
    instance->transform()->SetParent(ObjectPoolManager::GetOPMTransform());
    return true;
}

bool Pool::Holds(const rs::GameObject* instance) const {
    const auto matches = [instance](const rs::Ref<rs::GameObject>& entry) { return entry.get() == instance; };
    return std::any_of(inactiveList.begin(), inactiveList.end(), matches) ||
           std::any_of(activeList.begin(), activeList.end(), matches);
}

void Pool::MatchObjectCount(int count) {
    if (cap < count) {
        return;
    }
    while (GetTotalObjectCount() < count) {
        rs::GameObject* instance = CreateWaiting();
        if (instance == nullptr) {
            return;
        }
        inactiveList.emplace_back(instance);
    }
}

// Made at the template's own pose; an active template's copy runs its creation and enable steps once.
rs::GameObject* Pool::CreateWaiting() const {
    rs::GameObject* instance = rs::Instantiate(prefab.get());
    if (instance == nullptr) {
        return nullptr;
    }
    instance->SetActive(false);
    instance->transform()->SetParent(ObjectPoolManager::GetOPMTransform());
    return instance;
}

int Pool::GetTotalObjectCount() const {
    return static_cast<int>(inactiveList.size() + activeList.size());
}

void Pool::Clear() {
    for (const auto* list : {&inactiveList, &activeList}) {
        for (const rs::Ref<rs::GameObject>& entry : *list) {
            rs::Destroy(entry.get());
        }
    }
    inactiveList.clear();
    activeList.clear();
}
