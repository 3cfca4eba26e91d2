#pragma once

#include <string>
#include <vector>

#include "platform/data/DateTime.h"

namespace rs {

// One local reminder as the device shows it: on its channel, at its fire time (local time).
struct ScheduledNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string icon;
    DateTime fireTime;
};

// Where local reminders are kept until they fire, and the permission to show them.
class NotificationProvider {
public:
    virtual ~NotificationProvider() = default;
    // Removes the pending reminder with that id; nothing when there is none.
    virtual void Cancel(int id) = 0;
    // Schedules the reminder, replacing a pending one with the same id.
    virtual void Send(const ScheduledNotification& notification) = 0;
    virtual std::vector<ScheduledNotification> Pending() const = 0;
    virtual bool HasPermission() const = 0;
    // Asks for the permission; the answer comes later, never to the caller.
    virtual void RequestPermission() = 0;
};

}  // namespace rs
