/*
 * Replaces the player's reminders each time the component starts. Old ones are cancelled by id,
 * permission is requested if it is lacking, and four new ones are sent, each number serving as the
 * id and as the key to its text.
 */
#include "live/startup/NotificationControl.h"

#include "platform/data/DateTime.h"
#include "platform/data/Notifications.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(NotificationControl);

void NotificationControl::Start() {
    // Cancelling has to come first: the new reminders reuse the same ids, so a later cancel would
    // remove them again.
    ResetNotificationCount();
    AskPermission();
    for (const int day : {1, 3, 7, 30}) {
        ScheduleNotification(day, notificationMessage);
    }
}

void NotificationControl::ResetNotificationCount() const {
    // Ids come from the notificationDays field while Start schedules a fixed list, so a number
    // added there belongs in the field too.
    for (const int id : notificationDays) {
        rs::Notifications::Cancel(id);
    }
}

void NotificationControl::AskPermission() {
    // The reminders are scheduled whatever the answer; the device then decides whether to show them.
    if (!rs::Notifications::HasPermission()) {
        rs::Notifications::RequestPermission();
    }
}

void NotificationControl::ScheduleNotification(int day, const std::string& /*message*/) const {
    rs::ScheduledNotification notification;
    notification.id = day;
    notification.channel = kChannel;
    notification.title = kTitle;
    notification.text = MessageFor(day);
    notification.icon = kIcon;
    notification.fireTime = rs::DateTime::Now().AddMinutes(day);
    rs::Notifications::Send(notification);
}

std::string NotificationControl::MessageFor(int day) {
    switch (day) {
        case 1:
            return "Quà của Zeza đã đầy hãy ghé thăm Zeza!";
        case 3:
            return "Thưởng hàng ngày đã sẵn sàng. Nhận thưởng thôi!";
        case 7:
            return "Phần thưởng cực lớn đã mở khóa";
        case 30:
            return "Zeza Nói: Bạn đâu rồi!";
        default:
            return "";
    }
}
