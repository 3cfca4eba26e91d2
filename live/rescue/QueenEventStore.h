#pragma once

#include <vector>

#include "core/services/UserData.h"
#include "platform/data/DateTime.h"

// The rescue event's five values, kept both in the profile and under their old store entries. A
// read takes the profile's field once its IsNew flag is set; before that it moves the stored entry
// into the profile once. Every write goes to both, so the two agree.
class QueenEventStore {
public:
    static constexpr int kLockCount = 7;
    static constexpr int kPieceChapters = 129;
    static constexpr int kPiecesPerChapter = 4;

    static std::vector<int> KeySlots(UserData& profile);
    static std::vector<int> Pieces(UserData& profile);
    static bool Complete(UserData& profile);
    static bool Reward(UserData& profile);
    static rs::DateTime StartDate(UserData& profile);

    static void WriteKeySlots(UserData& profile, const std::vector<int>& slots);
    static void WriteComplete(UserData& profile);
    static void WriteReward(UserData& profile);

    // The profile already holds a set-up event (a profile restored on a fresh device).
    static bool HeldByProfile(const UserData& profile);
    // Fresh values into both: seven empty locks, four drops for every chapter, started now.
    static void SetUp(UserData& profile);
    // A profile that holds the event gives its values back to the store entries it lacks.
    static void RestoreStoreFromProfile(const UserData& profile);
    // The stored entries, as they stand now, into the profile (after something rewrote them).
    static void RereadStore(UserData& profile);
};
