/*
 * Checks what a menu visit sends to and fetches from the online record service: the player's own
 * record after a newly unlocked chapter, and the cached list of other players. Each test saves a
 * profile, usually puts other players on the service, visits the menu and lets all calls settle
 * before reading results. The outcome is read from the service itself, the saved store, the
 * new-chapter flag and the client's count of answers. The flag stays up until a write has
 * succeeded, which is what makes a later visit try again.
 */
#include <string>
#include <vector>

#include "live/online/OnlineFixture.h"

namespace live_test {
namespace {

using Outcome = rs::LocalSignInProvider::Outcome;

// Chapter 3 is just below the point where publishing begins, as the next test shows with chapter
// 4. The flag must survive, or the unlock would be forgotten.
TEST_F(OnlineTest, ANewestChapterOfThreePublishesNothingAndKeepsTheFlag) {
    Player(3);
    VisitMenu(true);
    EXPECT_TRUE(Published().empty());
    EXPECT_TRUE(PlayModeControl::_instance->IsUnlockNewChapter);
    // The first frame's analytics: the standard login event, then the home screen's.
    EXPECT_EQ(AnalyticsValues("login").size(), 1u);
    EXPECT_EQ(AnalyticsValues("Home_open"), std::vector<std::string>{"Main"});
}

TEST_F(OnlineTest, ChapterFourIsPublishedOnTheNextVisitAndTheFlagClearsAfterTheWrite) {
    Player(4);
    rs::test::DevLogLines lines;
    // The steps of VisitMenu are written out here because that helper also settles the calls, and
    // the flag has to be seen while the write is still unanswered.
    OpenMenu(false);
    PlayModeControl::_instance->IsUnlockNewChapter = true;
    Frames(1);
    Seconds(OnlineDbControl::kStartDelaySeconds + 0.1f);
    // The write is on its way: the flag waits for its answer.
    EXPECT_TRUE(PlayModeControl::_instance->IsUnlockNewChapter);
    Settle();
    EXPECT_FALSE(PlayModeControl::_instance->IsUnlockNewChapter);
    EXPECT_EQ(lines.Count("Data saved successfully."), 1);
    const nlohmann::ordered_json published = Published();
    // The sign-in's player id is the key of the published record and is also stored in the local
    // profile.
    const std::string uid = account->Player().id;
    ASSERT_TRUE(published.contains(uid)) << published.dump();
    EXPECT_EQ(published[uid]["LastLevelUnlock"], 4);
    EXPECT_EQ(published[uid]["GoogleIDName"], account->Player().displayName);
    EXPECT_EQ(MyUserData::LoadUserData().GooglePlayUserID, uid);
    EXPECT_TRUE(PlayModeControl::_instance->IsGoogleLogin);
    EXPECT_FALSE(account->ServiceToken().empty());
}

TEST_F(OnlineTest, AFailedSignInOrWriteKeepsTheFlagForTheNextVisit) {
    struct Case {
        const char* name;
        Outcome signin;
        bool serviceDown;
    };
    const Case cases[] = {
        {"service down", Outcome::Ok, true},
        {"sign-in error", Outcome::Error, false},
        {"sign-in cancelled", Outcome::Cancel, false},
    };
    Player(4);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // Each case signs in against a cloud folder of its own, so no account state carries over
        // from the case before.
        UseAccount(dir / one.name, one.signin);
        ::RecordsService::Settings settings;
        // The first case points the client at a local port where the test runs no service, so
        // sign-in succeeds and only the write fails.
        settings.url = one.serviceDown ? "http://127.0.0.1:1" : service.base();
        ::RecordsService::Configure(settings);
        VisitMenu(true);
        EXPECT_TRUE(PlayModeControl::_instance->IsUnlockNewChapter);
        // Asks the test's service directly, not through the client's settings, so the check also
        // works in the case where the client cannot reach it.
        EXPECT_TRUE(Published().empty());
        // Clears the old menu's objects so that the next visit builds and starts a fresh one.
        engine.world().DestroyAll();
    }
    // The next visit that reaches the service publishes.
    UseAccount(dir / "cloud");
    ::RecordsService::Settings settings;
    settings.url = service.base();
    ::RecordsService::Configure(settings);
    VisitMenu(true);
    EXPECT_FALSE(PlayModeControl::_instance->IsUnlockNewChapter);
    // Exactly one record: the failed visits left nothing behind, and the successful one wrote
    // once.
    EXPECT_EQ(Published().size(), 1u);
}

TEST_F(OnlineTest, WithoutACacheDateChapterSevenAsksFourQueriesAndSavesTheCache) {
    for (int level = 2; level <= 4; ++level) {
        // Levels 2, 3 and 4 each get one player, with powers 200, 300 and 400, so none of the four
        // answers is empty.
        OtherPlayer("level" + std::to_string(level), level, 100.0f * level);
    }
    Player(7, 2);
    rs::test::DevLogLines lines;
    VisitMenu(false);
    ASSERT_NE(OnlineDbControl::_instance.get(), nullptr);
    EXPECT_EQ(OnlineDbControl::_instance->TotalLoadTime, 4);
    // The power answer holds all three; each level answer one.
    const std::vector<LeaderboarUserData> cached = Cached();
    // Three records from the power answer and one from each of the three level answers make 3 + 1
    // + 1 + 1 = 6.
    EXPECT_EQ(cached.size(), 6u);
    EXPECT_EQ(lines.Count("DoneLoad List: 6"), 1);
    for (const LeaderboarUserData& record : cached) {
        EXPECT_GE(record.AvataID, 0);
        EXPECT_LE(record.AvataID, 23);
    }
    EXPECT_TRUE(rs::SaveStore::Default().HasKey(KeySave::DateSaveDuelList));
}

TEST_F(OnlineTest, ACacheSaved47HoursAgoIsNotDownloadedAgain) {
    for (int level = 2; level <= 4; ++level) {
        OtherPlayer("level" + std::to_string(level), level, 100.0f * level);
    }
    Player(7, 2);
    // Only the date is saved, not a list, so the list's key could appear below only if a download
    // had taken place.
    rs::SaveStore::Default().SetDateTime(KeySave::DateSaveDuelList, now.AddHours(-47));
    VisitMenu(false);
    EXPECT_EQ(OnlineDbControl::_instance->TotalLoadTime, 0);
    EXPECT_FALSE(rs::SaveStore::Default().HasKey(KeySave::ArenaDuelList));
}

TEST_F(OnlineTest, AnEmptyLevelCountsThreeAnswersAndSavesNothing) {
    OtherPlayer("level2", 2, 200);
    OtherPlayer("level3", 3, 300);
    Player(7, 2);
    VisitMenu(false);
    // The power, level 2 and level 3 answers count and the empty level 4 does not. With three of
    // four, neither the list nor its date is saved, so the next visit is not held back by a fresh
    // date.
    EXPECT_EQ(OnlineDbControl::_instance->TotalLoadTime, 3);
    EXPECT_FALSE(rs::SaveStore::Default().HasKey(KeySave::ArenaDuelList));
    EXPECT_FALSE(rs::SaveStore::Default().HasKey(KeySave::DateSaveDuelList));
}

TEST_F(OnlineTest, APlayerInTwoAnswersIsCachedTwice) {
    // This player comes back in the power answer and again in the level 2 answer, and the lists
    // are joined without removing duplicates.
    OtherPlayer("strong", 2, 900);
    OtherPlayer("level3", 3, 300);
    OtherPlayer("level4", 4, 400);
    Player(7, 2);
    VisitMenu(false);
    int strong = 0;
    for (const LeaderboarUserData& record : Cached()) {
        strong += record.Uid == "strong" ? 1 : 0;
    }
    EXPECT_EQ(strong, 2);
}

TEST_F(OnlineTest, ADownloadedRecordThatBreaksTheRulesIsSkipped) {
    Player(7, 2);
    OpenMenu();
    OnlineDbControl* client = OnlineDbControl::_instance.get();
    ASSERT_NE(client, nullptr);
    LeaderboarUserData good = service.ValidRecord("good");
    LeaderboarUserData avatar = service.ValidRecord("avatar");
    // Outside the range of 0 to 23 that cached avatars keep to.
    avatar.AvataID = 40;
    LeaderboarUserData catalogue = service.ValidRecord("catalogue");
    // Characters 5 to 7 name catalogue index 999, which the client must refuse.
    catalogue.ListItemUse = {"00000999001010"};
    nlohmann::ordered_json children = nlohmann::ordered_json::object();
    for (const LeaderboarUserData* record : {&avatar, &good, &catalogue}) {
        children[record->Uid] = LeaderboarRecordJson::ToJson(*record);
    }
    // The record itself is valid, but its key differs from the uid inside it, and that alone must
    // get it skipped.
    children["elsewhere"] = LeaderboarRecordJson::ToJson(service.ValidRecord("other"));
    rs::test::DevLogLines lines;
    rs::HttpAnswer answer;
    answer.status = 200;
    answer.body = children.dump();
    const auto records = client->ReadAnswer(answer);
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->front().Uid, "good");
    // One line for each of the three skipped records; a bad record does not make the whole answer
    // fail.
    EXPECT_EQ(lines.Count("User data is null."), 3);
}

}  // namespace
}  // namespace live_test
