/*
 * Holds a scene object's state and the templates that search its components and its relatives in
 * the hierarchy. The object owns its components through unique_ptr, so the pointers that
 * AddComponent and the lookups return are borrowed. Lookups skip components awaiting destruction,
 * which can still sit in the list. The template bodies follow the class because they need the full
 * Component type, whose header is included only after GameObject is defined.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"

namespace rs {

class Component;
class World;

// A scene object: name, active flag, layer, transform and components.
class GameObject : public Object {
public:
    // Creates an active object in the current world, under parent when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Defined in the source file, where Component is complete, as destroying the unique_ptrs
    // requires.
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    // Out-of-range layers are clamped to 0..31: 40 becomes 31 and -3 becomes 0.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // The effective state: the object's own flag combined with that of its ancestors, updated by
    // the activation code and not computed here.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    // Adds a component; on an active object its Awake and OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        // A class without its own declaration would inherit Self from its base, and the comparison
        // with T then fails at compile time.
        static_assert(std::is_same_v<typename T::Self, T>,
                      "a component class declares itself with RS_COMPONENT(Type, Base)");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before ownership moves away. It stays valid when the component list grows, because
        // only the unique_ptrs move.
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    // Takes ownership and returns the borrowed pointer; the untyped path that AddComponent also
    // goes through.
    Component* AttachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool persistent() const { return persistent_; }
    bool destroyPending() const { return destroyPending_; }
    uint64_t creationIndex() const { return creationIndex_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    explicit GameObject(std::string name);
    void ActivateTree();
    void DeactivateTree();
    static void ActivateObjects(std::span<GameObject* const> tree);
    static void DeactivateObjects(std::span<GameObject* const> tree);
    void RefreshActiveFromParent();
    bool ParentActive() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true, so the first activation counts as a change
    // and runs the callbacks.
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool destroyPending_ = false;
    bool dead_ = false;  // destroyed, awaiting deletion at the end of the frame
    uint64_t creationIndex_ = 0;
    // Constructed with this object's address. Being declared before components_, it is destroyed
    // after them, so it still exists while component destructors run.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace rs

#include "platform/runtime/Component.h"
#include "platform/runtime/ComponentCast.h"

namespace rs {

template <class T>
T* GameObject::GetComponent() const {
    // Components are tested in the order they were attached, and the first match wins.
    for (const auto& c : components_) {
        if (c->destroyPending()) {
            continue;
        }
        if (auto* found = ComponentCast<T>(c.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyPending()) {
            continue;
        }
        if (auto* found = ComponentCast<T>(c.get())) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // An inactive object ends the search of its whole branch, unless inactive ones are asked for.
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    // Depth first: a match deep under the first child comes before one directly on the second
    // child.
    for (const Transform* child : transform_.children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) {
        return out;
    }
    // Own matches come first, then each child's whole subtree in child order.
    for (T* own : GetComponents<T>()) {
        out.push_back(own);
    }
    for (const Transform* child : transform_.children()) {
        for (T* found : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // The search begins at this object itself, then climbs to the root. Active flags play no part.
    for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
        if (T* found = t->gameObject()->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace rs
