/*
 * Holds the one social provider of the process and creates the local one on first use if none was
 * set.
 */
#include "platform/runtime/SocialSdk.h"

#include <utility>

#include "platform/runtime/LocalSocialProvider.h"

namespace rs {

std::unique_ptr<SocialProvider>& SocialSdk::Slot() {
    static std::unique_ptr<SocialProvider> provider;
    return provider;
}

// Replacing the provider destroys the previous one, so references obtained earlier from Provider()
// end here.
void SocialSdk::SetProvider(std::unique_ptr<SocialProvider> provider) {
    Slot() = std::move(provider);
}

SocialProvider& SocialSdk::Provider() {
    if (!Slot()) {
        Slot() = std::make_unique<LocalSocialProvider>();
    }
    return *Slot();
}

}  // namespace rs
