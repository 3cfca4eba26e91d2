#pragma once

#include <cstdint>
#include <deque>
#include <queue>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/services/Pool.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The scene's object pool: one Pool per template. Instances handed out by Spawn belong to the pool;
// callers give them back with Unspawn and never destroy them. Spawn, like New, creates the scene's
// pool manager when it has none; Unspawn without one destroys the object, as nothing pools it.
class ObjectPoolManager : public rs::Component {
    RS_COMPONENT(ObjectPoolManager, rs::Component)
public:
    static inline rs::Ref<ObjectPoolManager> instance;

    // A deque, so a pool stays in place while an instance's own steps pre-warm other templates.
    std::deque<Pool> poolList;

    // activeDuration above 0 returns the instance after that many seconds of game time; 0 or less
    // keeps it out until it is unspawned.
    static rs::GameObject* Spawn(rs::GameObject* obj, const glm::vec3& position, const glm::quat& rotation,
                                 float activeDuration = -1);
    static rs::GameObject* Spawn(rs::GameObject* obj, float activeDuration = -1);
    // Hands out an instance readied by setUp before it is activated.
    static rs::GameObject* Spawn(rs::GameObject* obj, const glm::vec3& position, const glm::quat& rotation,
                                 const Pool::SetUp& setUp);
    static rs::Transform* Spawn(rs::Transform* obj, const glm::vec3& position, const glm::quat& rotation,
                                float activeDuration = -1);
    static rs::Transform* Spawn(rs::Transform* obj, float activeDuration = -1);

    static void Unspawn(rs::GameObject* obj);
    static void Unspawn(rs::GameObject* obj, float delay);
    static void Unspawn(rs::Transform* obj);
    static void Unspawn(rs::Transform* obj, float delay);

    // Returns the instance to its pool when a pool holds it; answers false (and leaves it alone) otherwise.
    static bool UnspawnIfPooled(rs::GameObject* obj);

    static int New(rs::GameObject* obj, int count);
    static int New(rs::Transform* obj, int count);
    static void ClearAll();
    static rs::Transform* GetOPMTransform();
    static void Init();

    int GetPoolID(const rs::GameObject* obj) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::GameObject* _Spawn(rs::GameObject* obj, const glm::vec3& position, const glm::quat& rotation,
                           float activeDuration, const Pool::SetUp& setUp = {});
    void _Unspawn(rs::GameObject* obj);
    bool ReturnToHandingPool(rs::GameObject* obj);
    void _UnspawnLater(rs::GameObject* obj, float delay);
    int _New(rs::GameObject* obj, int count);
    void _ClearAll();
    Pool* PoolHolding(const rs::GameObject* obj);
    // Timed returns wait on game time in one routine of the manager, so they end with it.
    struct TimedReturn {
        double due;
        uint64_t order;  // equal due times return in the order they were asked for
        uint64_t frameAsked;
        rs::Ref<rs::GameObject> obj;
        uint64_t handOut;
        bool operator>(const TimedReturn& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    void ReturnLater(rs::GameObject* obj, float seconds, uint64_t handOut);
    void ReturnDue();
    rs::Routine UnspawnRoutine();

    std::priority_queue<TimedReturn, std::vector<TimedReturn>, std::greater<>> timedReturns_;
    uint64_t lastReturnOrder_ = 0;
    // Each hand-out gets a new stamp, so a delayed return only ever returns the use it was meant for;
    // the pool it came from is kept with it, so a return goes straight to that pool.
    struct HandOut {
        uint64_t stamp = 0;
        size_t pool = 0;
    };
    std::unordered_map<uint64_t, HandOut> handOutOf_;
    uint64_t lastHandOut_ = 0;
};
