#pragma once

#include <deque>
#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// The instances of one template: a first-in first-out queue of waiting instances and the list of
// those handed out. Pools are matched to templates by object identity.
class Pool {
public:
    static constexpr int kDefaultCap = 1000;

    explicit Pool(rs::GameObject* prefab) : prefab(prefab) {}

    rs::Ref<rs::GameObject> prefab;
    std::deque<rs::Ref<rs::GameObject>> inactiveList;
    std::deque<rs::Ref<rs::GameObject>> activeList;
    int cap = kDefaultCap;

    // Readies an instance before it is activated, so its enable step sees what it was given.
    using SetUp = std::function<void(rs::GameObject&)>;

    rs::GameObject* Spawn(const glm::vec3& position, const glm::quat& rotation);
    rs::GameObject* Spawn(const glm::vec3& position, const glm::quat& rotation, const SetUp& setUp);
    // Whether this pool holds the instance (a second return of the same instance changes nothing).
    bool Unspawn(rs::GameObject* instance);
    void MatchObjectCount(int count);
    int GetTotalObjectCount() const;
    bool Holds(const rs::GameObject* instance) const;
    void Clear();

private:
    void DropDestroyedHead();
    rs::GameObject* TakeWaiting(const glm::vec3& position, const glm::quat& rotation,
                                const SetUp& setUp = {});
    rs::GameObject* CreateActive(const glm::vec3& position, const glm::quat& rotation);
    rs::GameObject* CreateWaiting() const;
};
