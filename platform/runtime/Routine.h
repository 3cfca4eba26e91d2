#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace rs {

class Component;

// A timed routine: a C++20 coroutine owned by a component. Started with Component::StartRoutine,
// it runs synchronously up to its first wait; deactivating or destroying the owner ends it.
//
//   rs::Routine Blink() {
//       while (true) {
//           co_await rs::WaitForSeconds(0.5f);
//           Toggle();
//       }
//   }
class Routine {
public:
    struct promise_type {
        uint32_t slot = UINT32_MAX;  // scheduler slot, set when started

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine starts it on the same owner and resumes the caller once it has ended.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle caller);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Identifies one started routine; stops it or tells whether it is still running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}

    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

private:
    uint32_t slot_ = UINT32_MAX;
    uint32_t generation_ = 0;
};

// Waits on scaled game time: nothing advances while the time scale is 0.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits on unscaled real time: advances while the game is paused.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Waits the given number of frames (1 is the next frame; 0 or less also means the next frame).
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame : WaitFrames {
    NextFrame() : WaitFrames{1} {}
};

// Checked once a frame in the routine step; resumes on the first frame the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

}  // namespace rs
