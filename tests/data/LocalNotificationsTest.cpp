/*
 * Tests the provider that keeps scheduled reminders in a JSON file below the save directory. The
 * fixture points the process-wide save directory at a temporary one for each test and puts the old
 * one back afterwards. Send and Cancel change what is pending, which the tests read through
 * Pending or straight from the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "platform/data/LocalNotificationProvider.h"
#include "platform/runtime/Paths.h"

namespace {

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = rs::Paths::saveDir();
        // The fixture does not create this subdirectory, so the test that writes the file by hand
        // has to do so first.
        rs::Paths::SetSaveDir(dir.path() / "save");
    }
    // Runs before the members are destroyed, so the path is switched back while the temporary
    // directory still exists.
    void TearDown() override { rs::Paths::SetSaveDir(saved_); }

    // The minute goes into the fire time, which tells two reminders with the same id apart.
    static rs::ScheduledNotification Reminder(int id, int minute) {
        return {id,      "channel_id",
                "Title", "Text " + std::to_string(id),
                "icon",  rs::DateTime(2026, 5, 2, 10, minute)};
    }
    static nlohmann::json File() {
        // parse throws on a missing or broken file, which fails the calling test.
        std::ifstream in(rs::LocalNotificationProvider::FilePath());
        return nlohmann::json::parse(in);
    }

    TempDir dir;
    // Constructed before SetUp moves the save directory, so it must not depend on the path at
    // construction.
    rs::LocalNotificationProvider provider;

private:
    std::filesystem::path saved_;
};

TEST_F(LocalNotificationsTest, ASentReminderIsWrittenWithEveryFieldAndNoTemporaryFileStays) {
    provider.Send(Reminder(3, 7));
    const nlohmann::json file = File();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0]["id"], 3);
    EXPECT_EQ(file[0]["channel"], "channel_id");
    EXPECT_EQ(file[0]["title"], "Title");
    EXPECT_EQ(file[0]["text"], "Text 3");
    EXPECT_EQ(file[0]["icon"], "icon");
    EXPECT_EQ(file[0]["fireTime"], "2026-05-02T10:07:00");
    std::filesystem::path temporary = rs::LocalNotificationProvider::FilePath();
    // Appends to the file name; the / operator would add a path component.
    temporary += ".tmp";
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(LocalNotificationsTest, CancelRemovesByIdAndASecondSendReplacesTheSameId) {
    provider.Send(Reminder(1, 1));
    provider.Send(Reminder(3, 3));
    provider.Send(Reminder(1, 9));
    provider.Cancel(3);
    // Nothing has id 30, so this must change nothing. What remains is id 1 with minute 9 from its
    // second Send.
    provider.Cancel(30);
    const std::vector<rs::ScheduledNotification> pending = provider.Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].id, 1);
    EXPECT_EQ(pending[0].fireTime, rs::DateTime(2026, 5, 2, 10, 9));
}

TEST_F(LocalNotificationsTest, AnUnreadableFileReadsAsNothingPendingAndIsReplacedByTheNextSend) {
    std::filesystem::create_directories(rs::Paths::saveDir());
    // The text breaks off in the middle of a record. The temporary stream closes at the end of the
    // statement, so the bytes are in the file before Pending looks.
    std::ofstream(rs::LocalNotificationProvider::FilePath()) << "[{\"id\": 1, \"text";
    EXPECT_TRUE(provider.Pending().empty());
    provider.Send(Reminder(7, 7));
    ASSERT_EQ(provider.Pending().size(), 1u);
}

TEST_F(LocalNotificationsTest, PermissionIsGrantedUnlessRefusedAndEachRequestIsCounted) {
    EXPECT_TRUE(provider.HasPermission());
    provider.SetPermissionGranted(false);
    EXPECT_FALSE(provider.HasPermission());
    provider.RequestPermission();
    provider.RequestPermission();
    EXPECT_EQ(provider.permissionRequests(), 2);
    EXPECT_FALSE(provider.HasPermission()) << "a request is answered later, never at once";
}

}  // namespace
