/*
 * Runs coroutines from a vector of reusable slots, with order_ listing them in start order. Start
 * runs a body at once up to its first wait; the wait methods record in the slot what it waits for,
 * and RunDue resumes those that have become due by clock_. Every ending goes through Finish, which
 * raises the slot's generation so that old handles and order entries no longer match.
 */
#include "platform/runtime/RoutineScheduler.h"

#include <algorithm>

namespace rs {

namespace {
RoutineScheduler* g_scheduler = nullptr;
// Game and real waits compare sums of float steps; this keeps a 0.5 s wait at 30 frames of 1/60.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler* RoutineScheduler::Current() {
    return g_scheduler;
}
void RoutineScheduler::Install(RoutineScheduler* scheduler) {
    g_scheduler = scheduler;
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
    // Another scheduler may have been installed since, and that one must stay.
    if (g_scheduler == this) {
        g_scheduler = nullptr;
    }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) {
        return {};
    }
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.handle = h;
    slot.owner = owner;
    slot.kind = WaitKind::None;
    slot.condition = nullptr;
    slot.live = true;
    slot.running = false;
    slot.cancelled = false;
    // Lets the wait methods find the slot from the coroutine handle alone.
    h.promise().slot = index;
    // Taken before the body runs: if it ends at once, Finish raises the generation and this handle
    // correctly reads as ended.
    const RoutineHandle handle(index, slot.generation);
    order_.push_back({index, slot.generation});
    ++liveCount_;
    Resume(index);
    return handle;
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    if (handle.slot() >= slots_.size()) {
        return false;
    }
    const Slot& slot = slots_[handle.slot()];
    return slot.live && !slot.cancelled && slot.generation == handle.generation();
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Slot& slot = slots_[handle.slot()];
    slot.cancelled = true;
    // A running body cannot have its frame destroyed beneath it, so a routine that stops itself is
    // only marked, and Resume finishes it at its next suspension.
    if (!slot.running) {
        Finish(handle.slot());
    }
}

void RoutineScheduler::StopAll() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].live) {
            slots_[i].cancelled = true;
            if (!slots_[i].running) {
                Finish(i);
            }
        }
    }
}

Component* RoutineScheduler::OwnerOf(Routine::Handle h) const {
    return slots_[h.promise().slot].owner;
}

RoutineScheduler::Slot& RoutineScheduler::SlotOf(Routine::Handle h) {
    return slots_[h.promise().slot];
}

void RoutineScheduler::WaitGameTime(Routine::Handle h, float seconds) {
    Slot& slot = SlotOf(h);
    slot.kind = WaitKind::GameTime;
    // A zero or negative wait is due at once by time, yet RunDue still holds it until a later
    // frame.
    slot.until = clock_.time + std::max(0.0f, seconds);
}

void RoutineScheduler::WaitRealTime(Routine::Handle h, float seconds) {
    Slot& slot = SlotOf(h);
    slot.kind = WaitKind::RealTime;
    slot.until = clock_.unscaledTime + std::max(0.0f, seconds);
}

void RoutineScheduler::WaitFrames(Routine::Handle h, int frames) {
    Slot& slot = SlotOf(h);
    slot.kind = WaitKind::Frame;
    // At frame 10, a count of 1, 0 or -3 gives frame 11, and 5 gives frame 15.
    slot.frame = clock_.frameCount + static_cast<uint64_t>(std::max(1, frames));
}

void RoutineScheduler::WaitCondition(Routine::Handle h, std::function<bool()> condition, bool until) {
    Slot& slot = SlotOf(h);
    slot.kind = until ? WaitKind::Until : WaitKind::While;
    slot.condition = std::move(condition);
}

void RoutineScheduler::WaitRoutine(Routine::Handle h, RoutineHandle child) {
    Slot& slot = SlotOf(h);
    slot.kind = WaitKind::Child;
    slot.child = child;
}

// Keeps the remaining time unchanged when the clocks are moved back by the same amounts: a
// deadline of 12 at time 10, shifted by 10, becomes 2 at time 0. Frame waits are untouched.
void RoutineScheduler::ShiftWaits(double gameSeconds, double unscaledSeconds) {
    for (Slot& slot : slots_) {
        if (!slot.live) {
            continue;
        }
        if (slot.kind == WaitKind::GameTime) {
            slot.until -= gameSeconds;
        } else if (slot.kind == WaitKind::RealTime) {
            slot.until -= unscaledSeconds;
        }
    }
}

bool RoutineScheduler::Due(const Slot& slot) const {
    switch (slot.kind) {
        case WaitKind::None:
            return true;
        case WaitKind::GameTime:
            return clock_.time + kTimeEpsilon >= slot.until;
        case WaitKind::RealTime:
            return clock_.unscaledTime + kTimeEpsilon >= slot.until;
        case WaitKind::Frame:
            return clock_.frameCount >= slot.frame;
        case WaitKind::Until:
            // An empty condition counts as met, since calling an empty std::function would throw.
            return !slot.condition || slot.condition();
        case WaitKind::While:
            return !slot.condition || !slot.condition();
        case WaitKind::Child:
            // A parent stands before its child in order_, so when the child ends during a pass,
            // the parent resumes in a later one.
            return !IsRunning(slot.child);
    }
    return true;
}

void RoutineScheduler::Resume(uint32_t index) {
    Routine::Handle h = slots_[index].handle;
    slots_[index].running = true;
    // Cleared first, so the wait recorded by the body during resume is the one that remains.
    slots_[index].kind = WaitKind::None;
    h.resume();
    // The body may have started routines, so the slot vector may have moved.
    Slot& slot = slots_[index];
    slot.running = false;
    // RunDue compares this with the current frame, so a routine advances at most once per frame
    // there.
    slot.suspendFrame = clock_.frameCount;
    if (h.done() || slot.cancelled) {
        Finish(index);
    }
}

// The slot is fully released before the frame is destroyed, because destructors of the coroutine's
// locals may call back into the scheduler. By then the old handle no longer matches and the slot
// may be reused.
void RoutineScheduler::Finish(uint32_t index) {
    Slot& slot = slots_[index];
    Routine::Handle h = slot.handle;
    slot.handle = {};
    slot.live = false;
    slot.cancelled = false;
    slot.condition = nullptr;
    slot.owner = nullptr;
    ++slot.generation;
    --liveCount_;
    ++staleCount_;
    free_.push_back(index);
    if (h) {
        h.destroy();
    }
}

void RoutineScheduler::RunDue() {
    // The count is fixed up front, so routines started during this pass are left for the next one.
    const size_t count = order_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a resumed body may start routines and make order_ reallocate.
        const Entry entry = order_[i];
        const Slot& slot = slots_[entry.slot];
        // The generation check skips an entry whose slot has since gone to another routine.
        if (!slot.live || slot.generation != entry.generation || slot.running || slot.cancelled) {
            continue;
        }
        if (slot.suspendFrame >= clock_.frameCount || !Due(slot)) {
            continue;
        }
        Resume(entry.slot);
    }
    // Removal waits until the loop is over, as it would shift the indices still being walked.
    if (staleCount_ > 0) {
        Compact();
    }
}

void RoutineScheduler::Compact() {
    std::erase_if(order_, [this](const Entry& e) {
        const Slot& slot = slots_[e.slot];
        return !slot.live || slot.generation != e.generation;
    });
    staleCount_ = 0;
}

}  // namespace rs
