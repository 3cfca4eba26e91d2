/*
 * Drives a component through its life cycle and keeps the handles of its routines. RunAwake,
 * RunEnable, RunDisable and RunStart set their flag before calling the virtual step, so code
 * re-entering from that step sees the new state. SetEnabled relies on those flags to pair OnEnable
 * with OnDisable.
 */
#include "platform/runtime/Component.h"

#include <algorithm>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/RoutineScheduler.h"
#include "platform/runtime/World.h"

namespace rs {

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy() && !destroyPending_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // On an inactive object only the flag changes; no step runs now.
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || destroyPending_) {
        return;
    }
    if (enabled) {
        if (!awoken_) {
            RunAwake();
        }
        // Awake may have deactivated the object or already caused the enable, so both are checked
        // again.
        if (!enableCalled_ && gameObject_->activeInHierarchy()) {
            RunEnable();
        }
    } else if (enableCalled_) {
        RunDisable();
    }
}

void Component::RunAwake() {
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    enableCalled_ = true;
    // Queued on each enable until Start has run, so a component disabled before then gets another
    // chance.
    if (!started_) {
        if (World* world = World::Current()) {
            world->QueueStart(this);
        }
    }
    OnEnable();
}

void Component::RunDisable() {
    enableCalled_ = false;
    OnDisable();
}

void Component::RunStart() {
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    StopAllRoutines();
    // A component that was never awake gets no OnDestroy.
    if (awoken_) {
        OnDestroy();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (gameObject_ == nullptr || !gameObject_->activeInHierarchy() || halted_ || destroyPending_) {
        DevLog().warn("routine not started: '{}' on '{}' is not active or is to be destroyed", TypeName(),
                      gameObject_ ? gameObject_->name() : std::string("?"));
        return {};
    }
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    if (scheduler == nullptr) {
        return {};
    }
    const RoutineHandle handle = scheduler->Start(this, std::move(routine));
    RememberRoutine(handle);
    return handle;
}

void Component::RememberRoutine(const RoutineHandle& handle) {
    // A routine that ended before its first wait has nothing left to stop.
    if (!handle.IsRunning()) {
        return;
    }
    if (routines_.size() >= routinePruneAt_) {
        ForgetEndedRoutines();
    }
    routines_.push_back(handle);
}

void Component::ForgetEndedRoutines() {
    // Sweeping only once the list has doubled keeps a start O(1) amortised, however many run,
    // while a component that rearms itself still does not grow the list without bound.
    std::erase_if(routines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
    // With 10 routines still running the next sweep comes at 20 entries; with 3 it comes at the
    // minimum, 16.
    routinePruneAt_ = std::max(kMinRoutinePruneAt, 2 * routines_.size());
}

void Component::StopRoutine(const RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    if (routines_.empty()) {
        return;
    }
    // The list is moved out first, so anything that changes routines_ during a Stop cannot disturb
    // this loop.
    const std::vector<RoutineHandle> running = std::move(routines_);
    routines_.clear();
    routinePruneAt_ = kMinRoutinePruneAt;
    for (const RoutineHandle& handle : running) {
        handle.Stop();
    }
}

}  // namespace rs
