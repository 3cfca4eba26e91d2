/*
 * Checks the stored list of players from which the leaderboard and the duel opponents are drawn.
 * Each test saves a small list through PlayModeControl and compares the ids that its queries
 * return. Those queries read the store every time, leave out blocked players and answer with no
 * value while no players are stored. Order matters throughout, because ties and unusable powers
 * keep their stored order.
 */
#include <cmath>
#include <limits>

#include "core/services/KeySave.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/GameObject.h"
#include "run/RunFixture.h"
#include "run/request/PlayModeControl.h"

namespace run_test {
namespace {

// Builds a record with only the fields the queries look at; power can be left out where a test is
// about levels or ids.
LeaderboarUserData Player(const std::string& uid, int level, float power = 0) {
    LeaderboarUserData record;
    record.Uid = uid;
    record.Level = level;
    record.PlayerPow = power;
    return record;
}

std::vector<std::string> Uids(const std::vector<LeaderboarUserData>& list) {
    std::vector<std::string> uids;
    for (const LeaderboarUserData& record : list) {
        uids.push_back(record.Uid);
    }
    return uids;
}

class OpponentCacheTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        cache = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
    }
    PlayModeControl* cache = nullptr;
};

// The first pass has nothing stored and the second an empty list, and both must answer alike. A
// failed lookup returns a record with the id "00", which is a placeholder and has no rank of its
// own.
TEST_F(OpponentCacheTest, AStoredEmptyListIsNotReady) {
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        if (stored) {
            cache->SaveAllUserData({});
        }
        EXPECT_FALSE(cache->IsUserDataReady());
        EXPECT_FALSE(cache->GetTop100Pow().has_value());
        EXPECT_FALSE(cache->GetListDuel(4).has_value());
        EXPECT_EQ(cache->GetRankInLeaderboard("00"), PlayModeControl::kNoRank);
        EXPECT_EQ(cache->GetLBUserDataByID("a").Uid, "00");
    }
}

// For a level 4 player, ten candidates at levels 4 to 6 are enough and are the whole answer. With
// nine, they are all dropped and the players at levels 1 to 3 are used instead. Level 7 is outside
// both ranges.
TEST_F(OpponentCacheTest, DuelOpponentsComeFromTheLevelsAboveWhenThereAreMoreThanNine) {
    struct Case {
        int aboveCount;  // players at levels 4 to 6
        std::vector<std::string> expected;
    };
    const std::vector<LeaderboarUserData> below = {Player("low1", 1), Player("low3", 3), Player("seven", 7)};
    const Case cases[] = {
        {10, {"up0", "up1", "up2", "up3", "up4", "up5", "up6", "up7", "up8", "up9"}},
        {9, {"low1", "low3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.aboveCount);
        std::vector<LeaderboarUserData> list = below;
        for (int i = 0; i < c.aboveCount; ++i) {
            list.push_back(Player("up" + std::to_string(i), 4 + i % 3));
        }
        cache->SaveAllUserData(list);
        EXPECT_EQ(Uids(cache->GetListDuel(4).value()), c.expected);
    }
    // One player at level 5 is too few for the upper range, so the lower one is used and is empty.
    // The result still holds a value, unlike the answer for an empty store.
    cache->SaveAllUserData({Player("five", 5), Player("nine", 9)});
    EXPECT_TRUE(cache->GetListDuel(4).value().empty());  // nobody at levels 1 to 3
}

TEST_F(OpponentCacheTest, TheLeaderboardIsStrongestFirstWithTiesInStoredOrder) {
    std::vector<LeaderboarUserData> list = {Player("b", 1, 50), Player("a", 1, 80), Player("c", 1, 50),
                                            Player("d", 1, 10)};
    cache->SaveAllUserData(list);
    EXPECT_EQ(Uids(cache->GetTop100Pow().value()), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(cache->GetRankInLeaderboard("c"), 3);
    EXPECT_EQ(cache->GetRankInLeaderboard("nobody"), PlayModeControl::kNoRank);

    for (int i = 0; i < 120; ++i) {
        list.push_back(Player("many" + std::to_string(i), 1, static_cast<float>(i)));
    }
    cache->SaveAllUserData(list);
    EXPECT_EQ(cache->GetTop100Pow().value().size(), 100u);
    // Above "d", with power 10, are a, b, c and the 109 players with powers 11 to 119, so its rank
    // is 113. The new player with exactly 10 was stored later and comes after it. Ranks go on past
    // the hundred that the list shows.
    EXPECT_EQ(cache->GetRankInLeaderboard("d"), 4 + 120 - 11);  // below the eleven players 10 or more
}

// NaN compares false with everything, which breaks the consistent ordering a sort needs, so such
// powers have to be set apart. Infinity is treated the same way, even when positive, and the group
// keeps its stored order: nan, inf, nan2.
TEST_F(OpponentCacheTest, APowerThatIsNotANumberSortsLast) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<LeaderboarUserData> list = {Player("nan", 1, nan),  Player("low", 1, -5),
                                            Player("inf", 1, inf),  Player("high", 1, 90),
                                            Player("nan2", 1, nan), Player("mid", 1, 3)};
    PlayModeControl::SortByPower(list);
    EXPECT_EQ(Uids(list), (std::vector<std::string>{"high", "mid", "low", "nan", "inf", "nan2"}));

    // Stored, such a record stays in the cache rather than spoiling the whole list.
    cache->SaveAllUserData({Player("nan", 1, nan), Player("ok", 1, 4)});
    EXPECT_EQ(cache->GetTop100Pow().value().size(), 2u);
}

// The blocked id has the highest power and is also the only one below level 3, so it would show up
// in the leaderboard and the duel list if either skipped the check. Lookup by id ignores the
// block.
TEST_F(OpponentCacheTest, ABlockedPlayerIsFoundOnlyById) {
    cache->BlackListUser = {"cheat"};
    cache->SaveAllUserData({Player("cheat", 4, 999), Player("fair", 4, 5), Player("cheat", 2, 1)});
    EXPECT_EQ(Uids(cache->GetTop100Pow().value()), std::vector<std::string>{"fair"});
    EXPECT_EQ(cache->GetRankInLeaderboard("cheat"), PlayModeControl::kNoRank);
    EXPECT_EQ(cache->GetRankInLeaderboard("fair"), 1);
    EXPECT_EQ(Uids(cache->GetListDuel(3).value()), std::vector<std::string>{});
    EXPECT_EQ(cache->GetLBUserDataByID("cheat").Level, 2);  // the last record with that id
    EXPECT_TRUE(cache->CheckBackList("cheat"));
    EXPECT_FALSE(cache->CheckBackList("fair"));
}

TEST_F(OpponentCacheTest, EveryStoreDrawsNewAvatarsAndEachQueryReadsTheStore) {
    std::vector<LeaderboarUserData> list;
    for (int i = 0; i < 50; ++i) {
        list.push_back(Player(std::to_string(i), 1));
        // 99 lies outside the valid range of 0 to 23, so any record that kept its old avatar would
        // fail the check.
        list.back().AvataID = 99;
    }
    cache->SaveAllUserData(list);
    const std::vector<LeaderboarUserData> top = cache->GetTop100Pow().value();
    for (const LeaderboarUserData& record : top) {
        EXPECT_GE(record.AvataID, 0);
        EXPECT_LT(record.AvataID, 24);
    }
    // Writes to the store behind the cache's back; the next query must return the new list, not a
    // copy kept from before.
    rs::SaveStore::Default().SetRecordList(KeySave::ArenaDuelList, std::vector{Player("later", 1)});
    EXPECT_EQ(Uids(cache->GetTop100Pow().value()), std::vector<std::string>{"later"});
}

// With nothing stored a download is due at once. After a save, 47.9 hours is too early and exactly
// 48 is due. Each case sets the clock from the time of the save, so the hours do not add up across
// cases.
TEST_F(OpponentCacheTest, ADownloadIsDueAfterFortyEightHours) {
    EXPECT_TRUE(cache->CheckDateLeaderBoardSave());  // never stored
    cache->SaveAllUserData({Player("a", 1)});
    struct Case {
        double hours;
        bool due;
    };
    const rs::DateTime stored = now;
    for (const Case& c : {Case{0, false}, Case{47.9, false}, Case{48, true}, Case{200, true}}) {
        SCOPED_TRACE(c.hours);
        now = stored.AddHours(c.hours);
        EXPECT_EQ(cache->CheckDateLeaderBoardSave(), c.due);
    }
}

}  // namespace
}  // namespace run_test
