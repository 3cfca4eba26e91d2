#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/runtime/SocialProvider.h"

namespace rs {

// The game's way to the social SDK; the desktop's local provider is used until another is
// plugged in. Nothing is reported back to the game.
class SocialSdk {
public:
    static void SetProvider(std::unique_ptr<SocialProvider> provider);
    static SocialProvider& Provider();

    static bool IsInitialized() { return Provider().IsInitialized(); }
    static void Init(std::function<void()> completed) { Provider().Init(std::move(completed)); }
    static void ActivateApp() { Provider().ActivateApp(); }

private:
    static std::unique_ptr<SocialProvider>& Slot();
};

}  // namespace rs
