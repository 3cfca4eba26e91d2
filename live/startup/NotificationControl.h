#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"

// Replaces the player's pending reminders with four fresh ones at each menu visit: each reminder
// number is its id and its delay in minutes.
class NotificationControl : public rs::Component {
    RS_COMPONENT(NotificationControl, rs::Component)
public:
    static constexpr const char* kTitle = "Ravelstorm";
    static constexpr const char* kIcon = "tank_icon";
    static constexpr const char* kChannel = "channel_id";

    std::vector<int> notificationDays = {1, 3, 7, 30};
    std::string notificationMessage = "message";
    RS_FIELDS(RS_F(notificationDays), RS_F(notificationMessage))

    void ResetNotificationCount() const;
    void ScheduleNotification(int day, const std::string& message) const;
    // The reminder's text by its number; empty for a number without one.
    static std::string MessageFor(int day);

protected:
    void Start() override;

private:
    static void AskPermission();
};
