/*
 * Checks the saved-games store directly, without a menu: opening, committing, reading and deleting
 * against a folder in the test's directory. The helpers turn the callback requests into plain
 * return values. A device is represented by the metadata it received from Open, so two devices
 * race when both open before either commits. The remaining tests cover refused opens, forced
 * failures and commits that did not start from an open.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core_services/StoreFixture.h"
#include "live/cloud/CloudFixture.h"
#include "platform/data/SavedGames.h"
#include "platform/runtime/GameServices.h"

namespace live_test {
namespace {

// Two save directories given one cloud folder: two devices of one account.
class SavedGamesTest : public core_test::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        account = std::make_shared<FakeSignIn::State>();
        account->cloud = dir / "cloud";
        // Set directly, as no menu runs the sign-in here and Open needs a signed-in account.
        account->signedIn = true;
        rs::GameServices::SetSignInProvider(std::make_unique<FakeSignIn>(account));
    }
    void TearDown() override {
        // Clears every kind of request, so that a test stopped early by a failed assertion leaves
        // nothing forced behind.
        for (const rs::SavedGameRequest request :
             {rs::SavedGameRequest::Open, rs::SavedGameRequest::Read, rs::SavedGameRequest::Commit,
              rs::SavedGameRequest::Delete}) {
            rs::SavedGames::ForceStatus(request, std::nullopt);
        }
        rs::GameServices::SetSignInProvider(nullptr);
        SaveDirTest::TearDown();
    }

    static std::pair<rs::SavedGameStatus, rs::SavedGameMetadata> Open(const std::string& name = "slot") {
        // Starts as a failure, so Success can only have come from the callback. The callback
        // writes to this local, which is why the request must be answered before Open returns.
        std::pair<rs::SavedGameStatus, rs::SavedGameMetadata> result{rs::SavedGameStatus::InternalError, {}};
        rs::SavedGames::Open(name, rs::SavedGameSource::ReadCacheOrNetwork,
                             rs::SavedGameConflict::UseLongestPlaytime,
                             [&](rs::SavedGameStatus status, const rs::SavedGameMetadata& game) {
                                 result = {status, game};
                             });
        return result;
    }
    // The metadata passed in decides which state of the cloud the commit builds on. The new
    // metadata is dropped, so a test opens again to commit over its own result.
    static rs::SavedGameStatus Commit(const rs::SavedGameMetadata& game, const std::string& text,
                                      double seconds) {
        rs::SavedGameStatus result = rs::SavedGameStatus::InternalError;
        rs::SavedGames::CommitUpdate(
            game, {"d", rs::TimeSpan::FromSeconds(seconds)}, {text.begin(), text.end()},
            [&](rs::SavedGameStatus status, const rs::SavedGameMetadata&) { result = status; });
        return result;
    }
    // Opens afresh to see what the cloud holds now, not what an earlier open saw. It returns empty
    // text when nothing is stored.
    static std::string Read() {
        std::string text;
        const auto opened = Open();
        rs::SavedGames::ReadBinaryData(opened.second,
                                       [&](rs::SavedGameStatus, const std::vector<uint8_t>& data) {
                                           text.assign(data.begin(), data.end());
                                       });
        return text;
    }

    std::shared_ptr<FakeSignIn::State> account;
};

// Played times in seconds for both devices, and the text that must survive.
struct RaceCase {
    const char* name;
    double firstPlayed;   // the device that opened first and commits last
    double secondPlayed;  // the device that committed in between
    const char* kept;
};

class SavedGamesRaceTest : public SavedGamesTest, public ::testing::WithParamInterface<RaceCase> {};

// Both devices open the copy holding "base". The second one commits, which leaves the first with
// outdated metadata, and its commit is then settled by played time. With 100 against 500 seconds
// "second" stays; with 900 against 500 "first" replaces it.
TEST_P(SavedGamesRaceTest, TwoDevicesRacingKeepTheLongerPlayedTime) {
    const RaceCase& c = GetParam();
    const auto start = Open();
    ASSERT_EQ(Commit(start.second, "base", 10), rs::SavedGameStatus::Success);
    // Both opens must come before either commit. Opening after the other device's commit would
    // make this an ordinary overwrite with no conflict to settle.
    const auto first = Open();
    const auto second = Open();
    ASSERT_EQ(Commit(second.second, "second", c.secondPlayed), rs::SavedGameStatus::Success);
    // Success is expected even when this commit loses, so the status does not tell a caller whose
    // data was kept.
    ASSERT_EQ(Commit(first.second, "first", c.firstPlayed), rs::SavedGameStatus::Success);
    EXPECT_EQ(Read(), c.kept);
    // The stored time belongs to the winning copy: 500 in the first case, 900 in the second, and
    // never a sum.
    EXPECT_EQ(Open().second.totalTimePlayed.totalSeconds(), std::max(c.firstPlayed, c.secondPlayed));
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedGamesRaceTest,
                         ::testing::Values(RaceCase{"LaterCommitPlayedLess", 100, 500, "second"},
                                           RaceCase{"LaterCommitPlayedMore", 900, 500, "first"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Played time only settles conflicts. The second commit starts from a fresh open, so 5 seconds may
// replace 900.
TEST_F(SavedGamesTest, ACommitOverItsOwnOpenReplacesTheCopyWhateverItsPlayedTime) {
    const auto opened = Open();
    ASSERT_EQ(Commit(opened.second, "long", 900), rs::SavedGameStatus::Success);
    ASSERT_EQ(Commit(Open().second, "short", 5), rs::SavedGameStatus::Success);
    EXPECT_EQ(Read(), "short") << "no other device wrote in between";
}

// A missing game is not an error: Open succeeds with revision 0. CloudRevision in the cloud
// fixture relies on this to mean that nothing is stored.
TEST_F(SavedGamesTest, ANeverCommittedGameOpensEmpty) {
    const auto opened = Open();
    EXPECT_EQ(opened.first, rs::SavedGameStatus::Success);
    EXPECT_EQ(opened.second.revision, 0);
    EXPECT_EQ(Read(), "");
}

TEST_F(SavedGamesTest, DeleteRemovesTheCopy) {
    ASSERT_EQ(Commit(Open().second, "x", 1), rs::SavedGameStatus::Success);
    rs::SavedGameStatus deleted = rs::SavedGameStatus::InternalError;
    // Works on metadata from a new open. Reading afterwards opens the name again and finds it
    // empty, as if it had never been committed.
    rs::SavedGames::Delete(Open().second, [&](rs::SavedGameStatus status) { deleted = status; });
    EXPECT_EQ(deleted, rs::SavedGameStatus::Success);
    EXPECT_EQ(Read(), "");
}

// Each row breaks a single condition and leaves the others in order, so the expected status can be
// traced to that one cause.
struct RefusalCase {
    const char* name;
    std::string saveName;
    bool signedIn;
    bool cloudFolder;
    rs::SavedGameStatus expected;
};

class SavedGamesRefusalTest : public SavedGamesTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SavedGamesRefusalTest, AnOpenThatCannotGoSaysWhy) {
    const RefusalCase& c = GetParam();
    account->signedIn = c.signedIn;
    if (!c.cloudFolder) {
        // An empty path stands for an account without a cloud folder.
        account->cloud.clear();
    }
    EXPECT_EQ(Open(c.saveName).first, c.expected);
}

// Names are checked as well as the account: an empty name, one that climbs out of the folder and
// one with a leading dot are each BadInput, even when signed in with a folder present.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedGamesRefusalTest,
    ::testing::Values(
        RefusalCase{"NotSignedIn", "slot", false, true, rs::SavedGameStatus::AuthenticationError},
        RefusalCase{"NoCloudFolder", "slot", true, false, rs::SavedGameStatus::InternalError},
        RefusalCase{"EmptyName", "", true, true, rs::SavedGameStatus::BadInput},
        RefusalCase{"NameLeavesTheFolder", "../slot", true, true, rs::SavedGameStatus::BadInput},
        RefusalCase{"HiddenName", ".slot", true, true, rs::SavedGameStatus::BadInput}),
    [](const auto& info) { return std::string(info.param.name); });

// Only commits are forced to fail, so opening and reading still work. Each new status replaces the
// one before, and it stays in force until it is cleared.
TEST_F(SavedGamesTest, AForcedStatusFailsEachRequestOfItsKind) {
    const auto opened = Open();
    for (const auto status : {rs::SavedGameStatus::TimeOut, rs::SavedGameStatus::InternalError,
                              rs::SavedGameStatus::AuthenticationError, rs::SavedGameStatus::BadInput}) {
        rs::SavedGames::ForceStatus(rs::SavedGameRequest::Commit, status);
        EXPECT_EQ(Commit(opened.second, "x", 1), status);
    }
    rs::SavedGames::ForceStatus(rs::SavedGameRequest::Commit, std::nullopt);
    EXPECT_EQ(Read(), "") << "a failed commit writes nothing";
    // Uses the metadata opened before the failures, which shows that a failed commit does not use
    // it up.
    EXPECT_EQ(Commit(opened.second, "x", 1), rs::SavedGameStatus::Success);
}

// Filling in the name by hand is not enough; a commit needs metadata that Open returned.
TEST_F(SavedGamesTest, ACommitOfAnUnopenedGameIsBadInput) {
    rs::SavedGameMetadata game;
    game.name = "slot";
    EXPECT_EQ(Commit(game, "x", 1), rs::SavedGameStatus::BadInput);
}

}  // namespace
}  // namespace live_test
