#pragma once

#include <functional>

#include "platform/runtime/SocialProvider.h"

namespace rs {

// The desktop has no social SDK: starting completes at once, and each call is written to the
// developer log and counted.
class LocalSocialProvider : public SocialProvider {
public:
    bool IsInitialized() const override;
    void Init(std::function<void()> completed) override;
    void ActivateApp() override;

    int initCalls() const { return initCalls_; }
    int activations() const { return activations_; }

private:
    bool initialized_ = false;
    int initCalls_ = 0;
    int activations_ = 0;
};

}  // namespace rs
