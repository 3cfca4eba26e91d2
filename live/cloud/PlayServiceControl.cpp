/*
 * Signs the player in when the component starts, then keeps one cloud copy of the profile in step
 * with the local one on request. The sign-in result sets LoginStatus, which gates saving, loading
 * and deleting, and a successful sign-in also reads the cloud copy into OldUserData. The save
 * paths compare that copy with the local profile before they reach Upload. Loading writes the
 * cloud profile into the local stores and then reloads the menu scene. Cloud work runs through
 * chained callbacks, which hold a Ref to the component and test it before using it.
 */
#include "live/cloud/PlayServiceControl.h"

#include <string_view>
#include <utility>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeySave.h"
#include "core/services/Wallet.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/Localization.h"
#include "platform/data/PlayedTime.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/LocalUser.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(PlayServiceControl);

namespace {

constexpr const char* kMenuScene = "Main Menu";

// A button missing from the scene is skipped, so a panel without, say, a delete button still binds
// the others.
void Bind(const rs::Ref<rs::Button>& button, rs::Component* owner, std::function<void()> action) {
    if (button) {
        button->onClick.Add(owner, std::move(action));
    }
}

// The switch has no default, so compilers that check enum switches can point out a newly added
// status. A value outside the listed ones falls through to "unknown".
const char* StatusName(rs::SavedGameStatus status) {
    switch (status) {
        case rs::SavedGameStatus::Success:
            return "success";
        case rs::SavedGameStatus::TimeOut:
            return "time-out";
        case rs::SavedGameStatus::InternalError:
            return "internal error";
        case rs::SavedGameStatus::AuthenticationError:
            return "authentication error";
        case rs::SavedGameStatus::BadInput:
            return "bad input";
    }
    return "unknown";
}

// Reading, saving, loading and deleting all open the save here, so they share one name and one
// conflict rule. A different name or rule in one of them would make it work on another copy.
void OpenSave(rs::SavedGames::Opened done) {
    rs::SavedGames::Open(PlayServiceControl::kSaveName, rs::SavedGameSource::ReadCacheOrNetwork,
                         rs::SavedGameConflict::UseLongestPlaytime, std::move(done));
}

// Copies the characters without a terminating zero. ParseProfile matches this by passing the size
// along with the pointer.
std::vector<uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

void PlayServiceControl::Awake() {
    _instance = this;
    Corvex::HookSlot<CloudAutoSave>::Install(this);
}

void PlayServiceControl::OnDestroy() {
    Corvex::HookSlot<CloudAutoSave>::Uninstall(this);
    rs::PlayedTime::Flush();
    // Another instance may already have put itself here in its Awake, and clearing without this
    // test would drop that newer one.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void PlayServiceControl::Start() {
    BindButtons();
    // Forgets any copy held before this sign-in, so the age check works only with what is read or
    // written from here on.
    OldUserData.reset();
    rs::GameServices::Activate();
    // The sign-in can finish after the menu is gone. The Ref lets the callback notice that, where
    // a captured raw pointer would dangle.
    const rs::Ref<PlayServiceControl> self(this);
    rs::GameServices::Authenticate([self](rs::SignInStatus status) {
        if (PlayServiceControl* control = self.get()) {
            control->scuccessCallBack(status);
        }
    });
}

void PlayServiceControl::BindButtons() {
    Bind(LoadBtn, this, [this] { CheckLoadBtn(); });
    Bind(SaveBtn, this, [this] { CheckSaveBtn(); });
    // The confirm buttons act directly. In particular, the save button below calls SaveData, which
    // has no age check, because pressing it is the player's consent to overwrite the older cloud
    // profile.
    Bind(PopupLoadBtn, this, [this] {
        ShowPopup(PopupAskLoad, false);
        LoadData();
    });
    Bind(PopupSaveBtn, this, [this] {
        ShowPopup(PopupAskSave, false);
        SaveData();
    });
    Bind(DeleteBtn, this, [this] { DeleteSavedGame(); });
    // Each close button hides both confirmations, so it does not matter which popup it belongs to.
    // Hiding one that is already hidden changes nothing.
    for (const rs::Ref<rs::Button>& close : PopupCloseBtns) {
        Bind(close, this, [this] {
            ShowPopup(PopupAskLoad, false);
            ShowPopup(PopupAskSave, false);
        });
    }
}

void PlayServiceControl::Update() {
    // Counts the click guard down. From 2 seconds with frames of 0.5, four updates bring TimeClick
    // to 0 and the fifth makes clicks available again.
    if (TimeClick > 0) {
        AvaliableClick = false;
        TimeClick -= rs::Time::deltaTime();
    } else {
        AvaliableClick = true;
    }
}

void PlayServiceControl::ShowPopup(const rs::Ref<rs::GameObject>& popup, bool shown) const {
    if (popup) {
        popup->SetActive(shown);
    }
}

std::string PlayServiceControl::Term(const char* term) {
    return rs::Localization::Get(term);
}

std::string PlayServiceControl::Description() {
    return std::string(kDescriptionPrefix) + rs::DateTime::Now().ToText();
}

void PlayServiceControl::showqueenMeessage(const std::string& text) const {
    // Without a toast component in the scene the message is dropped, so callers need no check of
    // their own.
    if (TogleMessageControl* toast = TogleMessageControl::_instance.get()) {
        toast->ShowTogleMessage(text);
    }
}

// ---- Sign-in and the read of the cloud copy -------------------------------------------------------

void PlayServiceControl::scuccessCallBack(rs::SignInStatus status) {
    switch (status) {
        case rs::SignInStatus::Success:
            // Has to be set before LoadCheckUserData, which returns at once while LoginStatus is
            // false.
            LoginStatus = true;
            LoadCheckUserData();
            if (GGUserID) {
                GGUserID->text = std::string(kUserLabel) + rs::LocalUser::UserName();
            }
            break;
        case rs::SignInStatus::InternalError:
            if (StatusTxt) {
                StatusTxt->text = "InternalError";
            }
            LoginStatus = false;
            break;
        default:
            if (StatusTxt) {
                StatusTxt->text = "Log failse";
            }
            LoginStatus = false;
            break;
    }
}

void PlayServiceControl::LoadCheckUserData() {
    LoadedOldSaveStatus = false;
    if (!LoginStatus) {
        return;
    }
    // Set when the read begins, not when it ends. Whether a copy really arrived is told by
    // OldUserData having a value.
    LoadedOldSaveStatus = true;
    const rs::Ref<PlayServiceControl> self(this);
    rs::LocalUser::Authenticate([self](bool signedIn) {
        if (!signedIn || !self) {
            rs::DevLog().warn("cloud save: the second sign-in failed; no cloud copy read");
            return;
        }
        OpenSave([self](rs::SavedGameStatus opened, const rs::SavedGameMetadata& game) {
            if (opened != rs::SavedGameStatus::Success) {
                rs::DevLog().warn("cloud save: open for reading ended in {}", StatusName(opened));
                return;
            }
            rs::SavedGames::ReadBinaryData(
                game, [self](rs::SavedGameStatus read, const std::vector<uint8_t>& data) {
                    if (read != rs::SavedGameStatus::Success) {
                        rs::DevLog().warn("cloud save: read ended in {}", StatusName(read));
                        return;
                    }
                    if (PlayServiceControl* control = self.get()) {
                        control->OldUserData = ParseProfile(data);
                    }
                });
        });
    });
}

std::optional<UserData> PlayServiceControl::ParseProfile(const std::vector<uint8_t>& data) {
    // No bytes means no profile, so the caller gets an empty optional instead of a profile full of
    // default values.
    if (data.empty()) {
        return std::nullopt;
    }
    return rs::JsonRecord::FromJson<UserData>(
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

// ---- The age rule ------------------------------------------------------------------------------

long long PlayServiceControl::AgeMinutes(const UserData& profile) {
    // The cast cuts the fraction off: 90.7 minutes become 90.
    return static_cast<long long>((rs::DateTime::Now() - profile.FirstPlayTime).totalMinutes());
}

bool PlayServiceControl::CloudIsOlder(const UserData& local, const UserData& cloud) {
    // A larger age means an earlier start. With the cloud at 100 minutes and the local profile at
    // 99, 99 >= 99 holds and the cloud is older; with both at 100, 99 >= 100 fails. Equal ages
    // therefore count as the same profile and raise no question.
    return AgeMinutes(cloud) - 1 >= AgeMinutes(local);
}

// ---- Saving ------------------------------------------------------------------------------------

void PlayServiceControl::CheckSaveBtn() {
    if (!AvaliableClick) {
        return;
    }
    // The save and load buttons share this guard, so a click on one also blocks the other for two
    // seconds.
    TimeClick = kClickGuardSeconds;
    // Closed here as well, because Update would do it only on its next run and a second click
    // could slip in before that.
    AvaliableClick = false;
    const UserData profile = MyUserData::LoadUserData();
    // The first failing condition decides the message: chapter, then sign-in, then age. A profile
    // at chapter 3 is turned away even when signed in, and one at chapter 4 goes on.
    if (profile.LastUnlockChapter < kSaveChapter) {
        showqueenMeessage(Term("Txt_Needlv4"));
    } else if (!LoginStatus) {
        showqueenMeessage(Term("Txt_MesNotLogin"));
    } else if (OldUserData && CloudIsOlder(profile, *OldUserData)) {
        ShowPopup(PopupAskSave, true);
    } else {
        SaveData();
    }
}

void PlayServiceControl::SaveData() {
    // Checked again because the confirmation popup's button calls this method without passing
    // through CheckSaveBtn.
    if (!LoginStatus) {
        showqueenMeessage(Term("Txt_MesNotLogin"));
        return;
    }
    Upload(false);
}

void PlayServiceControl::HiddenSaveData() {
    // Unlike SaveData, this gives up without a toast, since the player did not ask for the save.
    if (!LoginStatus) {
        return;
    }
    Upload(true);
}

void PlayServiceControl::AutoSaveCheck() {
    if (!LoginStatus) {
        rs::DevLog().info("cloud save: not signed in; no silent save");
        return;
    }
    // A silent save cannot ask the player, so where CheckSaveBtn would open the confirmation this
    // one leaves the cloud copy alone.
    if (OldUserData && CloudIsOlder(MyUserData::LoadUserData(), *OldUserData)) {
        rs::DevLog().info("cloud save: the cloud profile was started earlier; no silent save");
        return;
    }
    HiddenSaveData();
}

void PlayServiceControl::Upload(bool silent) {
    // The profile is taken once, before any cloud call. Changes made while the upload is under way
    // are not in it and wait for the next save.
    const UserData profile = GetUserDataAddCurrency();
    const std::string json = rs::JsonRecord::ToJson(profile);
    const rs::Ref<PlayServiceControl> self(this);
    // Shared by the open and commit steps. Each failure is logged, but a toast appears only for a
    // save the player asked for, and only while the component still exists.
    const auto fail = [self, silent](const char* step, rs::SavedGameStatus status) {
        rs::DevLog().warn("cloud save: {} ended in {}", step, StatusName(status));
        if (!silent && self) {
            self->showqueenMeessage(Term("Txt_MesError"));
        }
    };
    // Everything is captured by value, since the callback may run after Upload has returned and
    // its locals are gone.
    OpenSave(
        [self, silent, profile, json, fail](rs::SavedGameStatus opened, const rs::SavedGameMetadata& game) {
            if (opened != rs::SavedGameStatus::Success) {
                fail("open for saving", opened);
                return;
            }
            // The played time lets a conflict between two devices keep the copy played longest.
            const rs::SavedGameUpdate update{Description(), rs::PlayedTime::Total()};
            rs::SavedGames::CommitUpdate(
                game, update, Bytes(json),
                [self, silent, profile, fail](rs::SavedGameStatus committed, const rs::SavedGameMetadata&) {
                    if (committed != rs::SavedGameStatus::Success) {
                        fail("commit", committed);
                        return;
                    }
                    PlayServiceControl* control = self.get();
                    // The commit has already succeeded at this point; with the component gone,
                    // only the remembered copy and the toast are skipped.
                    if (control == nullptr) {
                        return;
                    }
                    // The remembered copy becomes what was just uploaded. The next age check then
                    // compares profiles with the same first play time and does not ask again after
                    // a confirmed overwrite.
                    control->OldUserData = profile;
                    if (!silent) {
                        control->showqueenMeessage(Term("Txt_MesSaveComplete"));
                    }
                });
        });
}

// Puts the wallet's balances into the profile before it is uploaded. Despite being const, it also
// writes the result to the local save, so calling it is more than a read.
UserData PlayServiceControl::GetUserDataAddCurrency() const {
    UserData profile = MyUserData::LoadUserData();
    Wallet::Default().MirrorInto(profile);
    MyUserData::SaveUsetData(profile);
    return profile;
}

// The way back from GetUserDataAddCurrency: the balances carried in the profile go into the
// wallet.
void PlayServiceControl::LoadCurrency(const UserData& profile) {
    Wallet::Default().RestoreFrom(profile);
}

// ---- Loading -----------------------------------------------------------------------------------

void PlayServiceControl::CheckLoadBtn() {
    if (!AvaliableClick) {
        return;
    }
    TimeClick = kClickGuardSeconds;
    AvaliableClick = false;
    if (LoginStatus) {
        ShowPopup(PopupAskLoad, true);
    } else {
        showqueenMeessage(Term("Txt_MesNotLogin"));
    }
}

void PlayServiceControl::LoadData() {
    // The popup's button comes here directly, so sign-in is tested again and not taken over from
    // CheckLoadBtn.
    if (!LoginStatus) {
        showqueenMeessage(Term("Txt_MesNotLogin"));
        return;
    }
    const rs::Ref<PlayServiceControl> self(this);
    rs::LocalUser::Authenticate([self](bool signedIn) {
        if (!signedIn || !self) {
            rs::DevLog().warn("cloud save: the second sign-in failed; nothing loaded");
            return;
        }
        OpenSave([self](rs::SavedGameStatus opened, const rs::SavedGameMetadata& game) {
            if (opened != rs::SavedGameStatus::Success) {
                rs::DevLog().warn("cloud save: open for loading ended in {}", StatusName(opened));
                if (self) {
                    self->showqueenMeessage(Term("Txt_MesError"));
                }
                return;
            }
            // Copied out now, because the game reference belongs to this callback and the read
            // below may finish after it has ended.
            const rs::TimeSpan played = game.totalTimePlayed;
            rs::SavedGames::ReadBinaryData(
                game, [self, played](rs::SavedGameStatus read, const std::vector<uint8_t>& data) {
                    PlayServiceControl* control = self.get();
                    // Tested before anything is written, so a load that finishes after the
                    // component is gone leaves the local data as it was.
                    if (control == nullptr) {
                        return;
                    }
                    if (read != rs::SavedGameStatus::Success) {
                        rs::DevLog().warn("cloud save: read for loading ended in {}", StatusName(read));
                        control->showqueenMeessage(Term("Txt_MesError"));
                        return;
                    }
                    const std::optional<UserData> profile = ParseProfile(data);
                    // An empty cloud copy ends here with its own message, before the first local
                    // write, so the player's current progress stays.
                    if (!profile) {
                        control->showqueenMeessage(Term("Txt_MesNullData"));
                        return;
                    }
                    // The profile, the separate entries, the played time and the balances are all
                    // written before the scene loads. The menu then starts from restored data;
                    // loading it earlier could show the old values.
                    MyUserData::SaveUsetData(*profile);
                    RestoreStoreEntries(*profile);
                    // Takes over the played time stored with the cloud copy, because Upload sends
                    // this total and conflicts are settled by the longest one.
                    rs::PlayedTime::Set(played);
                    control->showqueenMeessage(Term("Txt_MesLoadComplete"));
                    LoadCurrency(*profile);
                    rs::SceneManager::LoadScene(kMenuScene);
                });
        });
    });
}

void PlayServiceControl::RestoreStoreEntries(const UserData& profile) {
    // Readers of these entries set their feature up anew when the entry is missing or stale, so
    // the restored profile's values go back into them.
    rs::SaveStore& store = rs::SaveStore::Default();
    // Groups the writes, so the entries restored from one profile belong to a single transaction.
    store.InTransaction([&] {
        // Each entry is written only when the profile's matching flag is set. With IsNewKeySlot
        // false, for example, the local key slot list stays as it is and is not replaced by an
        // unset value.
        if (profile.IsNewKeySlot) {
            store.SetIntList(KeySave::KeySlot, profile.ListKeySlots);
        }
        if (profile.IsNewListPice) {
            store.SetIntList(KeySave::ListPices, profile.ListPice);
        }
        if (profile.IsNewCompleteQueen) {
            store.SetBool(KeySave::CompleteQueen, profile.CompleteQueen);
        }
        if (profile.IsNewQueenReward) {
            store.SetBool(KeySave::QueenReward, profile.QueenReward);
        }
        if (profile.IsNewQueenDateTime) {
            store.SetDateTime(KeySave::QueenDateTime, profile.QueenDateTime);
        }
        if (profile.IsNewTutUi) {
            store.SetBool(KeySave::TutUi, profile.TutUi);
        }
        if (profile.IsNewTutFirstGift) {
            store.SetBool(KeySave::FirstGift, profile.FirstGift);
        }
    });
}

// ---- Deleting ----------------------------------------------------------------------------------

void PlayServiceControl::DeleteSavedGame() {
    // Returns without a message when not signed in, unlike saving and loading from their buttons.
    if (!LoginStatus) {
        return;
    }
    const rs::Ref<PlayServiceControl> self(this);
    OpenSave([self](rs::SavedGameStatus opened, const rs::SavedGameMetadata& game) {
        if (opened != rs::SavedGameStatus::Success) {
            rs::DevLog().warn("cloud save: open for deleting ended in {}", StatusName(opened));
            // Only a time-out or an authentication error is shown to the player; other failures to
            // open are just logged.
            if (self && (opened == rs::SavedGameStatus::TimeOut ||
                         opened == rs::SavedGameStatus::AuthenticationError)) {
                self->showqueenMeessage(kDeleteOpenFailedText);
            }
            return;
        }
        rs::SavedGames::Delete(game, [self](rs::SavedGameStatus deleted) {
            // A failed delete is only logged, so the confirmation toast below appears only after
            // the service has reported success.
            if (deleted != rs::SavedGameStatus::Success) {
                rs::DevLog().warn("cloud save: delete ended in {}", StatusName(deleted));
                return;
            }
            if (self) {
                self->showqueenMeessage(kDeletedText);
            }
        });
    });
}
