#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/runtime/Fields.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace rs {

class Collider;
class GameObject;
class Transform;
struct Collision;

// Base of every behaviour on a scene object. Steps, each called by the engine:
//   Awake        once, inside the call that first makes the object active
//   OnEnable     on every activation (object shown or component enabled)
//   Start        once per life, before the first Update, the first time the object is active
//   Update       every frame while active and enabled (also at time scale 0)
//   LateUpdate   after every Update and routine of the frame
//   FixedUpdate  at each fixed step of game time
//   OnDisable    on every deactivation and before destruction
//   OnDestroy    when destroyed, if Awake ran
// An override replaces the base step; call the base explicitly to keep it.
class Component : public Object {
public:
    using Self = Component;
    using Super = NoFields;
    static constexpr std::tuple<> Fields() { return {}; }

    Component() = default;
    ~Component() override;

    // Which of the per-frame steps a type overrides, so the world only calls those.
    enum Step : unsigned { kStepUpdate = 1, kStepLateUpdate = 2, kStepFixedUpdate = 4, kStepAll = 7 };
    virtual unsigned StepMask() const { return kStepAll; }

    virtual const char* TypeName() const = 0;
    virtual std::unique_ptr<Component> CreateEmpty() const = 0;
    virtual void CopyFieldsFrom(const Component& source) = 0;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool destroyPending() const { return destroyPending_; }
    uint64_t attachOrder() const { return attachIndex_; }

    // Starts a routine owned by this component: it runs at once up to its first wait. Refused
    // (returns an empty handle, logs) when the object is not active or is to be destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Records a routine started on this component's behalf so deactivation ends it too.
    void RememberRoutine(const RoutineHandle& handle);

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Physics and application notifications; public so the facilities can deliver them.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class Engine;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunUpdate() { Update(); }
    void RunLateUpdate() { LateUpdate(); }
    void RunFixedUpdate() { FixedUpdate(); }
    void RunDestroy();
    void ForgetEndedRoutines();

    static constexpr size_t kMinRoutinePruneAt = 16;

    GameObject* gameObject_ = nullptr;
    std::vector<RoutineHandle> routines_;
    size_t routinePruneAt_ = kMinRoutinePruneAt;  // routines_ size at which ended ones are swept
    uint64_t attachIndex_ = 0;                    // order of attachment, for the per-frame order
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;   // waiting in the world's start queue
    bool enableCalled_ = false;  // OnEnable ran and OnDisable is owed
    bool destroyPending_ = false;
    // Mirrors of the object's state kept here, so the per-frame pass reads one object only.
    bool objectActive_ = false;
    bool halted_ = false;  // the component or its object is to be destroyed this frame
};

}  // namespace rs

// Declares a concrete component type: its name, empty construction and field copying.
#define RS_COMPONENT(Type, Base)                                    \
public:                                                             \
    using Self = Type;                                              \
    using Super = Base;                                             \
    static constexpr const char* kTypeName = #Type;                 \
    const char* TypeName() const override {                         \
        return #Type;                                               \
    }                                                               \
    std::unique_ptr<::rs::Component> CreateEmpty() const override { \
        return std::make_unique<Type>();                            \
    }                                                               \
    void CopyFieldsFrom(const ::rs::Component& source) override {   \
        ::rs::CopyFields(*this, static_cast<const Type&>(source));  \
    }                                                               \
    unsigned StepMask() const override {                            \
        using Root = ::rs::Component;                               \
        using Plain = void (Root::*)();                             \
        unsigned mask = 0;                                          \
        if (!std::is_same_v<decltype(&Type::Update), Plain>) {      \
            mask |= Root::kStepUpdate;                              \
        }                                                           \
        if (!std::is_same_v<decltype(&Type::LateUpdate), Plain>) {  \
            mask |= Root::kStepLateUpdate;                          \
        }                                                           \
        if (!std::is_same_v<decltype(&Type::FixedUpdate), Plain>) { \
            mask |= Root::kStepFixedUpdate;                         \
        }                                                           \
        return mask;                                                \
    }                                                               \
                                                                    \
private:

// An abstract base component: concrete subclasses use RS_COMPONENT.
#define RS_ABSTRACT_COMPONENT(Type, Base) \
public:                                   \
    using Self = Type;                    \
    using Super = Base;                   \
                                          \
private:

#include "platform/runtime/GameObject.h"  // template bodies below need the full type

namespace rs {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace rs
