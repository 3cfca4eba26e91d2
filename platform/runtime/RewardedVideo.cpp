#include "platform/runtime/RewardedVideo.h"

#include <utility>

namespace rs {

std::unique_ptr<RewardedVideoProvider>& RewardedVideo::Provider() {
    static std::unique_ptr<RewardedVideoProvider> provider;
    return provider;
}

void RewardedVideo::SetProvider(std::unique_ptr<RewardedVideoProvider> provider) {
    Provider() = std::move(provider);
    Initialize();
}

void RewardedVideo::Initialize() {
    if (Provider()) {
        Provider()->Initialize();
    }
}

bool RewardedVideo::IsReady() {
    return Provider() && Provider()->IsReady();
}

void RewardedVideo::Show(std::function<void(const RewardedVideoResult&)> done) {
    if (!IsReady()) {
        if (done) {
            done(RewardedVideoResult{});
        }
        return;
    }
    Provider()->Show(std::move(done));
}

}  // namespace rs
