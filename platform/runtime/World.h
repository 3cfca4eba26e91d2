#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

namespace rs {

struct Clock;

// Owns the scene objects of one engine and runs their component steps.
class World {
public:
    explicit World(const Clock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static void Install(World* world);

    GameObject* CreateObject(std::string name, Transform* parent, bool activate = true);
    // Copies an object tree with its current field values; handles inside the copied tree point
    // into the copy. The copy is active when the original is and its new parent is active.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                            const std::optional<glm::vec3>& position = std::nullopt,
                            const std::optional<glm::quat>& rotation = std::nullopt);

    // Destruction takes effect at the end of the frame (or after delay seconds of game time).
    void Destroy(Object* target, float delay = 0);
    void MarkPersistent(GameObject* object);

    // Scene objects created between these two calls are activated together afterwards, so
    // their Awake steps can see every reference the builder set.
    void BeginDeferredActivation();
    void EndDeferredActivation();
    bool activationDeferred() const { return deferDepth_ > 0; }

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunFixedUpdates();
    void BroadcastFocus(bool focused);
    void BroadcastQuit();
    void FlushDestroyed();
    void DestroyAllExceptPersistent();
    void DestroyAll();

    void QueueStart(Component* component);
    // Every attached component is registered for the per-frame steps its type overrides.
    void RegisterSteps(Component* component);
    void UnregisterSteps(Component* component);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(const std::string& name) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }
    // Components waiting for their first Start.
    size_t pendingStartCount() const { return startQueue_.size(); }

private:
    struct TimedDestroy {
        Ref<Object> target;
        double due;
    };

    GameObject* CloneTree(const GameObject& source, Transform* parent,
                          std::vector<std::pair<const Component*, Component*>>& pairs,
                          class CloneContext& ctx);
    void DestroyNow(Object* target);
    void Halt(Component* component);
    void HaltTree(GameObject* root);
    void DestroyTree(GameObject* root);
    void DestroyComponentNow(Component* component);
    void EraseDead();
    template <class StepFn>
    void RunStep(int list, StepFn step);
    void MergePendingSteps();

    const Clock& clock_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<uint64_t> deferredStarts_;
    // Per step (Update, LateUpdate, FixedUpdate): components in object creation order, then
    // attachment order. Registrations made while a step runs wait until it has finished.
    static constexpr int kStepLists = 3;
    std::vector<Component*> steppers_[kStepLists];
    std::vector<Component*> pendingSteppers_;
    bool stepping_ = false;
    uint64_t nextAttachIndex_ = 1;
    uint64_t nextCreationIndex_ = 1;
    int deferDepth_ = 0;
    bool anyDead_ = false;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects_) {
        if (object->destroyPending() || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (const auto& object : objects_) {
        if (object->destroyPending() || (!includeInactive && !object->activeInHierarchy())) {
            continue;
        }
        for (T* found : object->GetComponents<T>()) {
            out.push_back(found);
        }
    }
    return out;
}

// The scene API used by game code, acting on the current world.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component ? component->gameObject() : nullptr, parent);
    return copy ? copy->template GetComponent<T>() : nullptr;
}
void Destroy(Object* target, float delay = 0);
void DontDestroyOnLoad(GameObject* object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current()->FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current()->FindObjectsOfType<T>(includeInactive);
}

}  // namespace rs
