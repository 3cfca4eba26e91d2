/*
 * Drives the menu's cloud saving, loading, deleting and sign-in display against a local cloud
 * folder. Tests store the profile and any cloud copy first, because opening the menu signs in and
 * reads that copy; then they click or call the control directly. An upload is recognised by a
 * higher cloud revision, a refusal by its toast or by an unchanged revision, and a load by the
 * wallet, the stored profile and a rebuilt menu. Parameterized suites cover the rules that depend
 * on the copy's age, on forced request failures and on the sign-in answer.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/services/Wallet.h"
#include "items/totals/TankTotals.h"
#include "live/cloud/CloudFixture.h"
#include "platform/data/Localization.h"
#include "platform/data/PlayedTime.h"
#include "platform/runtime/Paths.h"

namespace live_test {
namespace {

// How the cloud copy's FirstPlayTime relates to the local one; None leaves the cloud without a
// copy.
enum class CloudCopyKind { None, SameStart, TenMinutesOlder };

// One row of the age rule. A manual save either uploads at once or puts up the question, so
// manualUploads and asks are opposites in these rows.
struct SaveCase {
    const char* name;
    CloudCopyKind copy;
    bool manualUploads;  // without asking
    bool asks;
    bool silentUploads;
};

class CloudSaveRuleTest : public CloudTest, public ::testing::WithParamInterface<SaveCase> {};

// The rule compares first play times, not save times. With a local start five hours ago, a copy
// started at the same moment is overwritten freely, while one started five hours and ten minutes
// ago is kept until the player confirms.
TEST_P(CloudSaveRuleTest, ManualAndSilentSavesFollowTheAgeRule) {
    const SaveCase& c = GetParam();
    const rs::DateTime firstPlay = now.AddHours(-5);
    Profile(5, firstPlay);
    if (c.copy != CloudCopyKind::None) {
        // Taken from the stored local profile so that the start time is the only thing that
        // differs between the two.
        UserData copy = MyUserData::LoadUserData();
        copy.FirstPlayTime = c.copy == CloudCopyKind::SameStart ? firstPlay : firstPlay.AddMinutes(-10);
        CloudCopy(copy);
    }
    OpenMenuWithCloud();
    ASSERT_TRUE(cloud->LoginStatus);
    EXPECT_EQ(cloud->OldUserData.has_value(), c.copy != CloudCopyKind::None) << "the sign-in reads the copy";
    // This is 1 when CloudCopy wrote a copy and 0 when there is none. SameStart then goes 1, 2, 3
    // over the two saves, NoCopy goes 0, 1, 2, and TenMinutesOlder stays at 1 until the
    // confirmation makes it 2.
    const int before = CloudRevision();

    OpenSettings();
    ClickOn(*cloud->SaveBtn);
    EXPECT_EQ(CloudRevision(), c.manualUploads ? before + 1 : before);
    EXPECT_EQ(cloud->PopupAskSave->activeSelf(), c.asks);
    // The completion toast must appear only with a real upload, so a save that stops at the
    // question may not claim success.
    EXPECT_EQ(Toasted(rs::Localization::Get("Txt_MesSaveComplete")), c.manualUploads);

    const int afterManual = CloudRevision();
    if (c.copy == CloudCopyKind::TenMinutesOlder) {
        // The question is still open here. The silent save must neither upload nor answer it,
        // since the next click needs its confirm button.
        cloud->AutoSaveCheck();
        EXPECT_EQ(CloudRevision(), afterManual) << "the silent save leaves an earlier-started copy";
        ClickOn(*cloud->PopupSaveBtn);
        EXPECT_EQ(CloudRevision(), afterManual + 1) << "confirming the question uploads";
        EXPECT_FALSE(cloud->PopupAskSave->activeSelf());
    } else {
        // The upload above made the copy this profile's own; the silent save still goes.
        cloud->AutoSaveCheck();
        EXPECT_EQ(CloudRevision(), afterManual + (c.silentUploads ? 1 : 0));
    }
}

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CloudSaveRuleTest,
                         ::testing::Values(SaveCase{"SameStart", CloudCopyKind::SameStart, true, false, true},
                                           SaveCase{"CloudTenMinutesOlder", CloudCopyKind::TenMinutesOlder,
                                                    false, true, false},
                                           SaveCase{"NoCopy", CloudCopyKind::None, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the silent save is the first action after the sign-in, with no manual save or question
// before it. The refusal therefore rests on the copy read while signing in, and the revision stays
// at 1.
TEST_F(CloudTest, SilentSaveSkipsACloudCopyStartedTenMinutesEarlier) {
    const rs::DateTime firstPlay = now.AddHours(-5);
    Profile(5, firstPlay);
    UserData copy = MyUserData::LoadUserData();
    copy.FirstPlayTime = firstPlay.AddMinutes(-10);
    CloudCopy(copy);
    OpenMenuWithCloud();
    const int before = CloudRevision();
    cloud->AutoSaveCheck();
    EXPECT_EQ(CloudRevision(), before);
}

// Being signed in is not enough: the chapter is checked too. Chapter 3 is refused with a toast,
// while the other save tests use chapter 5 and go through. No copy was written, so revision 0
// means no commit happened.
TEST_F(CloudTest, ChapterThreeCannotSaveEvenWhenSignedIn) {
    Profile(3, now.AddHours(-5));
    OpenMenuWithCloud();
    ASSERT_TRUE(cloud->LoginStatus);
    OpenSettings();
    ClickOn(*cloud->SaveBtn);
    EXPECT_TRUE(Toasted(rs::Localization::Get("Txt_Needlv4")));
    EXPECT_EQ(CloudRevision(), 0) << "nothing was uploaded";
}

// Counts from revision 0. Two clicks in a row give 1, and the third, after enough frames to
// outlast the guard, gives 2.
TEST_F(CloudTest, TwoTapsWithinTwoSecondsSaveOnce) {
    Profile(5, now.AddHours(-5));
    OpenMenuWithCloud();
    OpenSettings();
    ClickOn(*cloud->SaveBtn);
    ClickOn(*cloud->SaveBtn);
    EXPECT_EQ(CloudRevision(), 1);
    Frames(130);
    ClickOn(*cloud->SaveBtn);
    EXPECT_EQ(CloudRevision(), 2) << "the guard lets a tap through after 2 s";
}

TEST_F(CloudTest, EveryCommitCarriesThePlayedTimeAndTheDescription) {
    Profile(5, now.AddHours(-5));
    OpenMenuWithCloud();
    // Set after the menu is open and just before the save. The check allows up to 100 seconds on
    // top of 3600, because played time may run on before the commit.
    rs::PlayedTime::Set(rs::TimeSpan::FromSeconds(3600));
    cloud->SaveData();
    const Stored stored = CloudNow();
    EXPECT_GE(stored.metadata.totalTimePlayed.totalSeconds(), 3600);
    EXPECT_LT(stored.metadata.totalTimePlayed.totalSeconds(), 3700);
    EXPECT_EQ(stored.metadata.description, "Saved game at " + now.ToText());
}

// The balances change after the profile was stored, so SaveData has to gather them from the wallet
// again. Uploading the profile as it was last saved would miss both 321 and 4.
TEST_F(CloudTest, TheUploadCarriesTheWalletBalances) {
    Profile(5, now.AddHours(-5));
    OpenMenuWithCloud();
    Wallet::SetCurrency("gems", 321);
    Wallet::SetCurrency("lockslot", 4);
    cloud->SaveData();
    // The result is empty when the text does not parse, so it is asserted before the fields are
    // read.
    const std::optional<UserData> uploaded = rs::JsonRecord::FromJson<UserData>(CloudNow().text);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->gems, 321);
    EXPECT_EQ(uploaded->lockslot, 4);
    EXPECT_EQ(MyUserData::LoadUserData().gems, 321) << "the profile is saved locally first";
}

class CloudLoadTest : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        // Wraps the fixture's own menu builder in a counter under the same scene name, so a reload
        // shows as one more build while the menu still works as usual.
        rs::SceneManager::Register("Main Menu", [this] {
            ++menuBuilds;
            realMenu();
        });
    }
    // Loading takes two clicks, since the Load button only opens a question. OpenMenuWithCloud
    // must have run, as both buttons are reached through cloud.
    void ConfirmLoad() {
        OpenSettings();
        ClickOn(*cloud->LoadBtn);
        ASSERT_TRUE(cloud->PopupAskLoad->activeSelf());
        ClickOn(*cloud->PopupLoadBtn);
    }
    int menuBuilds = 0;
};

// The copy began 30 days ago and the local profile five hours ago, yet the load goes ahead. The
// wallet must go from 20 to the copy's 500, which shows that the balance is replaced and not added
// to.
TEST_F(CloudLoadTest, LoadingACopyOfFiveHundredGemsSetsTheWalletAndReloadsTheMenu) {
    Profile(5, now.AddHours(-5));
    UserData copy = MyUserData::LoadUserData();
    copy.gems = 500;
    copy.PlayerName = "FromCloud";
    copy.FirstPlayTime = now.AddDays(-30);  // no age rule on a load
    CloudCopy(copy);
    Wallet::SetCurrency("gems", 20);
    OpenMenuWithCloud();
    // Read after the menu has opened, so that its first build is not taken for the reload.
    const int builds = menuBuilds;
    ConfirmLoad();
    // Lets the reload run. The checks below use stored state and the counter, because cloud and
    // settings were taken from the menu as it was before.
    Frames(2);
    EXPECT_EQ(Wallet::GetCurrency("gems"), 500);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerName, "FromCloud");
    EXPECT_EQ(menuBuilds, builds + 1) << "the menu is loaded afresh";
}

TEST_F(CloudLoadTest, AnEmptySavedGameSaysThereIsNothingToLoad) {
    Profile(5, now.AddHours(-5));
    // Nothing has signed in yet at this point, and without the flag Open would refuse.
    account->signedIn = true;
    rs::SavedGames::Open(PlayServiceControl::kSaveName, rs::SavedGameSource::ReadCacheOrNetwork,
                         rs::SavedGameConflict::UseLongestPlaytime,
                         [](rs::SavedGameStatus, const rs::SavedGameMetadata& game) {
                             // Commits no bytes at all, so the game has been written to but holds
                             // no profile that could be loaded.
                             rs::SavedGames::CommitUpdate(
                                 game, {"empty", rs::TimeSpan()}, {},
                                 [](rs::SavedGameStatus, const rs::SavedGameMetadata&) {});
                         });
    OpenMenuWithCloud();
    // Name and build count are noted before the load, because a refused load must leave the stored
    // profile alone and must not rebuild the menu.
    const std::string name = MyUserData::LoadUserData().PlayerName;
    const int builds = menuBuilds;
    ConfirmLoad();
    EXPECT_TRUE(Toasted(rs::Localization::Get("Txt_MesNullData")));
    EXPECT_EQ(menuBuilds, builds);
    EXPECT_EQ(MyUserData::LoadUserData().PlayerName, name);
}

// Follows the rescue event's values from one device to another through the cloud. After the load
// they must be in the save store under their own keys, and not just in the profile, because that
// is where the bonus is looked up.
TEST_F(CloudLoadTest, RestoredRescueProgressAndItsBonusSurviveOnAFreshDevice) {
    Profile(8, now.AddHours(-50), [](UserData& profile) {
        // Each value is stored together with its IsNew flag, and the copy uploaded below carries
        // both.
        profile.ListKeySlots = {1, 1, 0, 1};
        profile.IsNewKeySlot = true;
        profile.ListPice = {2, 0, 3};
        profile.IsNewListPice = true;
        profile.CompleteQueen = true;
        profile.IsNewCompleteQueen = true;
        profile.QueenReward = true;
        profile.IsNewQueenReward = true;
        profile.QueenDateTime = rs::DateTime(2026, 2, 20, 9, 0, 0);
        profile.IsNewQueenDateTime = true;
    });
    CloudCopy(MyUserData::LoadUserData());

    // A second device of the same account: its own save directory, nothing stored yet.
    engine.world().DestroyAll();
    // Only the local directory changes. The account's cloud path was fixed in SetUp and still
    // points at the folder with the copy.
    rs::Paths::SetSaveDir(dir / "fresh-device");
    std::filesystem::create_directories(dir / "fresh-device");
    ReturningProfile();
    // Makes sure nothing of the first device is still visible; otherwise the bonus found at the
    // end would not prove that the load brought it.
    ASSERT_FALSE(TankTotals::QueenRewardHeld());
    OpenMenuWithCloud();
    ConfirmLoad();
    Frames(2);

    const rs::SaveStore& store = rs::SaveStore::Default();
    EXPECT_EQ(store.GetIntList(KeySave::KeySlot), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(store.GetIntList(KeySave::ListPices), (std::vector<int>{2, 0, 3}));
    EXPECT_TRUE(store.GetBool(KeySave::CompleteQueen));
    EXPECT_EQ(store.GetDateTime(KeySave::QueenDateTime), rs::DateTime(2026, 2, 20, 9, 0, 0));
    EXPECT_TRUE(TankTotals::QueenRewardHeld()) << "the +50 / +300 bonus is read from the entry";
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 8);
}

// One deletion attempt. An unset status lets that request run normally, and gone tells whether the
// cloud copy should have disappeared.
struct DeleteCase {
    const char* name;
    std::optional<rs::SavedGameStatus> openFails;
    std::optional<rs::SavedGameStatus> deleteFails;
    const char* toast;  // none: no toast
    bool gone;
};

class CloudDeleteTest : public CloudTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(CloudDeleteTest, DeleteSaysWhatTheDeleteDid) {
    const DeleteCase& c = GetParam();
    Profile(5, now.AddHours(-5));
    CloudCopy(MyUserData::LoadUserData());
    OpenMenuWithCloud();
    // Forced only now, because the sign-in during menu opening also opens the saved game and would
    // otherwise meet the same failure.
    if (c.openFails) {
        rs::SavedGames::ForceStatus(rs::SavedGameRequest::Open, *c.openFails);
    }
    if (c.deleteFails) {
        rs::SavedGames::ForceStatus(rs::SavedGameRequest::Delete, *c.deleteFails);
    }
    cloud->DeleteSavedGame();
    // Cleared before the checks, since CloudRevision opens the game itself and has to see the real
    // state.
    rs::SavedGames::ForceStatus(rs::SavedGameRequest::Open, std::nullopt);
    rs::SavedGames::ForceStatus(rs::SavedGameRequest::Delete, std::nullopt);
    // Compares two yes-or-no answers: the toast is shown exactly when the case names its text. A
    // case naming neither text therefore expects neither toast.
    EXPECT_EQ(Toasted(PlayServiceControl::kDeletedText),
              c.toast == std::string(PlayServiceControl::kDeletedText));
    EXPECT_EQ(Toasted(PlayServiceControl::kDeleteOpenFailedText),
              c.toast == std::string(PlayServiceControl::kDeleteOpenFailedText));
    // Revision 0 means no copy is left. After a failed open or delete, the one written by
    // CloudCopy is still there.
    EXPECT_EQ(CloudRevision() == 0, c.gone);
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 5) << "the local profile stays";
}

// The failures are not all reported alike: TimeOut and AuthenticationError on the open show the
// open-failed text, while BadInput on the open and a failing delete show neither text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloudDeleteTest,
    ::testing::Values(DeleteCase{"Deleted", std::nullopt, std::nullopt, PlayServiceControl::kDeletedText,
                                 true},
                      DeleteCase{"DeleteFails", std::nullopt, rs::SavedGameStatus::InternalError, "", false},
                      DeleteCase{"OpenTimesOut", rs::SavedGameStatus::TimeOut, std::nullopt,
                                 PlayServiceControl::kDeleteOpenFailedText, false},
                      DeleteCase{"OpenAuthenticationError", rs::SavedGameStatus::AuthenticationError,
                                 std::nullopt, PlayServiceControl::kDeleteOpenFailedText, false},
                      DeleteCase{"OpenBadInput", rs::SavedGameStatus::BadInput, std::nullopt, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Pairs a sign-in answer with the exact text the status label must show for it.
struct SignInCase {
    const char* name;
    rs::SignInStatus answer;
    const char* status;
};

class CloudSignInTest : public CloudTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(CloudSignInTest, AFailedSignInShowsItsStatusAndRefusesTheButtons) {
    const SignInCase& c = GetParam();
    // Has to come before the menu opens, because that is when the sign-in asks for its answer.
    account->answer = c.answer;
    Profile(5, now.AddHours(-5));
    OpenMenuWithCloud();
    EXPECT_FALSE(cloud->LoginStatus);
    EXPECT_EQ(cloud->StatusTxt->text, c.status);
    OpenSettings();
    ClickOn(*cloud->SaveBtn);
    EXPECT_TRUE(Toasted(rs::Localization::Get("Txt_MesNotLogin")));
    // Waits out the two-second guard seen on the Save button, so that it cannot be the reason why
    // the load question stays closed.
    Frames(130);
    ClickOn(*cloud->LoadBtn);
    EXPECT_FALSE(cloud->PopupAskLoad->activeSelf());
}

// InternalError is shown by its own name, Canceled by a fixed text.
INSTANTIATE_TEST_SUITE_P(Cases, CloudSignInTest,
                         ::testing::Values(SignInCase{"InternalError", rs::SignInStatus::InternalError,
                                                      "InternalError"},
                                           SignInCase{"Canceled", rs::SignInStatus::Canceled, "Log failse"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name comes from the default player in FakeSignIn's State and is put directly after the
// label.
TEST_F(CloudTest, ASignedInPlayerSeesTheAccountName) {
    Profile(5, now.AddHours(-5));
    OpenMenuWithCloud();
    EXPECT_EQ(cloud->GGUserID->text, std::string(PlayServiceControl::kUserLabel) + "Bee");
}

}  // namespace
}  // namespace live_test
