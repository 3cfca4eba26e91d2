#pragma once

#include <memory>
#include <vector>

#include "platform/data/NotificationProvider.h"

namespace rs {

// The game's way to the device's local reminders. The desktop's local provider is used until
// another is plugged in.
class Notifications {
public:
    static void SetProvider(std::unique_ptr<NotificationProvider> provider);
    static NotificationProvider& Provider();

    static void Cancel(int id) { Provider().Cancel(id); }
    static void Send(const ScheduledNotification& notification) { Provider().Send(notification); }
    static std::vector<ScheduledNotification> Pending() { return Provider().Pending(); }
    static bool HasPermission() { return Provider().HasPermission(); }
    static void RequestPermission() { Provider().RequestPermission(); }

private:
    static std::unique_ptr<NotificationProvider>& Slot();
};

}  // namespace rs
