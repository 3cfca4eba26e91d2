/*
 * Forwards calls to a single provider owned by a function-local static, and answers in its place
 * when none is set or ready.
 */
#include "platform/runtime/RewardedVideo.h"

#include <memory>
#include <utility>

namespace rs {

std::unique_ptr<RewardedVideoProvider>& RewardedVideo::Provider() {
    static std::unique_ptr<RewardedVideoProvider> provider;
    return provider;
}

void RewardedVideo::SetProvider(std::unique_ptr<RewardedVideoProvider> provider) {
    // Destroys any earlier provider before the new one is initialized.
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
    // The contract is one answer per show, whatever the provider does.
    auto answered = std::make_shared<bool>(false);
    // Copies of this callback share one flag through the pointer. It is set before done runs, so a
    // repeated answer from inside done is dropped too.
    Provider()->Show([answered, done = std::move(done)](const RewardedVideoResult& result) {
        if (*answered) {
            return;
        }
        *answered = true;
        if (done) {
            done(result);
        }
    });
}

}  // namespace rs
