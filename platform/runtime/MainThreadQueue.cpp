/*
 * Collects callbacks under a mutex and runs them in batches on the thread that calls RunPosted.
 */
#include "platform/runtime/MainThreadQueue.h"

#include <utility>

namespace rs {

MainThreadQueue::State& MainThreadQueue::Shared() {
    static State state;
    return state;
}

void MainThreadQueue::Post(std::function<void()> work) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.posted.push_back(std::move(work));
}

void MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> due;
    {
        State& state = Shared();
        const std::lock_guard lock(state.mutex);
        // The swap empties the queue under the lock, and the work runs after the lock is released.
        // Work that calls Post would otherwise lock the same mutex twice.
        due.swap(state.posted);
    }
    for (std::function<void()>& work : due) {
        work();
    }
}

size_t MainThreadQueue::Pending() {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    return state.posted.size();
}

}  // namespace rs
