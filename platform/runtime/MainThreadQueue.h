#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace rs {

// Work finished on other threads hands its results to the game here; the engine runs them on the
// main thread at one point of each frame (after input, before the fixed steps), in posting order.
class MainThreadQueue {
public:
    // Safe from any thread.
    static void Post(std::function<void()> work);
    // Runs what was posted before the call; work posted meanwhile waits for the next frame.
    static void RunPosted();
    static size_t Pending();

private:
    struct State {
        std::mutex mutex;
        std::vector<std::function<void()>> posted;
    };
    static State& Shared();
};

}  // namespace rs
