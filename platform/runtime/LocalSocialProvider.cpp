/*
 * Imitates a social SDK by keeping a started flag, counting calls and logging them.
 */
#include "platform/runtime/LocalSocialProvider.h"

#include "platform/runtime/DevLog.h"

namespace rs {

bool LocalSocialProvider::IsInitialized() const {
    DevLog().info("social SDK asked whether it is initialised: {}", initialized_ ? "yes" : "no");
    return initialized_;
}

void LocalSocialProvider::Init(std::function<void()> completed) {
    ++initCalls_;
    // Set before the callback runs, so a callback that calls IsInitialized gets true.
    initialized_ = true;
    DevLog().info("social SDK initialised");
    if (completed) {
        completed();
    }
}

void LocalSocialProvider::ActivateApp() {
    ++activations_;
    DevLog().info("social SDK told the app was activated");
}

}  // namespace rs
