/*
 * Keeps the rescue event's key counts, pieces, completion, reward and start date in step between
 * the profile and the save store. Each read goes through Moved, which prefers the profile once its
 * flag is set and otherwise pulls the stored entry across and saves. The writers set the value
 * together with its flag, so that a later read does not fetch an older stored entry. All methods
 * work on the profile object the caller passes in and change that object.
 */
#include "live/rescue/QueenEventStore.h"

#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "platform/data/SaveStore.h"

namespace {

// The one-time move of a stored entry into its profile field. Before the entry exists there is
// nothing to move, so the field is given as it stands and the flag stays clear.
template <class T, class Read>
T Moved(UserData& profile, bool UserData::*flag, T UserData::*field, const char* key, Read read) {
    // A set flag makes the profile the authority; the stored entry is then not even looked at.
    if (profile.*flag) {
        return profile.*field;
    }
    const rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(key)) {
        return profile.*field;
    }
    profile.*field = read(store, key);
    profile.*flag = true;
    // Saved at once, so the value and its flag outlast this profile object and the move is not
    // repeated at the next load.
    MyUserData::SaveUsetData(profile);
    return profile.*field;
}

std::vector<int> ReadList(const rs::SaveStore& store, const char* key) {
    return store.GetIntList(key);
}
bool ReadFlag(const rs::SaveStore& store, const char* key) {
    return store.GetBool(key, false);
}
rs::DateTime ReadDate(const rs::SaveStore& store, const char* key) {
    return store.GetDateTime(key);
}

}  // namespace

std::vector<int> QueenEventStore::KeySlots(UserData& profile) {
    return Moved(profile, &UserData::IsNewKeySlot, &UserData::ListKeySlots, KeySave::KeySlot, ReadList);
}

std::vector<int> QueenEventStore::Pieces(UserData& profile) {
    return Moved(profile, &UserData::IsNewListPice, &UserData::ListPice, KeySave::ListPices, ReadList);
}

bool QueenEventStore::Complete(UserData& profile) {
    return Moved(profile, &UserData::IsNewCompleteQueen, &UserData::CompleteQueen, KeySave::CompleteQueen,
                 ReadFlag);
}

bool QueenEventStore::Reward(UserData& profile) {
    return Moved(profile, &UserData::IsNewQueenReward, &UserData::QueenReward, KeySave::QueenReward,
                 ReadFlag);
}

rs::DateTime QueenEventStore::StartDate(UserData& profile) {
    return Moved(profile, &UserData::IsNewQueenDateTime, &UserData::QueenDateTime, KeySave::QueenDateTime,
                 ReadDate);
}

void QueenEventStore::WriteKeySlots(UserData& profile, const std::vector<int>& slots) {
    profile.ListKeySlots = slots;
    profile.IsNewKeySlot = true;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetIntList(KeySave::KeySlot, slots);
}

// Unlike WriteKeySlots and WriteReward, this changes the profile in memory only. The caller has to
// save it, as ShowComplete does at its end.
void QueenEventStore::WriteComplete(UserData& profile) {
    profile.CompleteQueen = true;
    profile.IsNewCompleteQueen = true;
    rs::SaveStore::Default().SetBool(KeySave::CompleteQueen, true);
}

void QueenEventStore::WriteReward(UserData& profile) {
    profile.QueenReward = true;
    profile.IsNewQueenReward = true;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore::Default().SetBool(KeySave::QueenReward, true);
}

bool QueenEventStore::HeldByProfile(const UserData& profile) {
    // The flag alone is not enough: the list must also have one entry per lock, so an empty or
    // shortened list does not count as an event.
    return profile.IsNewKeySlot && profile.ListKeySlots.size() == static_cast<size_t>(kLockCount);
}

void QueenEventStore::SetUp(UserData& profile) {
    // Taken once, so the profile and the store hold the same moment.
    const rs::DateTime now = rs::DateTime::Now();
    profile.QueenDateTime = now;
    profile.ListKeySlots.assign(kLockCount, 0);
    // Indexed by chapter number, so the 129 entries serve chapters 0 to 128, each starting with 4.
    profile.ListPice.assign(kPieceChapters, kPiecesPerChapter);
    profile.CompleteQueen = false;
    profile.QueenReward = false;
    profile.lockslot = 0;
    profile.queenkey = 0;
    // All five flags go up together; one left clear would make the next read replace the fresh
    // value with the stored entry.
    profile.IsNewKeySlot = profile.IsNewListPice = profile.IsNewCompleteQueen = profile.IsNewQueenReward =
        profile.IsNewQueenDateTime = true;
    MyUserData::SaveUsetData(profile);
    rs::SaveStore& store = rs::SaveStore::Default();
    store.SetDateTime(KeySave::QueenDateTime, now);
    store.SetIntList(KeySave::KeySlot, profile.ListKeySlots);
    store.SetIntList(KeySave::ListPices, profile.ListPice);
    store.SetBool(KeySave::CompleteQueen, false);
    store.SetBool(KeySave::QueenReward, false);
}

// Each entry is tested by itself, so entries the store already has are kept and only the gaps are
// filled.
void QueenEventStore::RestoreStoreFromProfile(const UserData& profile) {
    rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeySave::KeySlot)) {
        store.SetIntList(KeySave::KeySlot, profile.ListKeySlots);
    }
    if (!store.HasKey(KeySave::ListPices)) {
        store.SetIntList(KeySave::ListPices, profile.ListPice);
    }
    if (!store.HasKey(KeySave::CompleteQueen)) {
        store.SetBool(KeySave::CompleteQueen, profile.CompleteQueen);
    }
    if (!store.HasKey(KeySave::QueenReward)) {
        store.SetBool(KeySave::QueenReward, profile.QueenReward);
    }
    if (!store.HasKey(KeySave::QueenDateTime)) {
        store.SetDateTime(KeySave::QueenDateTime, profile.QueenDateTime);
    }
}

void QueenEventStore::RereadStore(UserData& profile) {
    // With the flags clear, the five reads below are called for their side effect: each copies its
    // stored entry and sets its flag again. Where the store has no entry, the profile's value
    // stays and its flag remains clear.
    profile.IsNewKeySlot = profile.IsNewListPice = profile.IsNewCompleteQueen = profile.IsNewQueenReward =
        profile.IsNewQueenDateTime = false;
    KeySlots(profile);
    Pieces(profile);
    Complete(profile);
    Reward(profile);
    StartDate(profile);
    // Needed even if no entry was found, since then no read has saved the cleared flags.
    MyUserData::SaveUsetData(profile);
}
