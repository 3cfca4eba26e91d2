/*
 * Starts the menu against local notification, social and video providers and reads from them what
 * the start-up asked for. The fixture hands each provider to its facade and keeps a plain pointer
 * for the provider's counters, while MenuStart can be repeated within a test to show what happens
 * once and what happens every time.
 */
#include <memory>
#include <string>
#include <vector>

#include "live/startup/NotificationControl.h"
#include "menu/MenuSceneFixture.h"
#include "platform/data/LocalNotificationProvider.h"
#include "platform/data/Notifications.h"
#include "platform/runtime/LocalRewardedVideo.h"
#include "platform/runtime/LocalSocialProvider.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/SocialSdk.h"

namespace live_test {
namespace {

// The menu's start-up services against the local providers, each test with its own.
class StartupTest : public menu_test::MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        auto notifications = std::make_unique<rs::LocalNotificationProvider>();
        reminders = notifications.get();
        // The plain pointer is taken first, since the move leaves the unique_ptr empty.
        rs::Notifications::SetProvider(std::move(notifications));
        auto social = std::make_unique<rs::LocalSocialProvider>();
        sdk = social.get();
        rs::SocialSdk::SetProvider(std::move(social));
        auto videos = std::make_unique<rs::LocalRewardedVideo>();
        ads = videos.get();
        rs::RewardedVideo::SetProvider(std::move(videos));
    }
    // The base goes first, while the providers are still in place. After that the three plain
    // pointers must not be used.
    void TearDown() override {
        MenuSceneTest::TearDown();
        rs::Notifications::SetProvider(nullptr);
        rs::SocialSdk::SetProvider(nullptr);
        rs::RewardedVideo::SetProvider(nullptr);
    }
    void MenuStart() {
        // Empties the world so that a second start builds its menu from nothing, as the first did.
        engine.world().DestroyAll();
        OpenMenu();
    }

    rs::LocalNotificationProvider* reminders = nullptr;
    rs::LocalSocialProvider* sdk = nullptr;
    rs::LocalRewardedVideo* ads = nullptr;
};

// Reminders left from the first start would still be due 7 and 30 minutes after it, when only 5
// have passed, so a count of four shows that they were replaced.
TEST_F(StartupTest, TwoMenuStartsFiveMinutesApartLeaveTheFourRemindersOfTheSecond) {
    MenuStart();
    now = now.AddMinutes(5);
    const rs::DateTime second = now;
    MenuStart();
    const std::vector<rs::ScheduledNotification> pending = rs::Notifications::Pending();
    ASSERT_EQ(pending.size(), 4u);
    const struct {
        int id;
        const char* text;
    } expected[] = {{1, "Quà của Zeza đã đầy hãy ghé thăm Zeza!"},
                    {3, "Thưởng hàng ngày đã sẵn sàng. Nhận thưởng thôi!"},
                    {7, "Phần thưởng cực lớn đã mở khóa"},
                    {30, "Zeza Nói: Bạn đâu rồi!"}};
    for (size_t i = 0; i < pending.size(); ++i) {
        EXPECT_EQ(pending[i].id, expected[i].id);
        EXPECT_EQ(pending[i].text, expected[i].text);
        EXPECT_EQ(pending[i].title, "Ravelstorm");
        EXPECT_EQ(pending[i].icon, "tank_icon");
        EXPECT_EQ(pending[i].channel, "channel_id");
        // The id is also the delay in minutes: reminder 7 is due 7 minutes after the second start.
        EXPECT_EQ(pending[i].fireTime, second.AddMinutes(expected[i].id));
    }
    EXPECT_EQ(pending[0].fireTime, second.AddMinutes(1))
        << "the first is due a minute after the second start";
    EXPECT_TRUE(std::filesystem::exists(rs::LocalNotificationProvider::FilePath()));
}

struct PermissionCase {
    const char* name;
    bool granted;
    // How often the permission should be asked for during one menu start.
    int requests;
};

class ReminderPermissionTest : public StartupTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(ReminderPermissionTest, ThePermissionIsAskedOnlyWhenMissingAndNeverHoldsTheScheduling) {
    reminders->SetPermissionGranted(GetParam().granted);
    MenuStart();
    EXPECT_EQ(reminders->permissionRequests(), GetParam().requests);
    // Holds for both cases: a refused permission still leaves four reminders pending.
    EXPECT_EQ(rs::Notifications::Pending().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Permission, ReminderPermissionTest,
                         testing::Values(PermissionCase{"granted", true, 0},
                                         PermissionCase{"refused", false, 1}),
                         [](const testing::TestParamInfo<PermissionCase>& info) { return info.param.name; });

TEST_F(StartupTest, TheSocialSdkStartsOnceAndEveryMenuStartActivatesTheApp) {
    MenuStart();
    EXPECT_EQ(sdk->initCalls(), 1);
    EXPECT_EQ(sdk->activations(), 1);
    MenuStart();
    // The world was destroyed in between, yet the SDK is not initialised again; only the
    // activation is repeated.
    EXPECT_EQ(sdk->initCalls(), 1);
    EXPECT_EQ(sdk->activations(), 2);
}

TEST_F(StartupTest, EveryMenuStartInitialisesTheRewardedVideos) {
    const int before = ads->initializations();
    MenuStart();
    // The ads facade initialises them, and so does the shop when it starts and is enabled.
    EXPECT_GT(ads->initializations(), before);
    EXPECT_TRUE(rs::RewardedVideo::IsReady());
}

// Needs no scene, as the lookup is static. 2 lies between the known numbers 1 and 3 and gives an
// empty text, not a neighbour's.
TEST(ReminderTexts, ANumberWithoutATextGetsAnEmptyOne) {
    EXPECT_EQ(NotificationControl::MessageFor(2), "");
    EXPECT_EQ(NotificationControl::MessageFor(30), "Zeza Nói: Bạn đâu rồi!");
}

}  // namespace
}  // namespace live_test
