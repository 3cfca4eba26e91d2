/*
 * Runs the local sign-in provider on a cloud folder inside the test's own directory and checks the
 * status it reports, the account it keeps and the service token stored with it. The account
 * outlives the provider as a file in that folder, so a second provider on the same folder must
 * find the first one's player.
 */
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "live/online/OnlineFixture.h"

namespace live_test {
namespace {

class LocalSignInTest : public core_test::SaveDirTest {};

TEST_F(LocalSignInTest, EachOutcomeEndsTheSignInThatWay) {
    using Outcome = rs::LocalSignInProvider::Outcome;
    const std::pair<Outcome, rs::SignInStatus> cases[] = {{Outcome::Ok, rs::SignInStatus::Success},
                                                          {Outcome::Error, rs::SignInStatus::InternalError},
                                                          {Outcome::Cancel, rs::SignInStatus::Canceled}};
    for (const auto& [outcome, expected] : cases) {
        rs::LocalSignInProvider provider(dir / "cloud", outcome);
        std::optional<rs::SignInStatus> status;
        // The status is read right after this call, so the callback has to run before Authenticate
        // returns. It also captures a local by reference and must not be called later.
        provider.Authenticate([&](rs::SignInStatus given) { status = given; });
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(*status, expected);
        EXPECT_EQ(provider.IsAuthenticated(), expected == rs::SignInStatus::Success);
    }
}

TEST_F(LocalSignInTest, TheFirstSignInMakesTheAccountAndLaterOnesKeepIt) {
    std::string id;
    {
        rs::LocalSignInProvider provider(dir / "cloud");
        for (int i = 0; i < 3; ++i) {
            // No callback is given; the sign-in must do its work without one.
            provider.Authenticate({});
        }
        id = provider.Player().id;
        EXPECT_FALSE(id.empty());
        EXPECT_EQ(provider.Player().displayName, rs::LocalSignInProvider::MachineUserName());
        EXPECT_EQ(provider.accountReads(), 0);  // made, not read, and never read again
        EXPECT_TRUE(provider.KeepServiceToken("secret"));
    }
    // The first provider is gone by now, so the id and the token can come only from the folder.
    rs::LocalSignInProvider again(dir / "cloud");
    again.Authenticate({});
    again.Authenticate({});
    EXPECT_EQ(again.Player().id, id);
    EXPECT_EQ(again.ServiceToken(), "secret");
    EXPECT_EQ(again.accountReads(), 1);
}

TEST_F(LocalSignInTest, ADamagedAccountFailsTheSignInAndIsKept) {
    std::filesystem::create_directories(dir / "cloud");
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the provider looks.
    std::ofstream(dir / "cloud" / rs::LocalSignInProvider::kAccountFile) << "{damaged";
    rs::LocalSignInProvider provider(dir / "cloud");
    std::optional<rs::SignInStatus> status;
    provider.Authenticate([&](rs::SignInStatus given) { status = given; });
    EXPECT_EQ(status, rs::SignInStatus::InternalError);
    std::ifstream kept(dir / "cloud" / rs::LocalSignInProvider::kAccountFile);
    // Writing a new account over the damaged file would lose the player's old id for good.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "{damaged");
}

}  // namespace
}  // namespace live_test
