#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"

namespace rs {

// Runs the pending routines once a frame, in the order they were started. A routine never
// resumes in the frame in which it last waited, so a zero wait cannot spin inside a frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    bool IsRunning(const RoutineHandle& handle) const;
    Component* OwnerOf(Routine::Handle h) const;
    void RunDue();
    void StopAll();
    size_t pendingCount() const { return liveCount_; }

    void WaitGameTime(Routine::Handle h, float seconds);
    void WaitRealTime(Routine::Handle h, float seconds);
    void WaitFrames(Routine::Handle h, int frames);
    void WaitCondition(Routine::Handle h, std::function<bool()> condition, bool until);
    void WaitRoutine(Routine::Handle h, RoutineHandle child);
    // The clocks were turned back by these amounts: pending timed waits keep the time they have left.
    void ShiftWaits(double gameSeconds, double unscaledSeconds);

    static RoutineScheduler* Current();
    static void Install(RoutineScheduler* scheduler);

private:
    enum class WaitKind : uint8_t { None, GameTime, RealTime, Frame, Until, While, Child };
    struct Slot {
        Routine::Handle handle;
        Component* owner = nullptr;
        std::function<bool()> condition;
        double until = 0;
        uint64_t frame = 0;
        uint64_t suspendFrame = 0;
        RoutineHandle child;
        uint32_t generation = 0;
        WaitKind kind = WaitKind::None;
        bool live = false;
        bool running = false;
        bool cancelled = false;
    };
    struct Entry {
        uint32_t slot;
        uint32_t generation;
    };

    Slot& SlotOf(Routine::Handle h);
    bool Due(const Slot& slot) const;
    void Resume(uint32_t index);
    void Finish(uint32_t index);
    void Compact();

    const Clock& clock_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    std::vector<Entry> order_;
    size_t liveCount_ = 0;
    size_t staleCount_ = 0;
};

}  // namespace rs
