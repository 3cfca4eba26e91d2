/*
 * Tests the player's profile, a JSON text in one store entry, through two ways of loading it.
 * MyUserData creates a missing profile, completes a short challenge list and copies text it cannot
 * read to a backup entry; SaveLoadUserData reads plainly and leaves the entry alone until it
 * saves. The rule behind many cases is that damaged text is kept elsewhere before anything
 * replaces it, even when the disk is full. A last group fills the fields by type and checks that
 * nothing is lost between a save and a load.
 */
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "StoreFixture.h"
#include "core/services/DailyTaskData.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "core/services/SaveLoadUserData.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/SaveStore.h"

namespace core_test {
namespace {

class ProfileTest : public SaveDirTest {
protected:
    rs::SaveStore& store() { return rs::SaveStore::Default(); }
    // Returns the raw text rather than a parsed profile, so a test can show that a call left the
    // entry exactly as it was.
    std::string StoredText() { return store().GetString(KeySave::UserData); }
    void StoreProfile(const UserData& profile) { MyUserData::SaveUsetData(profile); }
};

TEST_F(ProfileTest, FirstLoadOnAnEmptyStoreCreatesAndStoresANewProfile) {
    ASSERT_FALSE(store().HasKey(KeySave::UserData));
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_TRUE(store().HasKey(KeySave::UserData)) << "already stored";
    ASSERT_EQ(profile.ListChallengeInfo.size(), 120u);
    for (size_t i = 0; i < profile.ListChallengeInfo.size(); ++i) {
        EXPECT_EQ(profile.ListChallengeInfo[i].challengeID, static_cast<int>(i));
    }
    EXPECT_EQ(profile.ListLevelSkillTree, std::vector<int>(10, 0));
    ASSERT_EQ(profile.PlayerID.size(), 20u);
    // The lambda takes unsigned char because isalnum is undefined for negative char values.
    EXPECT_TRUE(std::all_of(profile.PlayerID.begin(), profile.PlayerID.end(),
                            [](unsigned char c) { return std::isalnum(c) != 0; }));
    EXPECT_EQ(profile.PlayerLevel, 1);
    EXPECT_EQ(profile.LastUnlockChapter, 1);
    EXPECT_EQ(profile.NoelTicket, 4);
    EXPECT_EQ(profile.DuelEnergy, 12);
    EXPECT_FALSE(profile.PlayerName.empty());
    EXPECT_GT(profile.FirstPlayTime, rs::DateTime::MinValue());
    EXPECT_EQ(profile.TimeStamp.date(), profile.FirstPlayTime.date());
}

// A list with fewer than two entries gets 20 appended with ids 0 to 19; a stored one stays in
// front, so one entry becomes 21. Two entries are left alone. A profile that exists but has an
// empty list thus ends with 20, not the 120 of a new profile.
TEST_F(ProfileTest, ShortChallengeListsAreRepairedInMemoryOnly) {
    struct Case {
        const char* name;
        int stored;
        size_t loaded;
    };
    for (const Case& c : {Case{"empty list", 0, 20}, Case{"one entry", 1, 21}, Case{"two entries", 2, 2}}) {
        SCOPED_TRACE(c.name);
        UserData profile;
        for (int i = 0; i < c.stored; ++i) {
            MyChallengeInfo info;
            // Ids from 77 lie outside 0 to 19, so a stored entry cannot be confused with an
            // appended one.
            info.challengeID = 77 + i;
            profile.ListChallengeInfo.push_back(info);
        }
        StoreProfile(profile);
        const std::string before = StoredText();
        const UserData loaded = MyUserData::LoadUserData();
        ASSERT_EQ(loaded.ListChallengeInfo.size(), c.loaded);
        if (c.stored > 0) {
            EXPECT_EQ(loaded.ListChallengeInfo.front().challengeID, 77) << "the stored one first";
        }
        if (c.loaded == static_cast<size_t>(c.stored) + 20) {
            EXPECT_EQ(loaded.ListChallengeInfo[static_cast<size_t>(c.stored)].challengeID, 0);
            EXPECT_EQ(loaded.ListChallengeInfo.back().challengeID, 19);
        }
        EXPECT_EQ(StoredText(), before) << "the repair is not saved by loading";
    }
}

// The plain read and write never create, repair or replace the stored profile.
TEST_F(ProfileTest, PlainReadAndWriteLeaveTheStoredProfileAsItIs) {
    struct Case {
        const char* name;
        // No value means that the entry itself is missing, which differs from an entry with
        // unreadable text although both load as defaults.
        std::optional<std::string> stored;
        int playerLevel;
        size_t challenges;
    };
    UserData shortList;
    shortList.PlayerLevel = 9;
    const std::string shortListText = rs::JsonRecord::ToJson(shortList);
    for (const Case& c :
         {Case{"nothing stored", std::nullopt, 1, 0}, Case{"no challenges", shortListText, 9, 0},
          Case{"unreadable text", std::string("{\"PlayerLevel\": "), 1, 0}}) {
        SCOPED_TRACE(c.name);
        store().DeleteKey(KeySave::UserData);
        if (c.stored) {
            store().SetString(KeySave::UserData, *c.stored);
        }
        const UserData loaded = SaveLoadUserData::LoadUserDataa();
        EXPECT_EQ(loaded.PlayerLevel, c.playerLevel);
        EXPECT_EQ(loaded.ListChallengeInfo.size(), c.challenges) << "no repair";
        EXPECT_EQ(store().HasKey(KeySave::UserData), c.stored.has_value()) << "nothing created";
        if (c.stored) {
            EXPECT_EQ(StoredText(), *c.stored) << "the stored text is untouched";
        }
    }
    UserData saved;
    saved.PlayerExp = 321;
    SaveLoadUserData::SaveUsetDataa(saved);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerExp, 321);
}

TEST(DailyTask, StoredByFieldName) {
    // Win is stored as the number 6, so moving it within ETaskType would change the meaning of
    // profiles already saved. Comparing the JSON texts covers the stored members without needing
    // an equality operator.
    const DailyTaskData task{ETaskType::Win, 2, 7};
    const std::optional<DailyTaskData> loaded = rs::JsonRecord::FromJson<DailyTaskData>(
        R"({"_taskType": 6, "CurrentTaskLevel": 2, "CurrentTaskExp": 7})");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(rs::JsonRecord::ToJson(*loaded), rs::JsonRecord::ToJson(task));
}

TEST_F(ProfileTest, MembersMissingFromTheStoredTextKeepTheirDefaults) {
    // Two challenge entries, though empty, keep the list repair out of this test. The unknown
    // member SomethingOld must not stop the rest from loading.
    store().SetString(KeySave::UserData,
                      R"({"PlayerLevel": 7, "SomethingOld": 3, "ListChallengeInfo": [{}, {}]})");
    const UserData loaded = MyUserData::LoadUserData();
    EXPECT_EQ(loaded.PlayerLevel, 7);
    EXPECT_TRUE(loaded.IsVibrate) << "saved before the member existed";
    EXPECT_EQ(loaded.DuelResetNum, 3);
    EXPECT_EQ(loaded.GooglePlayUserID, "None");
}

TEST_F(ProfileTest, TwoLoadsGiveDistinctRecordsWithEqualContents) {
    UserData first = MyUserData::LoadUserData();
    const UserData second = MyUserData::LoadUserData();
    // The first call creates the profile with a random id and the second reads it back, so
    // equality also shows that the returned profile is the one stored.
    EXPECT_EQ(rs::JsonRecord::ToJson(first), rs::JsonRecord::ToJson(second));
    first.PlayerExp = 500;
    EXPECT_EQ(second.PlayerExp, 0);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerExp, 0) << "changes are lost unless saved";
}

TEST_F(ProfileTest, TaskCountersChangeOnlyExistingRecordsOfTheirKind) {
    MyUserData::StartInit();
    const std::string before = StoredText();
    MyUserData::AddTaskExp(ETaskType::KillEnemy, 5);
    EXPECT_EQ(StoredText(), before) << "before the task board no counter exists";

    UserData profile = MyUserData::LoadUserData();
    // Each record holds its kind, level and counter. Adding 5 reaches both KillEnemy records, 1 to
    // 6 and 10 to 15, while Win changes through its own calls alone.
    profile.TaskItemData = {
        {ETaskType::KillEnemy, 0, 1}, {ETaskType::Win, 2, 3}, {ETaskType::KillEnemy, 0, 10}};
    StoreProfile(profile);
    MyUserData::AddTaskExp(ETaskType::KillEnemy, 5);
    MyUserData::SetTaskExp(ETaskType::Win, 9);
    // The counter is at 9 here, so the sum does not fit in a 32-bit int and must stop at its
    // largest value; signed overflow would be undefined.
    MyUserData::AddTaskExp(ETaskType::Win, 2147483647);
    const UserData after = MyUserData::LoadUserData();
    EXPECT_EQ(after.TaskItemData[0].CurrentTaskExp, 6);
    EXPECT_EQ(after.TaskItemData[2].CurrentTaskExp, 15);
    EXPECT_EQ(after.TaskItemData[1].CurrentTaskExp, 2147483647) << "saturates instead of wrapping";
    EXPECT_EQ(after.TaskItemData[1].CurrentTaskLevel, 2);
}

TEST_F(ProfileTest, StartInitCreatesOnceAndThenOnlyLoads) {
    MyUserData::StartInit();
    const std::string id = MyUserData::LoadUserData().PlayerID;
    MyUserData::StartInit();
    EXPECT_EQ(MyUserData::LoadUserData().PlayerID, id);
}

TEST_F(ProfileTest, UnreadableProfileIsKeptUnderItsBackupEntryBeforeANewOneStarts) {
    // Cut off after a key, so the whole text fails to parse and not even level 40 can be
    // recovered.
    const std::string damaged = R"({"PlayerLevel": 40, "PlayerExp": )";
    store().SetString(KeySave::UserData, damaged);
    const UserData fresh = MyUserData::LoadUserData();
    EXPECT_EQ(fresh.PlayerLevel, 1);
    EXPECT_EQ(fresh.ListChallengeInfo.size(), 120u);
    EXPECT_EQ(store().GetString("UserData_Unreadable"), damaged);
    EXPECT_TRUE(rs::JsonRecord::FromJson<UserData>(StoredText()).has_value()) << "a readable profile again";

    // Backups are numbered as they occur: the first name has no number, then come _2 and _3. An
    // entry stored as another type is kept in its text form, the number 5 as "5".
    store().SetString(KeySave::UserData, "garbage");
    MyUserData::LoadUserData();
    EXPECT_EQ(store().GetString("UserData_Unreadable"), damaged) << "an earlier backup is never replaced";
    EXPECT_EQ(store().GetString("UserData_Unreadable_2"), "garbage");

    store().SetInt(KeySave::UserData, 5);  // stored as another type
    MyUserData::LoadUserData();
    EXPECT_EQ(store().GetString("UserData_Unreadable_3"), "5");
}

TEST_F(ProfileTest, WrongKindMembersAreKeptUnderTheBackupEntryAndTheRestLoads) {
    const struct {
        const char* name;
        std::string text;
        bool damaged;
    } cases[] = {
        {"every member readable", R"({"PlayerLevel": 7, "PlayerExp": 12, "ListChallengeInfo": [{}, {}]})",
         false},
        {"a number given as text", R"({"PlayerLevel": 7, "PlayerExp": "12", "ListChallengeInfo": [{}, {}]})",
         true},
        {"a list given as an object", R"({"PlayerLevel": 7, "ListLevelSkillTree": {"a": 1}})", true},
        {"a wrong member inside a list",
         R"({"PlayerLevel": 7, "ListChallengeInfo": [{"challengeID": "x"}, {"challengeID": 4}]})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the backups of the case before, so that each damaged text has to land under
        // the first, unnumbered name.
        store().DeleteAll();
        store().SetString(KeySave::UserData, c.text);
        EXPECT_EQ(MyUserData::LoadUserData().PlayerLevel, 7) << "what could be read is played on";
        EXPECT_EQ(store().HasKey("UserData_Unreadable"), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(store().GetString("UserData_Unreadable"), c.text);
            // Starts at -1 so that the 0 expected below can only come from the parser having
            // counted.
            int unread = -1;
            EXPECT_TRUE(rs::JsonRecord::FromJson<UserData>(StoredText(), &unread).has_value());
            EXPECT_EQ(unread, 0) << "the profile is stored whole again";
        }
        // Goes through the profile once more; since the damaged text was replaced by a whole one,
        // no second backup may appear.
        MyUserData::AddTaskExp(ETaskType::KillEnemy, 1);
        EXPECT_EQ(MyUserData::LoadUserData().PlayerLevel, 7);
        EXPECT_FALSE(store().HasKey("UserData_Unreadable_2")) << "one backup, not one per load";
    }
}

// A plain read changes nothing, but the plain save after it keeps the text it could not read.
TEST_F(ProfileTest, PlainSaveAfterAPlainReadThatLostMembersKeepsTheTextFirst) {
    // The first text cannot be parsed at all; the second loses only PlayerExp. Both must be kept
    // when the save comes, since the loaded profile lacks what was lost.
    for (const std::string text : {R"({"PlayerLevel": )", R"({"PlayerLevel": 9, "PlayerExp": "12"})"}) {
        SCOPED_TRACE(text);
        store().DeleteAll();
        store().SetString(KeySave::UserData, text);
        UserData loaded = SaveLoadUserData::LoadUserDataa();
        EXPECT_EQ(StoredText(), text) << "reading changes nothing";
        loaded.PlayerExp = 5;
        SaveLoadUserData::SaveUsetDataa(loaded);
        EXPECT_EQ(store().GetString("UserData_Unreadable"), text);
        EXPECT_EQ(SaveLoadUserData::LoadUserDataa().PlayerExp, 5);
    }
}

// A full disk is simulated by a file-size limit in a child process, lifted or not part way.
TEST_F(ProfileTest, UnreadableProfileWhoseBackupFailsIsNeverOverwritten) {
    // Over 20000 characters, well above the 4096-byte limit, so the backup cannot be written while
    // the limit holds.
    const std::string damaged =
        R"({"PlayerLevel": 40, "PlayerName": ")" + std::string(20000, 'x') + R"(", "PlayerExp": )";
    for (const bool diskFreedUp : {true, false}) {
        SCOPED_TRACE(diskFreedUp ? "the disk frees up before the save" : "the disk stays full");
        store().DeleteAll();
        store().SetString(KeySave::UserData, damaged);
        // A child process carries the limit, so it cannot spill over into other tests. Failures
        // are gathered as text, because expectations that fail in the child are not counted in the
        // parent.
        const auto outcome = InChild([&] {
            std::string failures;
            test_support::LimitFileSize(4096);
            UserData profile = MyUserData::LoadUserData();
            test_support::Check(failures, profile.PlayerLevel == 1, "not a fresh profile");
            if (diskFreedUp) {
                test_support::LiftFileSizeLimit();
            }
            profile.PlayerExp = 9;
            // With the disk free again, the save can first make the backup and then replace the
            // entry. With the limit still on, the backup fails again, so this save and the counter
            // change must leave the damaged text in place.
            MyUserData::SaveUsetData(profile);
            MyUserData::AddTaskExp(ETaskType::KillEnemy, 1);
            return failures;
        });
        ASSERT_TRUE(outcome.exited);
        EXPECT_EQ(outcome.failures, "");
        if (diskFreedUp) {
            EXPECT_EQ(store().GetString("UserData_Unreadable"), damaged) << "kept before it was replaced";
            EXPECT_EQ(MyUserData::LoadUserData().PlayerExp, 9);
        } else {
            EXPECT_EQ(StoredText(), damaged) << "left as it is";
        }
    }
}

TEST_F(ProfileTest, LaunchOnAFullDiskPlaysTheStoredProfileAndKeepsItForTheNext) {
    UserData profile = MyUserData::LoadUserData();
    profile.PlayerLevel = 40;
    profile.PlayerName = std::string(3000, 'p');  // more than the limit allows to be written
    StoreProfile(profile);
    const std::string stored = StoredText();
    const auto outcome = InChild([&] {
        std::string failures;
        test_support::LimitFileSize(4096);
        // The stored profile is readable and only writing is impossible; a failed write at launch
        // must not be taken for damage and lead to a new profile.
        MyUserData::StartInit();
        test_support::Check(failures, MyUserData::LoadUserData().PlayerLevel == 40,
                            "the profile is not played");
        test_support::Check(failures, !store().database().durable(), "reported durable");
        MyUserData::AddTaskExp(ETaskType::KillEnemy, 1);
        return failures;
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.failures, "");
    for (const auto& entry : std::filesystem::directory_iterator(dir / "save")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("save.db.damaged")) << entry.path();
    }
    EXPECT_EQ(StoredText(), stored);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerLevel, 40);
    EXPECT_FALSE(store().HasKey("UserData_Unreadable"));
}

// Sets every field to a value its constructor never gives it.
struct NonDefault {
    int counter = 0;
    // Counting up gives each int field its own value, so two fields swapped in the save would be
    // noticed. A field of a type without an overload here does not compile, since the references
    // admit no conversion.
    void operator()(const char*, int& v) { v = 1000 + ++counter; }
    void operator()(const char*, bool& v) { v = !v; }
    void operator()(const char* name, std::string& v) { v = std::string("value of ") + name; }
    void operator()(const char*, rs::DateTime& v) {
        // Days are added from the running counter; the year stays 2025 up to 331 added days, which
        // the year check in the save test relies on.
        v = rs::DateTime(2025, 2, 3, 4, 5, 6).AddDays(++counter);
    }
    void operator()(const char*, std::vector<int>& v) { v = {++counter, -3, 0}; }
    void operator()(const char*, std::vector<bool>& v) { v = {true, false, true}; }
    void operator()(const char*, std::vector<std::string>& v) { v = {"00001002003110", "00002004005201"}; }
    void operator()(const char*, std::vector<ChapterInfo>& v) {
        ChapterInfo chapter{7, "Dunes", 3, true, true, {}};
        chapter.ListReward.push_back({ERewardChapterType::keyvip, 1, 4, 2, true, true});
        v = {chapter};
    }
    void operator()(const char*, std::vector<MyChallengeInfo>& v) {
        // Two entries are the minimum: a shorter list would be extended on loading and no longer
        // match what was saved.
        v = {{5, true, false, true, false}, {6, false, true, false, true}};
    }
    void operator()(const char*, std::vector<ProboostItem>& v) {
        v = {{10, {50, 100, 200}, true, false, true}};
    }
    void operator()(const char*, std::vector<::TaskItemData>& v) { v = {{ETaskType::maxlevelItem, 3, 42}}; }
};

// Puts the name before the value so that a mismatch names its field; the order is that of
// ForEachField.
std::vector<std::string> FieldTexts(UserData& profile) {
    std::vector<std::string> texts;
    rs::ForEachField(profile, [&](const char* name, auto& value) {
        texts.push_back(std::string(name) + "=" + rs::JsonRecord::ToJson(value));
    });
    return texts;
}

TEST_F(ProfileTest, EveryFieldSurvivesASaveAndALoad) {
    UserData defaults;
    UserData profile;
    NonDefault fill;
    rs::ForEachField(profile, fill);
    const std::vector<std::string> defaultTexts = FieldTexts(defaults);
    const std::vector<std::string> filledTexts = FieldTexts(profile);
    ASSERT_EQ(defaultTexts.size(), filledTexts.size());
    for (size_t i = 0; i < filledTexts.size(); ++i) {
        // Guards the test itself: a field still at its default would pass the round trip even if
        // it were not stored.
        EXPECT_NE(filledTexts[i], defaultTexts[i]) << "not set away from its default";
    }
    MyUserData::SaveUsetData(profile);
    UserData loaded = MyUserData::LoadUserData();
    EXPECT_EQ(FieldTexts(loaded), filledTexts);
    EXPECT_TRUE(loaded.SaveDateTime);
    EXPECT_TRUE(loaded.DailyMonthCollect);
    EXPECT_EQ(loaded.DailyMonthDateTime.year(), 2025);
}

TEST_F(ProfileTest, DailyMonthCardFieldsStartUnset) {
    const UserData profile;
    EXPECT_FALSE(profile.SaveDateTime);
    EXPECT_EQ(profile.DailyMonthDateTime, rs::DateTime::MinValue());
    EXPECT_FALSE(profile.DailyMonthCollect);
}

TEST(PlayerId, TwentyLettersAndDigits) {
    // The id is random, so one good result proves little; twenty are drawn.
    for (int i = 0; i < 20; ++i) {
        const std::string id = MyUserData::RandomUserID();
        ASSERT_EQ(id.size(), 20u);
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) != 0; }));
    }
}

}  // namespace
}  // namespace core_test
