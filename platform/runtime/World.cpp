/*
 * Owns the scene's objects from creation to release and drives their components' starts and frame
 * steps. Cloning builds a whole tree first, then copies fields, then activates it. Update calls
 * run from three ordered lists, one per kind of step, and components registered during a pass join
 * once it ends. Destruction has two stages: Destroy marks and halts its target at once, while
 * FlushDestroyed later runs the destroy callbacks and then frees the memory. Weak references are
 * used where callbacks could destroy an object still waiting in a queue.
 */
#include "platform/runtime/World.h"

#include <algorithm>

#include "platform/runtime/CloneContext.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Time.h"

namespace rs {

namespace {
World* g_world = nullptr;
}

World* World::Current() {
    return g_world;
}
void World::Install(World* world) {
    g_world = world;
}

World::World(const Clock& clock) : clock_(clock) {}

World::~World() {
    // Runs while this world is still installed, so destroy callbacks can still reach it through
    // Current().
    DestroyAll();
    if (g_world == this) {
        g_world = nullptr;
    }
}

// Objects are held by pointer, so the returned address stays valid when objects_ grows. Indices
// rise with each creation and new objects go to the end, which keeps objects_ in creation order.
// With activate false the caller must refresh the active state itself, as Instantiate does after
// the fields are copied.
GameObject* World::CreateObject(std::string name, Transform* parent, bool activate) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    object->creationIndex_ = nextCreationIndex_++;
    objects_.push_back(std::move(owned));
    if (parent) {
        object->transform_.AttachTo(parent, -1);
    }
    if (activate) {
        object->RefreshActiveFromParent();
    }
    return object;
}

// Builds objects and empty components only, recording each original with its copy in ctx and
// pairs. Field values wait for Instantiate, because a field may refer to a part of the tree that
// has no copy yet. Parts already waiting for destruction are left out.
GameObject* World::CloneTree(const GameObject& source, Transform* parent,
                             std::vector<std::pair<const Component*, Component*>>& pairs, CloneContext& ctx) {
    GameObject* copy = CreateObject(source.name_, parent, false);
    copy->tag_ = source.tag_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    copy->transform_.localPosition_ = source.transform_.localPosition_;
    copy->transform_.localRotation_ = source.transform_.localRotation_;
    copy->transform_.localScale_ = source.transform_.localScale_;
    ctx.Map(&source, copy);
    ctx.Map(&source.transform_, &copy->transform_);
    for (const auto& component : source.components_) {
        if (component->destroyPending_) {
            continue;
        }
        std::unique_ptr<Component> fresh = component->CreateEmpty();
        fresh->gameObject_ = copy;
        fresh->enabled_ = component->enabled_;
        ctx.Map(component.get(), fresh.get());
        pairs.emplace_back(component.get(), fresh.get());
        Component* raw = fresh.get();
        copy->components_.push_back(std::move(fresh));
        // Registered in the source's component order, so the attach indices of the copies keep the
        // same relative order.
        RegisterSteps(raw);
    }
    for (const Transform* child : source.transform_.children_) {
        if (!child->gameObject_->destroyPending_) {
            CloneTree(*child->gameObject_, &copy->transform_, pairs, ctx);
        }
    }
    return copy;
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent,
                               const std::optional<glm::vec3>& position,
                               const std::optional<glm::quat>& rotation) {
    GameObject* root;
    {
        CloneContext ctx;
        std::vector<std::pair<const Component*, Component*>> pairs;
        root = CloneTree(original, parent, pairs, ctx);
        // The second pass starts once the tree is complete, so the mapping already covers every
        // copied object and component.
        for (const auto& [from, to] : pairs) {
            to->CopyFieldsFrom(*from);
        }
    }
    // A given pose is in world space and replaces the copied one, converted through the parent if
    // there is one.
    if (position) {
        root->transform_.SetPosition(*position);
    }
    if (rotation) {
        root->transform_.SetRotation(*rotation);
    }
    // Last, so whatever activation runs sees the finished fields and the final pose.
    root->RefreshActiveFromParent();
    return root;
}

// A delayed request is only noted; the target keeps running, and is neither marked nor halted,
// until it falls due. An immediate one marks and halts now but leaves the object in memory for
// FlushDestroyed, so pointers held by the calling code survive the call. Asking again for a marked
// target does nothing.
void World::Destroy(Object* target, float delay) {
    if (target == nullptr) {
        return;
    }
    if (delay > 0) {
        // Due times are game time: a delay of 2.5 asked at 10 falls due at 12.5, and a pause holds
        // it back. The weak reference lets the entry lapse if the target goes earlier.
        timedDestroys_.push_back({Ref<Object>(target), clock_.time + delay});
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        if (object->destroyPending_) {
            return;
        }
        object->destroyPending_ = true;
        // The whole subtree stops stepping, though the pending mark is set on this object alone
        // until DestroyTree reaches the others.
        HaltTree(object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        if (component->destroyPending_) {
            return;
        }
        component->destroyPending_ = true;
        Halt(component);
    } else {
        DevLog().warn("Destroy: a transform cannot be destroyed on its own");
        return;
    }
    destroyQueue_.emplace_back(target);
}

void World::Halt(Component* component) {
    // RunStep tests this flag before each call, so a component halted in the middle of a pass gets
    // no further step, even in that pass.
    component->halted_ = true;
    // Its routines end now, so none resumes in the frame left before the destruction.
    component->StopAllRoutines();
}

void World::HaltTree(GameObject* root) {
    for (const auto& component : root->components_) {
        Halt(component.get());
    }
    for (Transform* child : root->transform_.children_) {
        HaltTree(child->gameObject_);
    }
}

void World::MarkPersistent(GameObject* object) {
    if (object) {
        // The mark goes on the root because DestroyAllExceptPersistent looks at roots alone; the
        // whole tree then survives with it.
        object->transform_.root()->gameObject_->persistent_ = true;
    }
}

// Calls may nest. The outermost one notes the next creation index, so the matching end can tell
// which objects were created in between.
void World::BeginDeferredActivation() {
    if (deferDepth_++ == 0) {
        deferredStarts_.push_back(nextCreationIndex_);
    }
}

void World::EndDeferredActivation() {
    // An end without a begin is ignored, and an inner end only lowers the depth: from 2 to 1
    // returns here, from 1 to 0 goes on to activate.
    if (deferDepth_ == 0 || --deferDepth_ > 0) {
        return;
    }
    const uint64_t first = deferredStarts_.back();
    deferredStarts_.pop_back();
    // Collected before activating, since code run by an activation may create or destroy objects
    // and so change objects_ during the loop.
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : objects_) {
        if (object->creationIndex_ >= first && object->transform_.parent() == nullptr) {
            roots.emplace_back(object.get());
        }
    }
    for (const Ref<GameObject>& root : roots) {
        if (root) {
            root->RefreshActiveFromParent();
        }
    }
}

// Queued once however often it is switched on before its first frame, so objects handed out and
// returned many times within a frame do not grow the queue.
void World::QueueStart(Component* component) {
    if (component->startQueued_) {
        return;
    }
    component->startQueued_ = true;
    startQueue_.emplace_back(component);
}

void World::RunStarts() {
    // Taken out first, so components queued by a start wait for the next call instead of growing
    // the list being walked.
    std::vector<Ref<Component>> queue = std::move(startQueue_);
    startQueue_.clear();
    for (const Ref<Component>& ref : queue) {
        Component* component = ref.get();
        if (component == nullptr) {
            continue;
        }
        // Cleared even when the start is not run: a component that is inactive now leaves the
        // queue and can be queued again when it is switched on.
        component->startQueued_ = false;
        if (!component->started_ && component->isActiveAndEnabled()) {
            component->RunStart();
        }
    }
}

namespace {

// The positions match the list numbers used by RunUpdates, RunLateUpdates and RunFixedUpdates: 0,
// 1 and 2.
constexpr unsigned kListBits[3] = {Component::kStepUpdate, Component::kStepLateUpdate,
                                   Component::kStepFixedUpdate};

// Older objects come first, and within one object the component attached first. The sorted inserts
// and the search in UnregisterSteps both depend on this order, so the two keys must not change
// while a component is listed.
bool StepsBefore(const Component* a, const Component* b) {
    const uint64_t ia = a->gameObject()->creationIndex();
    const uint64_t ib = b->gameObject()->creationIndex();
    return ia != ib ? ia < ib : a->attachOrder() < b->attachOrder();
}

void InsertOrdered(std::vector<Component*>& list, Component* component) {
    if (list.empty() || StepsBefore(list.back(), component)) {
        list.push_back(component);  // the usual case: the newest object
        return;
    }
    // Reached when a component joins an older object. With creation indices 3, 7 and 9 listed, a
    // component of object 5 goes in before 7.
    list.insert(std::upper_bound(list.begin(), list.end(), component, StepsBefore), component);
}

}  // namespace

void World::RegisterSteps(Component* component) {
    component->attachIndex_ = nextAttachIndex_++;
    // An insert during a pass could shift components under RunStep's index and make one run twice,
    // so newcomers wait in pendingSteppers_.
    if (stepping_) {
        pendingSteppers_.push_back(component);
        return;
    }
    const unsigned mask = component->StepMask();
    for (int i = 0; i < kStepLists; ++i) {
        if (mask & kListBits[i]) {
            InsertOrdered(steppers_[i], component);
        }
    }
}

// Reads the step mask and the owner's creation index, so it must be called while both component
// and owner still exist.
void World::UnregisterSteps(Component* component) {
    // A component destroyed before it was merged is listed here; left in place, MergePendingSteps
    // would later use a dead pointer.
    std::erase(pendingSteppers_, component);
    const unsigned mask = component->StepMask();
    for (int i = 0; i < kStepLists; ++i) {
        if (mask & kListBits[i]) {
            auto& list = steppers_[i];
            // Binary search narrows the list to entries with equal keys, and the find then picks
            // this exact component.
            const auto range = std::equal_range(list.begin(), list.end(), component, StepsBefore);
            const auto it = std::find(range.first, range.second, component);
            if (it != range.second) {
                list.erase(it);
            }
        }
    }
}

void World::MergePendingSteps() {
    std::vector<Component*> pending = std::move(pendingSteppers_);
    pendingSteppers_.clear();
    for (Component* component : pending) {
        const unsigned mask = component->StepMask();
        for (int i = 0; i < kStepLists; ++i) {
            if (mask & kListBits[i]) {
                InsertOrdered(steppers_[i], component);
            }
        }
    }
}

// Flags are tested just before each call, so a component switched off by an earlier one in the
// same pass is skipped. A component whose start has not run yet is passed over until RunStarts
// reaches it.
template <class StepFn>
void World::RunStep(int list, StepFn step) {
    stepping_ = true;
    const std::vector<Component*>& components = steppers_[list];
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c->enabled_ && c->started_ && c->objectActive_ && !c->halted_) {
            step(c);
        }
    }
    stepping_ = false;
    // Merged after stepping_ is cleared, so components added during this pass get their first
    // chance in the next one.
    if (!pendingSteppers_.empty()) {
        MergePendingSteps();
    }
}

void World::RunUpdates() {
    RunStep(0, [](Component* c) { c->RunUpdate(); });
}

void World::RunLateUpdates() {
    RunStep(1, [](Component* c) { c->RunLateUpdate(); });
}

void World::RunFixedUpdates() {
    RunStep(2, [](Component* c) { c->RunFixedUpdate(); });
}

void World::BroadcastFocus(bool focused) {
    for (Component* c : FindObjectsOfType<Component>()) {
        if (c->enabled_) {
            c->OnApplicationFocus(focused);
        }
    }
}

void World::BroadcastQuit() {
    for (Component* c : FindObjectsOfType<Component>(true)) {
        c->OnApplicationQuit();
    }
}

// The disable callback runs first, and only if the enable one did, then the destroy callback; both
// see the component still attached to its object.
void World::DestroyComponentNow(Component* component) {
    if (component->enableCalled_) {
        component->RunDisable();
    }
    component->RunDestroy();
    UnregisterSteps(component);
    GameObject* owner = component->gameObject_;
    auto& list = owner->components_;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
        // Held locally while its entry is erased, so the list no longer contains the component
        // when its destructor runs at the end of this block.
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
        owner->transform_.MarkHierarchyChanged();
    }
}

// Tears a tree down but frees nothing: objects are marked dead and stay in objects_ until
// EraseDead, so pointers to them held during a flush remain usable. Deactivation and destroy
// callbacks come first, while the links are intact; unlinking comes after.
void World::DestroyTree(GameObject* root) {
    root->destroyPending_ = true;
    if (root->activeInHierarchy_) {
        root->DeactivateTree();
    }
    // An explicit stack gathers the tree with parents ahead of their children, and the later loops
    // walk this fixed list rather than the live links.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        tree.push_back(object);
        for (Transform* child : object->transform_.children_) {
            stack.push_back(child->gameObject_);
        }
    }
    for (GameObject* object : tree) {
        object->destroyPending_ = true;
        // Indexed, with the size read anew each time, because a callback may add a component and
        // move the vector's storage.
        for (size_t i = 0; i < object->components_.size(); ++i) {
            object->components_[i]->destroyPending_ = true;
            object->components_[i]->RunDestroy();
        }
        for (const auto& component : object->components_) {
            UnregisterSteps(component.get());
        }
    }
    // Before the links are cleared below, since Detach needs parent_ to take the root out of a
    // surviving parent's list.
    root->transform_.Detach();
    for (GameObject* object : tree) {
        // Children are deleted with the tree; unhook them so no one walks a dead transform.
        object->transform_.children_.clear();
        object->transform_.parent_ = nullptr;
        object->dead_ = true;
    }
    anyDead_ = true;
}

void World::DestroyNow(Object* target) {
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        // An object can be queued on its own and also die with its parent in the same flush. Its
        // reference still resolves until EraseDead, so this test prevents a second round of
        // destroy callbacks.
        if (!object->dead_) {
            DestroyTree(object);
        }
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        // A dead owner has already run this component's destroy callback in DestroyTree.
        if (!component->gameObject_->dead_) {
            DestroyComponentNow(component);
        }
    }
}

void World::EraseDead() {
    if (!anyDead_) {
        return;
    }
    anyDead_ = false;
    // Dead objects are moved out first and freed after the erase, so their destructors run when
    // objects_ is whole again. The survivors keep their order.
    std::vector<std::unique_ptr<GameObject>> dying;
    std::erase_if(objects_, [&](std::unique_ptr<GameObject>& object) {
        if (object->dead_) {
            dying.push_back(std::move(object));
            return true;
        }
        return false;
    });
    dying.clear();
}

void World::FlushDestroyed() {
    // The index advances only past entries that stay; after an erase the next entry has moved into
    // the same position.
    for (size_t i = 0; i < timedDestroys_.size();) {
        if (!timedDestroys_[i].target) {
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (clock_.time >= timedDestroys_[i].due) {
            Object* target = timedDestroys_[i].target.get();
            // The entry is erased before Destroy is called, so the list is already settled when
            // the halting code runs.
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
            Destroy(target);
        } else {
            ++i;
        }
    }
    // OnDestroy steps may ask for more destruction; keep going until the queue is empty.
    while (!destroyQueue_.empty()) {
        // Each round works on a batch taken out of the queue, so requests made by callbacks
        // collect in destroyQueue_ for the next round.
        std::vector<Ref<Object>> queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<Object>& ref : queue) {
            if (Object* target = ref.get()) {
                DestroyNow(target);
            }
        }
    }
    // Memory goes last, once no queued target is left that could refer to a dead object.
    EraseDead();
}

void World::DestroyAllExceptPersistent() {
    // A snapshot of weak references, because the callbacks in DestroyTree may add objects or
    // change parents while the roots are handled.
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : objects_) {
        if (object->transform_.parent() == nullptr && !object->persistent_) {
            roots.emplace_back(object.get());
        }
    }
    for (const Ref<GameObject>& root : roots) {
        if (root && !root->dead_) {
            DestroyTree(root.get());
        }
    }
    // Handles destruction asked for by those callbacks and frees the dead trees.
    FlushDestroyed();
}

void World::DestroyAll() {
    for (const auto& object : objects_) {
        // Without this, objects marked as persistent would outlive the teardown.
        object->persistent_ = false;
    }
    DestroyAllExceptPersistent();
    // Drops delayed requests that were not yet due, since their targets are gone.
    timedDestroys_.clear();
}

// Searches in creation order, so the oldest match wins. Inactive objects and those marked for
// destruction are passed over.
GameObject* World::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy_ && !object->destroyPending_ && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (original == nullptr) {
        DevLog().error("Instantiate: the object to copy is none");
        return nullptr;
    }
    return World::Current()->Instantiate(*original, parent);
}

GameObject* Instantiate(const GameObject* original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    if (original == nullptr) {
        DevLog().error("Instantiate: the object to copy is none");
        return nullptr;
    }
    return World::Current()->Instantiate(*original, parent, position, rotation);
}

// Forwards to the installed world; without one the request is dropped.
void Destroy(Object* target, float delay) {
    if (World* world = World::Current()) {
        world->Destroy(target, delay);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (World* world = World::Current()) {
        world->MarkPersistent(object);
    }
}

}  // namespace rs
