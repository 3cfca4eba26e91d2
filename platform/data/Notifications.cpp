/*
 * Holds the one provider that reminder calls go to, created on first use when none has been set.
 */
#include "platform/data/Notifications.h"

#include <utility>

#include "platform/data/LocalNotificationProvider.h"

namespace rs {

std::unique_ptr<NotificationProvider>& Notifications::Slot() {
    static std::unique_ptr<NotificationProvider> provider;
    return provider;
}

void Notifications::SetProvider(std::unique_ptr<NotificationProvider> provider) {
    // An earlier provider is destroyed here, so references taken from Provider() must not be kept
    // across this call.
    Slot() = std::move(provider);
}

NotificationProvider& Notifications::Provider() {
    if (!Slot()) {
        Slot() = std::make_unique<LocalNotificationProvider>();
    }
    return *Slot();
}

}  // namespace rs
