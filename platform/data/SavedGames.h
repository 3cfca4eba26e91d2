#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DateTime.h"
#include "platform/data/TimeSpan.h"

namespace rs {

// How a saved-games request ended.
enum class SavedGameStatus { Success, TimeOut, InternalError, AuthenticationError, BadInput };

// Where an open reads from; the local cloud folder is both.
enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };

// Which version survives when another device committed since this one opened.
enum class SavedGameConflict { UseLongestPlaytime, UseMostRecentlySaved };

// The requests tests can make fail.
enum class SavedGameRequest { Open, Read, Commit, Delete };

struct SavedGameMetadata {
    std::string name;
    std::string description;
    TimeSpan totalTimePlayed;
    DateTime lastModified;
    int64_t revision = 0;  // 0: nothing committed yet
    bool isOpen = false;
    SavedGameConflict conflict = SavedGameConflict::UseLongestPlaytime;
};

struct SavedGameUpdate {
    std::string description;
    std::optional<TimeSpan> playedTime;  // none keeps the stored played time
};

// The device's game services, saved-games half: named saved games of the signed-in account, kept
// as files in the account's cloud folder, so every save directory given one cloud folder shares
// them like two devices of one account. Each request calls done exactly once, before it returns.
class SavedGames {
public:
    using Opened = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
    using Read = std::function<void(SavedGameStatus, const std::vector<uint8_t>&)>;
    using Done = std::function<void(SavedGameStatus)>;

    static constexpr const char* kFolder = "saved_games";

    static void Open(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                     Opened done);
    static void ReadBinaryData(const SavedGameMetadata& game, Read done);
    // A commit over a version another device wrote since the open is settled by the open's rule;
    // the metadata handed back is the version that was kept.
    static void CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                             const std::vector<uint8_t>& data, Opened done);
    static void Delete(const SavedGameMetadata& game, Done done);

    // Every later request of that kind fails with the status, until cleared with none.
    static void ForceStatus(SavedGameRequest request, std::optional<SavedGameStatus> status);
};

}  // namespace rs
