#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rs {

// How a rewarded video ended: completed means the player watched it to the end, the only case
// that earns the reward.
struct RewardedVideoResult {
    bool completed = false;
    std::string advertiser;
};

// Where rewarded videos come from. A provider plugs in at start-up; until one does, no video is
// ever ready and Show answers at once with a result that did not complete.
class RewardedVideoProvider {
public:
    virtual ~RewardedVideoProvider() = default;
    virtual void Initialize() {}
    virtual bool IsReady() const = 0;
    virtual void Show(std::function<void(const RewardedVideoResult&)> done) = 0;
};

class RewardedVideo {
public:
    static void SetProvider(std::unique_ptr<RewardedVideoProvider> provider);
    static void Initialize();
    static bool IsReady();
    // Calls done exactly once: when the video ends, or at once when none is ready.
    static void Show(std::function<void(const RewardedVideoResult&)> done);

private:
    static std::unique_ptr<RewardedVideoProvider>& Provider();
};

}  // namespace rs
