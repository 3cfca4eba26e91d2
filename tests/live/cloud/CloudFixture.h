/*
 * Lets tests steer account sign-in and the saved-game cloud without a network. FakeSignIn answers
 * the game's sign-in requests from a State that CloudTest also holds, so a test can change the
 * outcome, the player or the cloud folder after the provider has been handed over. A test stores a
 * Profile, adds a CloudCopy if it needs one, and then calls OpenMenuWithCloud, which fills the
 * cloud and settings pointers that the click helpers use. Results are read back through CloudNow,
 * CloudRevision and Toasts.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/KeySave.h"
#include "live/cloud/PlayServiceControl.h"
#include "menu/MenuSceneFixture.h"
#include "menu/settings/SettingControl.h"
#include "menu/topbar/QueenMessage.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/SaveStore.h"
#include "platform/data/SavedGames.h"
#include "platform/runtime/GameServices.h"

namespace live_test {

// A sign-in provider the test steers: who signs in, how sign-ins end and where the account's
// cloud folder is.
class FakeSignIn : public rs::SignInProvider {
public:
    // Shared between the provider, which GameServices owns, and the test, which keeps its own
    // pointer. A change to a field shows at the provider's next call.
    struct State {
        rs::SignInStatus answer = rs::SignInStatus::Success;
        rs::GamePlayer player{"player-b", "Bee"};
        std::filesystem::path cloud;
        bool signedIn = false;
        int authentications = 0;
    };
    explicit FakeSignIn(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Answers before it returns. signedIn is set ahead of the callback, so code run by done
    // already sees the new state; an answer other than Success also ends an earlier sign-in.
    void Authenticate(std::function<void(rs::SignInStatus)> done) override {
        ++state_->authentications;
        state_->signedIn = state_->answer == rs::SignInStatus::Success;
        done(state_->answer);
    }
    bool IsAuthenticated() const override { return state_->signedIn; }
    rs::GamePlayer Player() const override { return state_->player; }
    std::filesystem::path CloudDirectory() const override { return state_->cloud; }

private:
    std::shared_ptr<State> state_;
};

// The menu scene with the settings panel's cloud buttons, signed in to an account whose cloud
// folder lies in the test's directory.
class CloudTest : public menu_test::MenuSceneTest {
protected:
    // The base set-up runs first because the cloud path is built from dir. The account starts
    // signed out, and opening the menu signs it in.
    void SetUp() override {
        MenuSceneTest::SetUp();
        account = std::make_shared<FakeSignIn::State>();
        account->cloud = dir / "cloud";
        rs::GameServices::SetSignInProvider(std::make_unique<FakeSignIn>(account));
    }
    void TearDown() override {
        // Forced statuses live in SavedGames, not in the fixture, so one left set would fail
        // requests in the next test.
        for (const rs::SavedGameRequest request :
             {rs::SavedGameRequest::Open, rs::SavedGameRequest::Read, rs::SavedGameRequest::Commit,
              rs::SavedGameRequest::Delete}) {
            rs::SavedGames::ForceStatus(request, std::nullopt);
        }
        MenuSceneTest::TearDown();
        // Removed only after the base teardown, so a provider is still installed while that runs.
        rs::GameServices::SetSignInProvider(nullptr);
    }

    // A returning profile at the chapter given, first played at the time given.
    void Profile(int chapter, rs::DateTime firstPlay, const std::function<void(UserData&)>& change = {}) {
        ReturningProfile([&](UserData& profile) {
            profile.LastUnlockChapter = chapter;
            profile.FirstPlayTime = firstPlay;
            // Runs after the chapter and the first play time are set, so a test's change can
            // override both.
            if (change) {
                change(profile);
            }
        });
        // Past chapter 2 the rescue event's introduction would cover the home tab's buttons.
        rs::SaveStore::Default().SetBool(KeySave::IsQueenShow, true);
    }
    // Call this after Profile and CloudCopy: the sign-in during opening reads the cloud copy, and
    // a copy written later would not be in OldUserData.
    void OpenMenuWithCloud() {
        OpenMenu();
        cloud = PlayServiceControl::_instance.get();
        ASSERT_NE(cloud, nullptr);
        settings = rs::FindObjectOfType<SettingControl>();
        ASSERT_NE(settings, nullptr);
    }
    // The Save and Load buttons sit in this panel, so it has to be open before a test clicks them.
    void OpenSettings() {
        ClickOn(*settings->SettingBtn);
        ASSERT_TRUE(settings->SettingObjectPanel->activeInHierarchy());
    }

    // Writes a cloud copy of the profile as another device would have committed it.
    void CloudCopy(const UserData& profile, rs::TimeSpan played = rs::TimeSpan::FromSeconds(1)) {
        // Open refuses with AuthenticationError while nobody is signed in. The flag is raised for
        // this write only and then put back, so the menu still goes through its own sign-in.
        const bool wasSignedIn = account->signedIn;
        account->signedIn = true;
        // The callbacks capture locals by reference, and the flag is restored right after the
        // call, so this relies on requests being answered before they return.
        rs::SavedGames::Open(PlayServiceControl::kSaveName, rs::SavedGameSource::ReadCacheOrNetwork,
                             rs::SavedGameConflict::UseLongestPlaytime,
                             [&](rs::SavedGameStatus status, const rs::SavedGameMetadata& game) {
                                 ASSERT_EQ(status, rs::SavedGameStatus::Success);
                                 const std::string json = rs::JsonRecord::ToJson(profile);
                                 // A commit is accepted only over metadata that came from Open,
                                 // hence the nesting. The short default played time does not block
                                 // later uploads, because a commit over a fresh open replaces the
                                 // copy whatever its time.
                                 rs::SavedGames::CommitUpdate(
                                     game, {"other device", played}, {json.begin(), json.end()},
                                     [](rs::SavedGameStatus committed, const rs::SavedGameMetadata&) {
                                         ASSERT_EQ(committed, rs::SavedGameStatus::Success);
                                     });
                             });
        account->signedIn = wasSignedIn;
    }
    // The cloud copy's bytes and metadata as the account holds them now.
    struct Stored {
        rs::SavedGameMetadata metadata;
        std::string text;
    };
    // Looks with the sign-in flag raised for the moment, so it also works in tests whose sign-in
    // failed. With nothing committed the revision is 0 and the text is empty.
    Stored CloudNow() {
        Stored stored;
        const bool wasSignedIn = account->signedIn;
        account->signedIn = true;
        rs::SavedGames::Open(PlayServiceControl::kSaveName, rs::SavedGameSource::ReadCacheOrNetwork,
                             rs::SavedGameConflict::UseLongestPlaytime,
                             [&](rs::SavedGameStatus, const rs::SavedGameMetadata& game) {
                                 stored.metadata = game;
                                 rs::SavedGames::ReadBinaryData(
                                     game, [&](rs::SavedGameStatus, const std::vector<uint8_t>& data) {
                                         stored.text.assign(data.begin(), data.end());
                                     });
                             });
        account->signedIn = wasSignedIn;
        return stored;
    }
    // Tests count uploads with this: a successful commit raises the revision by one, so a copy
    // written once by CloudCopy reads 1 and a profile saved over it reads 2.
    int CloudRevision() { return static_cast<int>(CloudNow().metadata.revision); }

    // The texts of the toasts on screen, oldest first.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        // Before a toast control exists the list is empty. A toast without a text object still
        // takes a place, as an empty string.
        if (const TogleMessageControl* toasts = TogleMessageControl::_instance.get()) {
            for (const QueenMessage* toast : toasts->gameObject()->GetComponentsInChildren<QueenMessage>()) {
                texts.push_back(toast->IMessage ? toast->IMessage->text : std::string());
            }
        }
        return texts;
    }
    // Matches the whole text, and any toast still on screen counts, not just the newest.
    bool Toasted(const std::string& text) const {
        const std::vector<std::string> shown = Toasts();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }

    std::shared_ptr<FakeSignIn::State> account;
    // Not owned: both point into the open menu scene and are null until OpenMenuWithCloud.
    PlayServiceControl* cloud = nullptr;
    SettingControl* settings = nullptr;
};

}  // namespace live_test
