#pragma once

#include <filesystem>
#include <vector>

#include "platform/data/NotificationProvider.h"

namespace rs {

// The desktop's reminders: pending ones are kept in notifications.json in the save directory,
// rewritten whole through a temporary file so a crash leaves the old list or the new one. The
// permission is granted unless refused (a test stands in for the player's answer); each request
// is counted and logged.
class LocalNotificationProvider : public NotificationProvider {
public:
    static constexpr const char* kFileName = "notifications.json";

    void Cancel(int id) override;
    void Send(const ScheduledNotification& notification) override;
    std::vector<ScheduledNotification> Pending() const override;
    bool HasPermission() const override { return granted_; }
    void RequestPermission() override;

    void SetPermissionGranted(bool granted) { granted_ = granted; }
    int permissionRequests() const { return permissionRequests_; }

    static std::filesystem::path FilePath();

private:
    bool Write(const std::vector<ScheduledNotification>& pending) const;

    bool granted_ = true;
    int permissionRequests_ = 0;
};

}  // namespace rs
