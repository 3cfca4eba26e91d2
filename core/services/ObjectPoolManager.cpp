/*
 * Routes static spawn and unspawn calls to one manager, created on demand, which keeps a pool per
 * template. Each successful spawn records a rising stamp and the pool's index in handOutOf_; a
 * return tries that index first, and a timed return also compares the stamp. Timed returns wait in
 * a queue ordered by due time, which a routine started on enable drains once a frame. A pool's id
 * is its position in poolList, so pools are only appended here until ClearAll drops them together
 * with the hand-out records.
 */
#include "core/services/ObjectPoolManager.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(ObjectPoolManager);

namespace {

const glm::quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

rs::GameObject* ObjectOf(rs::Transform* transform) {
    return transform ? transform->gameObject() : nullptr;
}

}  // namespace

// A second manager in the scene stays inert; it is not removed.
void ObjectPoolManager::Awake() {
    rs::Singleton::ClaimIfNone(instance, this);
}

void ObjectPoolManager::OnEnable() {
    StartRoutine(UnspawnRoutine());
}

// Deactivating the manager ends its routines, the timed returns with them.
void ObjectPoolManager::OnDisable() {
    // The queue is a member and would outlive the routine, so without this old requests would fire
    // after a later enable.
    timedReturns_ = {};
}

void ObjectPoolManager::Init() {
    if (instance) {
        return;
    }
    rs::GameObject* carrier = rs::GameObject::Create("ObjectPoolManager");
    ObjectPoolManager* manager = carrier->AddComponent<ObjectPoolManager>();
    instance = manager;  // also when the carrier is created during a deferred scene build
}

rs::GameObject* ObjectPoolManager::Spawn(rs::GameObject* obj, const glm::vec3& position,
                                         const glm::quat& rotation, float activeDuration) {
    if (obj == nullptr) {
        rs::DevLog().error("NullReferenceException: obj unspecified");
        return nullptr;
    }
    Init();
    return instance->_Spawn(obj, position, rotation, activeDuration);
}

rs::GameObject* ObjectPoolManager::Spawn(rs::GameObject* obj, const glm::vec3& position,
                                         const glm::quat& rotation, const Pool::SetUp& setUp) {
    if (obj == nullptr) {
        return nullptr;
    }
    Init();
    // The -1 asks for no timed return: an instance spawned with a set-up stays out until it is
    // unspawned.
    return instance->_Spawn(obj, position, rotation, -1, setUp);
}

rs::GameObject* ObjectPoolManager::Spawn(rs::GameObject* obj, float activeDuration) {
    return Spawn(obj, glm::vec3(0.0f), kNoRotation, activeDuration);
}

rs::Transform* ObjectPoolManager::Spawn(rs::Transform* obj, const glm::vec3& position,
                                        const glm::quat& rotation, float activeDuration) {
    rs::GameObject* spawned = Spawn(ObjectOf(obj), position, rotation, activeDuration);
    return spawned ? spawned->transform() : nullptr;
}

rs::Transform* ObjectPoolManager::Spawn(rs::Transform* obj, float activeDuration) {
    return Spawn(obj, glm::vec3(0.0f), kNoRotation, activeDuration);
}

rs::GameObject* ObjectPoolManager::_Spawn(rs::GameObject* obj, const glm::vec3& position,
                                          const glm::quat& rotation, float activeDuration,
                                          const Pool::SetUp& setUp) {
    int id = GetPoolID(obj);
    if (id < 0) {
        // An unknown template starts with two waiting instances, so this spawn normally takes one
        // from the queue.
        id = _New(obj, 2);
    }
    Pool& pool = poolList[static_cast<size_t>(id)];
    rs::GameObject* spawned = setUp ? pool.Spawn(position, rotation, setUp) : pool.Spawn(position, rotation);
    if (spawned == nullptr) {
        return nullptr;
    }
    // The increment comes first, so real stamps start at 1 and 0 is left to mean that no hand-out
    // is on record.
    const uint64_t handOut = ++lastHandOut_;
    handOutOf_[spawned->instanceId()] = {handOut, static_cast<size_t>(id)};
    if (activeDuration > 0) {
        ReturnLater(spawned, activeDuration, handOut);
    }
    return spawned;
}

// Without a manager nothing is pooled, so the object is simply destroyed.
void ObjectPoolManager::Unspawn(rs::GameObject* obj) {
    if (obj == nullptr) {
        return;
    }
    if (!instance) {
        rs::Destroy(obj);
        return;
    }
    instance->_Unspawn(obj);
}

void ObjectPoolManager::Unspawn(rs::GameObject* obj, float delay) {
    if (obj == nullptr) {
        return;
    }
    if (!instance) {
        rs::Destroy(obj, delay);
        return;
    }
    instance->_UnspawnLater(obj, delay);
}

void ObjectPoolManager::Unspawn(rs::Transform* obj) {
    Unspawn(ObjectOf(obj));
}

void ObjectPoolManager::Unspawn(rs::Transform* obj, float delay) {
    Unspawn(ObjectOf(obj), delay);
}

bool ObjectPoolManager::UnspawnIfPooled(rs::GameObject* obj) {
    if (obj == nullptr || !instance) {
        return false;
    }
    // PoolHolding also finds waiting instances, so the answer is true for one that is already back
    // in its pool.
    Pool* pool = instance->PoolHolding(obj);
    return pool != nullptr && pool->Unspawn(obj);
}

// Tries the recorded pool, then every pool in turn; an object that none of them holds is
// destroyed.
void ObjectPoolManager::_Unspawn(rs::GameObject* obj) {
    if (ReturnToHandingPool(obj)) {
        return;
    }
    for (Pool& pool : poolList) {
        if (pool.Unspawn(obj)) {
            return;
        }
    }
    rs::Destroy(obj);
}

bool ObjectPoolManager::ReturnToHandingPool(rs::GameObject* obj) {
    const auto found = handOutOf_.find(obj->instanceId());
    // Pool::Unspawn answers false for an object it does not hold, so a record that does not fit
    // falls through to the search in _Unspawn.
    return found != handOutOf_.end() && found->second.pool < poolList.size() &&
           poolList[found->second.pool].Unspawn(obj);
}

// Ties the delay to the hand-out current now: if the object has stamp 5 and is out again under
// stamp 9 when the delay ends, the request is ignored.
void ObjectPoolManager::_UnspawnLater(rs::GameObject* obj, float delay) {
    const auto found = handOutOf_.find(obj->instanceId());
    const uint64_t handOut = found == handOutOf_.end() ? 0 : found->second.stamp;
    ReturnLater(obj, delay, handOut);
}

void ObjectPoolManager::ReturnLater(rs::GameObject* obj, float seconds, uint64_t handOut) {
    // A negative delay is raised to 0, so due times never lie before the moment of asking.
    timedReturns_.push({rs::Time::timeAsDouble() + std::max(0.0f, seconds), ++lastReturnOrder_,
                        rs::Time::frameCount(), obj, handOut});
}

// Never within the frame that asked, so a return after 0 seconds happens on the next frame.
void ObjectPoolManager::ReturnDue() {
    constexpr double kTimeEpsilon = 1e-6;  // as the routine scheduler's game-time waits
    const double now = rs::Time::timeAsDouble();
    const uint64_t frame = rs::Time::frameCount();
    // Due-time order lets the loop stop at the first entry that is not ready. Returning an object
    // can itself ask for another zero-delay return; the frame test holds that one over, so the
    // loop ends.
    while (!timedReturns_.empty() && timedReturns_.top().due <= now + kTimeEpsilon &&
           timedReturns_.top().frameAsked < frame) {
        // Copied and popped before _Unspawn, which can run object code that pushes new entries and
        // so changes the top.
        const TimedReturn due = timedReturns_.top();
        timedReturns_.pop();
        if (!due.obj) {
            continue;
        }
        const auto found = handOutOf_.find(due.obj->instanceId());
        // An object without a record gives 0 here and gave 0 when asked, so the two match and
        // _Unspawn still deals with it.
        const uint64_t current = found == handOutOf_.end() ? 0 : found->second.stamp;
        if (current == due.handOut) {  // a return meant for an earlier hand-out does nothing
            _Unspawn(due.obj.get());
        }
    }
}

rs::Routine ObjectPoolManager::UnspawnRoutine() {
    while (true) {
        co_await rs::NextFrame();
        ReturnDue();
    }
}

Pool* ObjectPoolManager::PoolHolding(const rs::GameObject* obj) {
    for (Pool& pool : poolList) {
        if (pool.Holds(obj)) {
            return &pool;
        }
    }
    return nullptr;
}

int ObjectPoolManager::New(rs::GameObject* obj, int count) {
    if (obj == nullptr) {
        rs::DevLog().error("NullReferenceException: obj unspecified");
        return -1;
    }
    Init();
    return instance->_New(obj, count);
}

int ObjectPoolManager::New(rs::Transform* obj, int count) {
    return New(ObjectOf(obj), count);
}

// An existing pool is topped up, not replaced: with 3 instances, waiting and handed out together,
// a count of 5 makes 2 more and a count of 2 makes none.
int ObjectPoolManager::_New(rs::GameObject* obj, int count) {
    const int id = GetPoolID(obj);
    if (id >= 0) {
        poolList[static_cast<size_t>(id)].MatchObjectCount(count);
        return id;
    }
    // Listed before it fills, so an instance that spawns its own template during creation finds it.
    poolList.emplace_back(obj);
    // Taken before the pool fills, because creating instances may append pools for other templates
    // and the last position would then be theirs.
    const int newId = static_cast<int>(poolList.size()) - 1;
    poolList.back().MatchObjectCount(count);
    return newId;
}

int ObjectPoolManager::GetPoolID(const rs::GameObject* obj) const {
    for (size_t i = 0; i < poolList.size(); ++i) {
        if (poolList[i].prefab.get() == obj) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ObjectPoolManager::ClearAll() {
    if (instance) {
        instance->_ClearAll();
    }
}

void ObjectPoolManager::_ClearAll() {
    for (Pool& pool : poolList) {
        pool.Clear();
    }
    poolList = std::deque<Pool>();
    // The stored indices would otherwise point into pools made later. lastHandOut_ keeps counting,
    // so a timed return queued before the clearing cannot match a new hand-out.
    handOutOf_.clear();
}

rs::Transform* ObjectPoolManager::GetOPMTransform() {
    return instance ? instance->transform() : nullptr;
}
