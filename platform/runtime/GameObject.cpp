/*
 * Turns changes of an object's active flag into Awake, enable and disable runs across its subtree.
 * SetActive and RefreshActiveFromParent compare the wanted state with activeInHierarchy_, and when
 * they differ the affected objects are first collected into a list, then processed. Processing
 * takes two passes: the flags of the whole list change before any component callback runs.
 * AttachComponent brings a late component to the same state as its object.
 */
#include "platform/runtime/GameObject.h"

#include <algorithm>
#include <span>

#include "platform/runtime/Component.h"
#include "platform/runtime/World.h"

namespace rs {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current()->CreateObject(std::move(name), parent);
}

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
}

bool GameObject::ParentActive() const {
    // A child depends on its parent's effective state, not on the parent's own flag. A root has no
    // parent, so it counts as active unless the world is deferring activation.
    if (const Transform* parent = transform_.parent()) {
        return parent->gameObject()->activeInHierarchy_;
    }
    const World* world = World::Current();
    return world == nullptr || !world->activationDeferred();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    if (active) {
        // With an inactive parent only the flag is stored; RefreshActiveFromParent can act on it
        // later.
        if (ParentActive() && !destroyPending_) {
            ActivateTree();
        }
    } else if (activeInHierarchy_) {
        DeactivateTree();
    }
}

void GameObject::RefreshActiveFromParent() {
    // A child whose own flag is on still goes inactive when its parent does, and keeps
    // activeSelf_, so it comes back with the parent.
    const bool shouldBeActive = activeSelf_ && ParentActive() && !destroyPending_;
    if (shouldBeActive && !activeInHierarchy_) {
        ActivateTree();
    } else if (!shouldBeActive && activeInHierarchy_) {
        DeactivateTree();
    }
}

namespace {

void CollectActivating(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children()) {
        GameObject* go = child->gameObject();
        // A child switched off by its own flag is left out with everything below it. If A holds B
        // (off, with child C) and D, the list is A, D.
        if (go->activeSelf() && !go->activeInHierarchy() && !go->destroyPending()) {
            CollectActivating(go, out);
        }
    }
}

void CollectActive(GameObject* object, std::vector<GameObject*>& out) {
    out.push_back(object);
    for (Transform* child : object->transform()->children()) {
        if (child->gameObject()->activeInHierarchy()) {
            CollectActive(child->gameObject(), out);
        }
    }
}

}  // namespace

void GameObject::ActivateTree() {
    // A pooled object usually has no children: its own activation needs no list of the subtree.
    if (transform_.children().empty()) {
        // The span points at this local, which outlives the call.
        GameObject* const self = this;
        ActivateObjects(std::span<GameObject* const>(&self, 1));
        return;
    }
    std::vector<GameObject*> tree;
    CollectActivating(this, tree);
    ActivateObjects(tree);
}

void GameObject::ActivateObjects(std::span<GameObject* const> tree) {
    // The whole subtree is marked first, so an Awake that looks at its children finds them active.
    for (GameObject* object : tree) {
        object->activeInHierarchy_ = true;
        for (const auto& component : object->components_) {
            component->objectActive_ = true;
        }
    }
    for (GameObject* object : tree) {
        // Indexing with a fresh size check is needed because Awake may add components and
        // reallocate the vector. The loop ends early if a callback deactivates the object.
        for (size_t i = 0; i < object->components_.size() && object->activeInHierarchy_; ++i) {
            Component* component = object->components_[i].get();
            if (component->destroyPending_) {
                continue;
            }
            if (!component->awoken_) {
                component->RunAwake();
            }
            // Checked again after Awake, which may have deactivated the object, disabled the
            // component or already led to its enabling.
            if (object->activeInHierarchy_ && component->enabled_ && !component->enableCalled_) {
                component->RunEnable();
            }
        }
    }
}

void GameObject::DeactivateTree() {
    if (transform_.children().empty()) {
        GameObject* const self = this;
        DeactivateObjects(std::span<GameObject* const>(&self, 1));
        return;
    }
    std::vector<GameObject*> tree;
    CollectActive(this, tree);
    DeactivateObjects(tree);
}

void GameObject::DeactivateObjects(std::span<GameObject* const> tree) {
    for (GameObject* object : tree) {
        // Cleared for the whole list first, so a disable callback sees its entire subtree
        // inactive.
        object->activeInHierarchy_ = false;
        for (const auto& component : object->components_) {
            component->objectActive_ = false;
        }
    }
    for (GameObject* object : tree) {
        for (size_t i = 0; i < object->components_.size(); ++i) {
            Component* component = object->components_[i].get();
            if (component->enableCalled_) {
                component->RunDisable();
            }
            // Routines stop even on a component that had no enable call to undo.
            component->StopAllRoutines();
        }
    }
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // These fields are set before Awake runs, so the component can already reach its object and
    // see its state.
    raw->gameObject_ = this;
    raw->objectActive_ = activeInHierarchy_;
    raw->halted_ = destroyPending_;
    components_.push_back(std::move(component));
    transform_.MarkHierarchyChanged();
    if (World* world = World::Current()) {
        world->RegisterSteps(raw);
    }
    if (activeInHierarchy_) {
        raw->RunAwake();
        // Awake may have deactivated the object or enabled the component itself, so each condition
        // is read afresh.
        if (activeInHierarchy_ && raw->enabled_ && !raw->enableCalled_) {
            raw->RunEnable();
        }
    }
    return raw;
}

}  // namespace rs
