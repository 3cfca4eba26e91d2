/*
 * Fixes the rules by which records become JSON and come back. Text that does not parse, or whose
 * root is of the wrong kind, fails as a whole; a member that is absent or unusable keeps its
 * default while the rest still loads. Unusable values are counted, absent and unknown members are
 * not. Most tests go through ToJson and FromJson, and the last one drives JsonReader directly with
 * values that JSON text cannot carry.
 */
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "TestRecords.h"
#include "platform/data/JsonRecord.h"

using datatest::Chapter;
using datatest::Profile;
using datatest::Rarity;

namespace {

// Gives the fields values away from their defaults, such as level -42 where the default is 1, so a
// field that the writer or the reader skips shows up as a difference.
Profile FilledProfile() {
    Profile p;
    // The quotes need escaping and the accented letters take several bytes in UTF-8.
    p.PlayerName = "Tank \"7\" ünïcode";
    p.PlayerLevel = -42;
    p.Volume = 0.25f;
    // One third has no exact binary or decimal form, so it needs enough written digits to come
    // back.
    p.Exact = 1.0 / 3.0;
    p.IsVibrate = false;
    // Nine thousand million does not fit in 32 bits.
    p.Big = 9'000'000'000LL;
    p.Best = Rarity::EPIC;
    p.FirstPlayTime = rs::DateTime(2026, 12, 30, 7, 5, 9, 120);
    p.ListAllItem = {"00000001001010", "00001002002200"};
    // std::vector<bool> hands out proxies and not real bool references, which makes it a case of
    // its own for generic reading and writing.
    p.ListNoelCollect = {true, false, true};
    p.listChapter = {Chapter{1, true, {3, 2}}, Chapter{2, false, {}}};
    p.Current = Chapter{5, true, {1}};
    p.Spot = {1.5f, -2, 3};
    return p;
}

void ExpectSame(const Profile& a, const Profile& b) {
    EXPECT_EQ(a.PlayerName, b.PlayerName);
    EXPECT_EQ(a.PlayerLevel, b.PlayerLevel);
    EXPECT_FLOAT_EQ(a.Volume, b.Volume);
    EXPECT_DOUBLE_EQ(a.Exact, b.Exact);
    EXPECT_EQ(a.IsVibrate, b.IsVibrate);
    EXPECT_EQ(a.Big, b.Big);
    EXPECT_EQ(a.Best, b.Best);
    EXPECT_EQ(a.FirstPlayTime, b.FirstPlayTime);
    EXPECT_EQ(a.ListAllItem, b.ListAllItem);
    EXPECT_EQ(a.ListNoelCollect, b.ListNoelCollect);
    // The loop indexes both lists, so the sizes must match first. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    ASSERT_EQ(a.listChapter.size(), b.listChapter.size());
    for (size_t i = 0; i < a.listChapter.size(); ++i) {
        EXPECT_EQ(a.listChapter[i].Id, b.listChapter[i].Id);
        EXPECT_EQ(a.listChapter[i].IsUnlock, b.listChapter[i].IsUnlock);
        EXPECT_EQ(a.listChapter[i].Stars, b.listChapter[i].Stars);
    }
    EXPECT_EQ(a.Current.Id, b.Current.Id);
    EXPECT_EQ(a.Spot, b.Spot);
}

}  // namespace

TEST(JsonRecord, EveryFieldKindRoundTrips) {
    const Profile original = FilledProfile();
    const std::optional<Profile> loaded = rs::JsonRecord::FromJson<Profile>(rs::JsonRecord::ToJson(original));
    ASSERT_TRUE(loaded.has_value());
    ExpectSame(original, *loaded);
}

TEST(JsonRecord, WritesEnumsAsNumbersDatesAsIsoAndRecordsAsObjects) {
    const std::string json = rs::JsonRecord::ToJson(FilledProfile());
    // Looking for fragments leaves the order of the record's members open, though the order inside
    // Current is fixed by its fragment.
    EXPECT_NE(json.find("\"Best\":2"), std::string::npos) << json;
    EXPECT_NE(json.find("\"FirstPlayTime\":\"2026-12-30T07:05:09.120\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"Current\":{\"Id\":5,\"IsUnlock\":true,\"Stars\":[1]}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"ListNoelCollect\":[true,false,true]"), std::string::npos) << json;
}

TEST(JsonRecord, AbsentMembersKeepDefaultsAndUnknownMembersAreIgnored) {
    // Defaults hold at every depth: the list element that gives only an Id keeps IsUnlock false,
    // and Current, given only Stars, keeps Id 0.
    const auto loaded = rs::JsonRecord::FromJson<Profile>(
        R"({"PlayerLevel": 7, "NotAField": [1, 2, {"x": 1}], "listChapter": [{"Id": 3}], "Current": {"Stars": [9]}})");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->PlayerLevel, 7);
    EXPECT_EQ(loaded->PlayerName, "Player");
    EXPECT_TRUE(loaded->IsVibrate);
    EXPECT_EQ(loaded->Best, Rarity::GOOD);
    EXPECT_EQ(loaded->FirstPlayTime, rs::DateTime::MinValue());
    ASSERT_EQ(loaded->listChapter.size(), 1u);
    EXPECT_EQ(loaded->listChapter[0].Id, 3);
    EXPECT_FALSE(loaded->listChapter[0].IsUnlock);
    EXPECT_EQ(loaded->Current.Id, 0);
    EXPECT_EQ(loaded->Current.Stars, std::vector<int>{9});
}

TEST(JsonRecord, MemberOfWrongKindKeepsItsDefaultAndTheRestLoads) {
    // Nothing is converted: 0 is not taken for false, nor 1.5 cut to 1. PlayerName follows a bad
    // member and still loads, which shows that reading goes on after a mismatch.
    const auto loaded = rs::JsonRecord::FromJson<Profile>(
        R"({"PlayerLevel": "high", "PlayerName": "Ann", "IsVibrate": 0, "Big": 1.5, "FirstPlayTime": "yesterday",
            "ListAllItem": {"a": 1}, "Current": 4, "Volume": 1e39})");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->PlayerName, "Ann");
    EXPECT_EQ(loaded->PlayerLevel, 1);
    EXPECT_TRUE(loaded->IsVibrate);
    EXPECT_EQ(loaded->Big, 0);
    EXPECT_EQ(loaded->FirstPlayTime, rs::DateTime::MinValue());
    EXPECT_TRUE(loaded->ListAllItem.empty());
    EXPECT_EQ(loaded->Current.Id, 0);
    EXPECT_FLOAT_EQ(loaded->Volume, 0.5f) << "a number past a float's range is not a float";
}

// A caller that must keep what it could not read learns how many present values it lost.
TEST(JsonRecord, ReadReportsHowManyPresentMembersWereOfTheWrongKind) {
    // A container of the wrong kind counts once, whatever it holds: {"a": 1} and 4 make two.
    // Inside containers of the right kind each bad value counts, so "two" and the "x" in Stars
    // also make two.
    const struct {
        const char* text;
        int unread;
    } cases[] = {
        {R"({"PlayerLevel": 7, "Unknown": "x", "listChapter": [{"Id": 2}]})", 0},
        {R"({"PlayerLevel": "12"})", 1},
        {R"({"ListAllItem": {"a": 1}, "Current": 4})", 2},
        {R"({"listChapter": [{"Id": 1}, {"Id": "two", "Stars": [1, "x"]}]})", 2},
        {R"({"PlayerLevel": 3000000000, "IsVibrate": 0})", 2},
    };
    for (const auto& c : cases) {
        // Starting at -1 proves that the count is written even when it is 0.
        int unread = -1;
        EXPECT_TRUE(rs::JsonRecord::FromJson<Profile>(c.text, &unread).has_value()) << c.text;
        EXPECT_EQ(unread, c.unread) << c.text;
    }
}

TEST(JsonRecord, IntegerOutOfRangeKeepsDefault) {
    // 3000000000 is above the int maximum of 2147483647; it is neither wrapped nor clamped.
    const auto loaded = rs::JsonRecord::FromJson<Profile>(R"({"PlayerLevel": 3000000000})");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->PlayerLevel, 1);
}

TEST(JsonRecord, UnreadableTextIsReportedAsFailure) {
    // The last four texts are valid JSON, but a record needs an object at the root.
    for (const char* text :
         {"", "{", "{\"PlayerLevel\": }", "not json", "[1, 2]", "42", "\"text\"", "null"}) {
        EXPECT_FALSE(rs::JsonRecord::FromJson<Profile>(text).has_value()) << text;
    }
}

TEST(JsonRecord, ListsOfRecordsAreArrays) {
    const std::vector<Chapter> chapters = {Chapter{1, true, {}}, Chapter{2, false, {1, 2}}};
    const std::string json = rs::JsonRecord::ToJson(chapters);
    EXPECT_EQ(json.front(), '[');
    const auto loaded = rs::JsonRecord::FromJson<std::vector<Chapter>>(json);
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->size(), 2u);
    EXPECT_EQ((*loaded)[1].Stars, (std::vector<int>{1, 2}));
    // The root must match the requested type, so a list refuses an object just as a record refuses
    // an array.
    EXPECT_FALSE(rs::JsonRecord::FromJson<std::vector<Chapter>>("{}").has_value());
}

TEST(JsonRecord, FloatsAreWrittenInTheirShortestFormAndReadBackExactly) {
    datatest::Profile profile;
    profile.Volume = 0.1f;
    // 16777216 is 2 to the power 24, where floats stop being able to hold every whole number.
    profile.Spot = {0.3f, -1e-7f, 16777216.0f};
    const std::string json = rs::JsonRecord::ToJson(profile);
    // Widened to double, 0.1f would print as 0.10000000149011612; the comma in the search rules
    // out such extra digits.
    EXPECT_NE(json.find("\"Volume\":0.1,"), std::string::npos) << json;
    const auto loaded = rs::JsonRecord::FromJson<Profile>(json);
    ASSERT_TRUE(loaded.has_value());
    // Exact equality is intended here: the shortest form must still name the same float.
    EXPECT_EQ(loaded->Volume, 0.1f);
    EXPECT_EQ(loaded->Spot, profile.Spot);
}

TEST(JsonRecord, NonFiniteNumbersNeverReachTheTextAndOutOfRangeFloatsAreRefused) {
    datatest::Profile profile;
    // JSON has no notation for infinity or NaN, so the writer must put something else in their
    // place.
    profile.Volume = std::numeric_limits<float>::infinity();
    profile.Exact = -std::numeric_limits<double>::infinity();
    profile.Spot = {std::numeric_limits<float>::quiet_NaN(), 1, 2};
    const std::string json = rs::JsonRecord::ToJson(profile);
    const auto loaded = rs::JsonRecord::FromJson<Profile>(json);
    ASSERT_TRUE(loaded.has_value()) << json;
    EXPECT_EQ(loaded->Volume, std::numeric_limits<float>::max())
        << "an infinity is written as the largest number";
    EXPECT_EQ(loaded->Exact, std::numeric_limits<double>::lowest());
    EXPECT_EQ(loaded->Spot, glm::vec3(0, 1, 2)) << "a NaN is written as null and reads as the default";

    struct Case {
        const char* text;
        float expected;
    };
    // What counts is the nearest float. 3.40282356e38 lies slightly above the largest float but
    // still rounds to it, so it is accepted; the halfway value rounds to infinity and leaves the
    // default 0.5. A number that is too small, such as 1e-50, is accepted as 0.
    for (const Case& c : {Case{R"({"Volume": 1e300})", 0.5f}, Case{R"({"Volume": -1e39})", 0.5f},
                          Case{R"({"Volume": 3.4028235e38})", std::numeric_limits<float>::max()},
                          Case{R"({"Volume": -3.40282356e38})", std::numeric_limits<float>::lowest()},
                          Case{R"({"Volume": 3.4028235677973366e38})", 0.5f},  // halfway: rounds to infinity
                          Case{R"({"Volume": 1e-50})", 0.0f}}) {
        SCOPED_TRACE(c.text);
        const auto read = rs::JsonRecord::FromJson<Profile>(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->Volume, c.expected);
    }
}

TEST(JsonRecord, ANonFiniteNumberBuiltInCodeKeepsTheFieldsValue) {
    // The values are built in memory because no JSON text can express them.
    nlohmann::json built = {{"Volume", std::numeric_limits<double>::quiet_NaN()},
                            {"Exact", std::numeric_limits<double>::infinity()}};
    rs::JsonReader reader(built);
    Profile profile;
    rs::ArchiveValue(reader, profile);
    EXPECT_EQ(profile.Volume, 0.5f);
    EXPECT_EQ(profile.Exact, 0);
    // Each of the two refused numbers adds one to the count.
    EXPECT_EQ(reader.mismatchCount(), 2);
}
