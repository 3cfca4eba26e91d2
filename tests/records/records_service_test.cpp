/*
 * Checks the record service's HTTP rules on both backends: who may write, which records are
 * refused, and what the queries answer. Each test gets a service of its own over an empty table
 * from SetUp(). Most register a player, write with the token they got and then query, so a refusal
 * is judged both by its status and by what was stored. Where the service itself would refuse the
 * data, the row is edited directly in the database.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "records/RecordsServiceFixture.h"

namespace records_test {
namespace {

class RecordsServiceTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        const std::string reason = service.Start(GetParam());
        // Skipping in SetUp() keeps the test body from running, but TearDown() still runs, so
        // Stop() has to cope with a service that never started.
        if (!reason.empty()) {
            GTEST_SKIP() << reason;
        }
    }
    void TearDown() override { service.Stop(); }

    std::string Text(const LeaderboarUserData& record) const { return LeaderboarRecordJson::ToText(record); }
    // Lists the uids in the order of the answer, which lets a test compare content and order at
    // once.
    std::vector<std::string> Uids(const nlohmann::ordered_json& answer) const {
        std::vector<std::string> uids;
        for (const auto& [uid, child] : answer.items()) {
            uids.push_back(uid);
        }
        return uids;
    }

    ServiceUnderTest service;
};

TEST_P(RecordsServiceTest, AWriteWithoutATokenIsUnauthorised) {
    service.Register("alice");
    const rs::HttpAnswer answer = service.Put("alice", Text(service.ValidRecord("alice")), "");
    EXPECT_EQ(answer.status, 401);
    // Alice is registered but has no record, so the empty answer shows two things: the refused
    // write stored nothing, and registering alone doesn't list a player.
    EXPECT_TRUE(service.Get("orderBy=PlayerPow&limitToLast=10").empty());
}

TEST_P(RecordsServiceTest, AWriteWithAnotherPlayersTokenIsForbidden) {
    service.Register("alice");
    const std::string bobToken = service.Register("bob");
    // A valid token of someone else and a string that was never a token must get the same 403; 401
    // is for a missing token.
    for (const std::string& token : {bobToken, std::string("not-a-token")}) {
        SCOPED_TRACE(token);
        EXPECT_EQ(service.Put("alice", Text(service.ValidRecord("alice")), token).status, 403);
    }
    // A uid that was never registered is answered with 403 too, not with a status of its own.
    EXPECT_EQ(service.Put("nobody", Text(service.ValidRecord("nobody")), bobToken).status, 403);
    EXPECT_TRUE(service.Get("orderBy=PlayerPow&limitToLast=10").empty());
}

TEST_P(RecordsServiceTest, TheOwnTokenReplacesTheChildWhole) {
    const std::string token = service.Register("alice");
    LeaderboarUserData first = service.ValidRecord("alice");
    first.UserName = "First";
    first.Season3Score = 12;
    ASSERT_EQ(service.Put("alice", Text(first), token).status, 200);
    nlohmann::ordered_json second = LeaderboarRecordJson::ToJson(service.ValidRecord("alice"));
    // Edited as JSON because a LeaderboarUserData always has a Season3Score, while this body must
    // lack the key. The stored 12 then has to become 0: a write replaces the record and doesn't
    // merge into it. The answer still carries all kKeyCount keys.
    second["UserName"] = "Second";
    second.erase("Season3Score");
    ASSERT_EQ(service.Put("alice", second.dump(), token).status, 200);
    const nlohmann::ordered_json answer = service.Get("orderBy=PlayerPow&limitToLast=10");
    ASSERT_EQ(Uids(answer), std::vector<std::string>{"alice"});
    EXPECT_EQ(answer["alice"]["UserName"], "Second");
    EXPECT_EQ(answer["alice"]["Season3Score"], 0);
    EXPECT_EQ(answer["alice"].size(), LeaderboarRecordJson::kKeyCount);
}

TEST_P(RecordsServiceTest, ARecordThatBreaksARuleIsRefusedWithTheReason) {
    const std::string token = service.Register("alice");
    // Pads the index to three digits, for indexes below 1000: 7 becomes 1007 and then "007".
    const std::string index = std::to_string(1000 + service.WeaponIndex(0)).substr(1);
    struct Case {
        const char* name;
        std::string body;
        const char* reason;  // a part of the answer's reason
    };
    LeaderboarUserData rarityNine = service.ValidRecord("alice");
    // Put together by hand to place a 9 where the rarity goes. With index 7 the text is
    // "00000007001910".
    rarityNine.ListItemUse = {"00000" + index + "001" + "9" + "10"};
    LeaderboarUserData longName = service.ValidRecord("alice");
    longName.UserName = std::string(10 * 1024, 'n');
    std::string nanPower = Text(service.ValidRecord("alice"));
    // The 14 characters replaced are "PlayerPow":10 with its quotes, so this depends on
    // ValidRecord's default power of 10. If the text weren't found, replace would throw.
    nanPower.replace(nanPower.find("\"PlayerPow\":10"), 14, "\"PlayerPow\":NaN");
    LeaderboarUserData twoWeapons = service.ValidRecord("alice");
    twoWeapons.ListItemUse.push_back(ServiceUnderTest::ItemRecord(service.WeaponIndex(1), 1, 0));
    LeaderboarUserData otherUid = service.ValidRecord("alice");
    otherUid.Uid = "bob";
    const Case cases[] = {
        {"rarity 9", Text(rarityNine), "rarity 9"},
        {"a 10 kB name", Text(longName), "UserName must have at most 16 characters"},
        {"a NaN power", nanPower, "not JSON"},
        {"two weapons", Text(twoWeapons), "exactly one Weapon, not 2"},
        {"another player's uid", Text(otherUid), "Uid must equal"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        const rs::HttpAnswer answer = service.Put("alice", one.body, token);
        EXPECT_EQ(answer.status, 400);
        // Only a part of the reason is compared, so the wording around it may change.
        EXPECT_NE(answer.body.find(one.reason), std::string::npos) << answer.body;
    }
    // Asked once after all the cases: had any of the five bodies been stored, alice would show up
    // here.
    EXPECT_TRUE(service.Get("orderBy=PlayerPow&limitToLast=10").empty());
}

TEST_P(RecordsServiceTest, AUidRegisteredTwiceIsRefused) {
    const std::string token = service.Register("alice");
    const rs::HttpAnswer again = service.Call("POST", "/v1/players", R"({"uid":"alice"})");
    EXPECT_EQ(again.status, 409);
    // The refusal must not hand out a token, or anyone could take over a uid by registering it
    // again.
    EXPECT_EQ(again.body.find("token"), std::string::npos);
    // The first token still writes.
    EXPECT_EQ(service.Put("alice", Text(service.ValidRecord("alice")), token).status, 200);
}

TEST_P(RecordsServiceTest, ThePowerQueryAnswersTheLastNAscending) {
    // Stored out of order on purpose: ascending they are 5, 7, 9, and the last two are seven and
    // nine. An answer in order of writing would give nine, seven.
    for (const auto& [uid, power] :
         {std::pair{"five", 5.0f}, std::pair{"nine", 9.0f}, std::pair{"seven", 7.0f}}) {
        const std::string token = service.Register(uid);
        ASSERT_EQ(service.Put(uid, Text(service.ValidRecord(uid, 3, power)), token).status, 200);
    }
    EXPECT_EQ(Uids(service.Get("orderBy=PlayerPow&limitToLast=2")),
              (std::vector<std::string>{"seven", "nine"}));
    // A limit of 301 is refused outright, not cut down to a smaller one.
    EXPECT_EQ(service.Call("GET", "/v1/allusers?orderBy=PlayerPow&limitToLast=301").status, 400);
}

TEST_P(RecordsServiceTest, TheLevelQueryAnswersOnlyThatLevel) {
    for (const auto& [uid, level] :
         {std::pair{"a2", 2}, std::pair{"b3", 3}, std::pair{"c4", 4}, std::pair{"d3", 3}}) {
        const std::string token = service.Register(uid);
        ASSERT_EQ(service.Put(uid, Text(service.ValidRecord(uid, level)), token).status, 200);
    }
    // The limit of 30 is well above the four rows, so the level alone decides what is left out.
    const nlohmann::ordered_json answer = service.Get("orderBy=Level&equalTo=3&limitToLast=30");
    EXPECT_EQ(Uids(answer), (std::vector<std::string>{"b3", "d3"}));
    for (const auto& [uid, child] : answer.items()) {
        EXPECT_EQ(child["Level"], 3) << uid;
    }
}

TEST_P(RecordsServiceTest, ARowMadeInvalidInTheDatabaseIsSkippedOnRead) {
    for (const char* uid : {"good", "edited"}) {
        const std::string token = service.Register(uid);
        ASSERT_EQ(service.Put(uid, Text(service.ValidRecord(uid)), token).status, 200);
    }
    LeaderboarUserData edited = service.ValidRecord("edited");
    // Still valid JSON, but with a value that breaks a rule; the second edit below can't even be
    // parsed. Both must drop only their own row and leave the query working.
    edited.AvataID = 99;
    service.EditStoredRecord("edited", Text(edited));
    EXPECT_EQ(Uids(service.Get("orderBy=PlayerPow&limitToLast=10")), std::vector<std::string>{"good"});
    service.EditStoredRecord("edited", "{not json");
    // EditStoredRecord() changes the record text alone, so the row's Level column still says 3 and
    // the query still selects it; it has to be dropped when its text is read.
    EXPECT_EQ(Uids(service.Get("orderBy=Level&equalTo=3&limitToLast=10")), std::vector<std::string>{"good"});
}

INSTANTIATE_TEST_SUITE_P(Backends, RecordsServiceTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

}  // namespace
}  // namespace records_test
