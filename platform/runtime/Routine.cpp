/*
 * Connects coroutines to the current scheduler: each awaiter here records its wait there, and the
 * scheduler later resumes the coroutine. Awaiting needs an installed scheduler, while a
 * RoutineHandle without one reads as not running.
 */
#include "platform/runtime/Routine.h"

#include <exception>

#include "platform/runtime/Component.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/RoutineScheduler.h"

namespace rs {

// Suspending at the end keeps the frame alive, so the scheduler can still ask whether it is done
// and then destroy it.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
    return {};
}

// The exception stops here, so the routine ends like any other and a caller awaiting it carries
// on.
void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        DevLog().error("routine ended by an exception: {}", e.what());
    } catch (...) {
        DevLog().error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

// Only a routine that was never handed over still has a frame to destroy; Release leaves the
// handle empty.
Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

void Routine::await_suspend(Handle caller) {
    RoutineScheduler* scheduler = RoutineScheduler::Current();
    Component* owner = scheduler->OwnerOf(caller);
    // Runs the child up to its first wait before the caller's wait is recorded. A child that ends
    // at once leaves a handle that already reads as not running.
    const RoutineHandle child = scheduler->Start(owner, std::move(*this));
    owner->RememberRoutine(child);
    scheduler->WaitRoutine(caller, child);
}

bool RoutineHandle::IsRunning() const {
    const RoutineScheduler* scheduler = RoutineScheduler::Current();
    return scheduler != nullptr && scheduler->IsRunning(*this);
}

void RoutineHandle::Stop() const {
    if (RoutineScheduler* scheduler = RoutineScheduler::Current()) {
        scheduler->Stop(*this);
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Current()->WaitGameTime(h, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Current()->WaitRealTime(h, seconds);
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Current()->WaitFrames(h, frames);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    RoutineScheduler::Current()->WaitCondition(h, std::move(condition), true);
}

void WaitWhile::await_suspend(Routine::Handle h) {
    RoutineScheduler::Current()->WaitCondition(h, std::move(condition), false);
}

}  // namespace rs
