/*
 * Pins the JSON form of a player's leaderboard record, and the record that the menu's client
 * builds from a saved profile. The plain tests convert default or hand-filled records with ToJson,
 * ToText and FromText. The fixture tests go the longer way: a profile is stored, the menu is
 * opened, and GetLBData turns the stored data into a record. The profile changes must be saved
 * before GetLBData is called, as the record is expected to show them.
 */
#include <cmath>
#include <string>
#include <vector>

#include "live/online/OnlineFixture.h"
#include "live/online/record/RecordValidator.h"
#include "live/online/record/clanData.h"

namespace live_test {
namespace {

TEST(RecordJsonTest, ANewRecordHasItsTwentyFiveKeysInOrderWithTheirDefaults) {
    // The ordered JSON type keeps keys as they were inserted; the plain nlohmann::json sorts them
    // by name, so the order check below would mean nothing with it.
    const nlohmann::ordered_json json = LeaderboarRecordJson::ToJson(LeaderboarUserData{});
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
    }
    const std::vector<std::string> expected = {
        "Uid",          "UserName",        "GoogleIDName", "UserLangueName", "UserScore",
        "Level",        "AvataID",         "PlayerPow",    "PlayerAtk",      "PlayerHp",
        "ListItemUse",  "LastLevelUnlock", "ClanID",       "IsCreateClan",   "EventNoelScore",
        "Season1Score", "Season2Score",    "Season3Score", "Season4Score",   "Season5Score",
        "Season6Score", "Season7Score",    "Season8Score", "Season9Score",   "Season10Score"};
    EXPECT_EQ(keys, expected);
    // Comparing the whole text also fixes the number forms: whole-number fields print as 0, the
    // three power fields as 0.0.
    EXPECT_EQ(LeaderboarRecordJson::ToText(LeaderboarUserData{}),
              R"({"Uid":"00","UserName":"UserName","GoogleIDName":"GGName","UserLangueName":"English",)"
              R"("UserScore":0,"Level":0,"AvataID":0,"PlayerPow":0.0,"PlayerAtk":0.0,"PlayerHp":0.0,)"
              R"("ListItemUse":[],"LastLevelUnlock":0,"ClanID":"0","IsCreateClan":false,"EventNoelScore":0,)"
              R"("Season1Score":0,"Season2Score":0,"Season3Score":0,"Season4Score":0,"Season5Score":0,)"
              R"("Season6Score":0,"Season7Score":0,"Season8Score":0,"Season9Score":0,"Season10Score":0})");
}

TEST(RecordJsonTest, AStoredRecordWithoutSeason10ScoreReadsItAsZero) {
    LeaderboarUserData record;
    // 9 is a value that must not come back: with its key erased below, a read of 0 can only be the
    // default. Season9Score shows that the neighbouring keys still load.
    record.Season10Score = 9;
    record.Season9Score = 4;
    nlohmann::ordered_json json = LeaderboarRecordJson::ToJson(record);
    json.erase("Season10Score");
    // An unknown key must be skipped, not make the read fail.
    json["SomethingNewer"] = 1;
    const std::optional<LeaderboarUserData> read = LeaderboarRecordJson::FromText(json.dump());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Season10Score, 0);
    EXPECT_EQ(read->Season9Score, 4);
}

TEST(RecordJsonTest, TheClanRecordIsOnlyConstructed) {
    const clanData clan;
    // As with ClanID in the leaderboard record, the unset value is the text "0", not an empty
    // string.
    EXPECT_EQ(clan.ClanName, "0");
    EXPECT_EQ(clan.ClanOwnerID, "0");
    EXPECT_TRUE(clan.ListMememberID.empty() && clan.HelpNum.empty() && clan.MemberEvtDmg.empty());
}

// The player's own record, built from the profile by the menu's client.
class OwnRecordTest : public OnlineTest {};

TEST_F(OwnRecordTest, ARecordWithNoEquippedItemHasAnEmptyItemList) {
    Player(4);
    OpenMenu();
    UserData profile = MyUserData::LoadUserData();
    // The loop takes references, so the new strings replace those in the profile's own list.
    for (std::string& item : profile.ListAllItem) {
        item = GetItemValue::SetUnquipEquipItemString(item, false);
    }
    MyUserData::SaveUsetData(profile);
    const std::string text = LeaderboarRecordJson::ToText(OnlineDbControl::_instance->GetLBData());
    EXPECT_NE(text.find(R"("ListItemUse":[])"), std::string::npos) << text;
}

TEST_F(OwnRecordTest, ANameWithQuotesAndBackslashesRoundTrips) {
    // In this raw literal the backslashes are real characters, so the name holds a quote, a
    // backslash, and a backslash directly before a quote.
    const std::string name = R"(a"b\c\"d)";
    Player(4);
    ReturningProfile([&](UserData& profile) { profile.PlayerName = name; });
    OpenMenu();
    const LeaderboarUserData record = OnlineDbControl::_instance->GetLBData();
    const std::optional<LeaderboarUserData> read =
        LeaderboarRecordJson::FromText(LeaderboarRecordJson::ToText(record));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->UserName, name);
    EXPECT_EQ(read->ListItemUse, record.ListItemUse);
}

TEST_F(OwnRecordTest, TheRecordTakesTheTotalsTheMenuShowedAndItsEquippedItems) {
    Player(5, 3);
    OpenMenu();
    Frames(2);
    const LeaderboarUserData record = OnlineDbControl::_instance->GetLBData();
    EXPECT_EQ(record.Level, 3);
    EXPECT_EQ(record.LastLevelUnlock, 5);
    EXPECT_GT(record.PlayerAtk, 0);
    // Twice the attack plus half the hit points, rounded down: attack 10 and hit points 25 give 20
    // + 12.5, so 32.
    EXPECT_EQ(record.PlayerPow, std::floor(record.PlayerAtk * 2 + record.PlayerHp * 0.5f));
    int equipped = 0;
    for (const std::string& item : MyUserData::LoadUserData().ListAllItem) {
        equipped += GetItemValue::IsUsed(item) ? 1 : 0;
    }
    EXPECT_EQ(record.ListItemUse.size(), static_cast<size_t>(equipped));
    // An empty answer means that the validator found nothing to object to.
    EXPECT_EQ(RecordValidator::CheckRecord(record, record.Uid, service.data()), "");
}

}  // namespace
}  // namespace live_test
