/*
 * Opens, reads, commits and deletes named games, each kept as one JSON file in the signed-in
 * account's cloud folder. A public request runs its Locked helper, which gets the folder through
 * EnterFolder and answers a status; the callback runs once the helper has returned and its lock is
 * gone. The revision in the file ties requests together: an open hands it out, and a commit
 * compares it with the file's current one to notice a write made in between. Read, commit and
 * delete need metadata with isOpen set.
 */
#include "platform/data/SavedGames.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameServices.h"

namespace rs {
namespace {

namespace fs = std::filesystem;

// One slot per SavedGameRequest, indexed by the enum's value (Open is 0, Delete is 3), so a fifth
// request needs a longer array.
std::array<std::optional<SavedGameStatus>, 4>& Forced() {
    static std::array<std::optional<SavedGameStatus>, 4> forced;
    return forced;
}

std::optional<SavedGameStatus> ForcedFor(SavedGameRequest request) {
    return Forced()[static_cast<size_t>(request)];
}

// Names become file names: anything that could leave the folder or hide the file is refused.
bool ValidName(const std::string& name) {
    // The leading dot rules out ".." as well as hidden files.
    if (name.empty() || name.size() > 100 || name.front() == '.') {
        return false;
    }
    // unsigned char keeps std::isalnum defined for bytes above 127. A slash is not accepted, so
    // "slot-1.b" passes and "a/b" does not.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '_' || c == '-' || c == '.';
    });
}

// The account's folder, or the status that stops the request.
std::optional<SavedGameStatus> Refusal(fs::path& folder) {
    if (!GameServices::IsAuthenticated()) {
        return SavedGameStatus::AuthenticationError;
    }
    const fs::path cloud = GameServices::CloudDirectory();
    if (cloud.empty()) {
        return SavedGameStatus::InternalError;
    }
    folder = cloud / SavedGames::kFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        DevLog().error("saved games: cannot make {}: {}", folder.string(), ec.message());
        return SavedGameStatus::InternalError;
    }
    return std::nullopt;
}

// Holds the account folder's lock, so two devices never interleave a read and a write.
class FolderLock {
public:
    // Waits in flock until any other holder lets go. The lock belongs to this one open of the
    // file, so a second FolderLock on the folder waits even within the same process. When the open
    // or the lock fails, fd_ is -1 and held() answers false.
    explicit FolderLock(const fs::path& folder)
        : fd_(::open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) {
            ::flock(fd_, LOCK_UN);
            ::close(fd_);
        }
    }
    // Leaves -1 behind, so the lock is released once, by its last owner. EnterFolder needs this to
    // hand the lock out inside LockedFolder.
    FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock& operator=(FolderLock&&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

// One game file in memory. The file holds neither isOpen nor conflict, so Load leaves both at
// their defaults.
struct StoredGame {
    SavedGameMetadata metadata;
    std::vector<uint8_t> data;
};

std::string ToHex(const std::vector<uint8_t>& data) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(data.size() * 2);
    for (const uint8_t byte : data) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xf]);
    }
    return text;
}

// The reverse of ToHex: "2f" gives 2 * 16 + 15 = 47. An odd length or any character outside 0-9
// and a-f, uppercase included, answers none; an empty text is valid and gives no bytes.
std::optional<std::vector<uint8_t>> FromHex(const std::string& text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    data.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            return -1;
        };
        const int high = nibble(text[i]);
        const int low = nibble(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        data.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return data;
}

fs::path FileOf(const fs::path& folder, const std::string& name) {
    return folder / (name + ".json");
}

// None when the game was never committed; an unreadable file is reported, never replaced blindly.
std::optional<StoredGame> Load(const fs::path& file, const std::string& name, bool& broken) {
    broken = false;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, a parse failure gives a value that is not an object, so it lands in the
    // broken case below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("revision") || !json["revision"].is_number_integer() ||
        !json.contains("data") || !json["data"].is_string()) {
        broken = true;
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> data = FromHex(json["data"].get<std::string>());
    if (!data) {
        broken = true;
        return std::nullopt;
    }
    StoredGame game;
    game.metadata.name = name;
    game.metadata.revision = json["revision"].get<int64_t>();
    game.metadata.description = json.value("description", "");
    game.metadata.totalTimePlayed = TimeSpan::FromMilliseconds(json.value("playedMilliseconds", int64_t{0}));
    game.metadata.lastModified =
        DateTime::ParseIso(json.value("modified", "")).value_or(DateTime::MinValue());
    game.data = std::move(*data);
    return game;
}

bool Write(const fs::path& file, const StoredGame& game) {
    const nlohmann::json json = {{"revision", game.metadata.revision},
                                 {"description", game.metadata.description},
                                 {"playedMilliseconds", game.metadata.totalTimePlayed.totalMilliseconds()},
                                 {"modified", game.metadata.lastModified.ToIso()},
                                 {"data", ToHex(game.data)}};
    // Written beside and renamed over, so a reader never sees half a file.
    const fs::path temporary = file.string() + ".tmp-" + std::to_string(::getpid());
    {
        // The process id keeps two processes from sharing one temporary file. The inner block
        // closes the stream before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump();
        out.flush();
        // The stream's error state stays set, so one check here catches a failed open, write or
        // flush. The earlier save is still untouched.
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    return !ec;
}

// The commit that was kept when another device wrote since the open.
bool IncomingWins(const SavedGameMetadata& opened, const StoredGame& stored, const TimeSpan incomingPlayed) {
    // The rule was chosen at open and travels in the metadata. Under UseLongestPlaytime an
    // incoming 90 minutes loses to a stored 120, and equal times go to the incoming commit.
    if (opened.conflict == SavedGameConflict::UseMostRecentlySaved) {
        return true;
    }
    return incomingPlayed >= stored.metadata.totalTimePlayed;
}

}  // namespace

void SavedGames::ForceStatus(SavedGameRequest request, std::optional<SavedGameStatus> status) {
    Forced()[static_cast<size_t>(request)] = status;
}

namespace {

// The account folder held under its lock for one request.
struct LockedFolder {
    fs::path path;
    FolderLock lock;
};
using FolderEntry = std::variant<SavedGameStatus, LockedFolder>;

// What every request does first: a forced status, a game not opened or badly named, a folder
// refused or a lock not had stop it; otherwise it gets the locked folder.
FolderEntry EnterFolder(SavedGameRequest request, const std::string& name, bool opened) {
    if (const auto forced = ForcedFor(request)) {
        return *forced;
    }
    // Checked before Refusal and the lock, so bad input neither creates the folder nor waits for
    // another holder.
    if (!opened || !ValidName(name)) {
        return SavedGameStatus::BadInput;
    }
    fs::path folder;
    if (const auto refused = Refusal(folder)) {
        return *refused;
    }
    FolderLock lock(folder);
    if (!lock.held()) {
        return SavedGameStatus::InternalError;
    }
    // The lock moves into the result, so the folder stays locked for as long as the caller keeps
    // the entry.
    return LockedFolder{std::move(folder), std::move(lock)};
}

// Each request works under the folder's lock and answers after letting it go, so an answer may
// start the next request.
SavedGameStatus OpenLocked(const std::string& name, SavedGameConflict conflict, SavedGameMetadata& metadata) {
    // Set before anything can stop the request, so a failed open still hands back the name and
    // rule it was given, with isOpen false.
    metadata.name = name;
    metadata.conflict = conflict;
    const FolderEntry entry = EnterFolder(SavedGameRequest::Open, name, true);
    if (const auto* refused = std::get_if<SavedGameStatus>(&entry)) {
        return *refused;
    }
    const fs::path& folder = std::get<LockedFolder>(entry).path;
    bool broken = false;
    if (const std::optional<StoredGame> stored = Load(FileOf(folder, name), name, broken)) {
        metadata = stored->metadata;
        metadata.conflict = conflict;
    } else if (broken) {
        DevLog().error("saved games: {} cannot be read", FileOf(folder, name).string());
        return SavedGameStatus::InternalError;
    }
    // A game with no file opens too, at revision 0; its file is first made by a commit.
    metadata.isOpen = true;
    return SavedGameStatus::Success;
}

// Reads the file as it is now, without comparing revisions. A game never committed is a Success
// that leaves data as it was passed in.
SavedGameStatus ReadLocked(const SavedGameMetadata& game, std::vector<uint8_t>& data) {
    const FolderEntry entry = EnterFolder(SavedGameRequest::Read, game.name, game.isOpen);
    if (const auto* refused = std::get_if<SavedGameStatus>(&entry)) {
        return *refused;
    }
    const fs::path& folder = std::get<LockedFolder>(entry).path;
    bool broken = false;
    if (std::optional<StoredGame> stored = Load(FileOf(folder, game.name), game.name, broken)) {
        data = std::move(stored->data);
    } else if (broken) {
        return SavedGameStatus::InternalError;
    }
    return SavedGameStatus::Success;
}

// Load, the decision and Write share one lock, so no other commit lands between them. Success does
// not mean this commit's data was stored: kept tells which version survived, and on a failure it
// is the caller's own metadata.
SavedGameStatus CommitLocked(const SavedGameMetadata& game, const SavedGameUpdate& update,
                             const std::vector<uint8_t>& data, SavedGameMetadata& kept) {
    kept = game;
    const FolderEntry entry = EnterFolder(SavedGameRequest::Commit, game.name, game.isOpen);
    if (const auto* refused = std::get_if<SavedGameStatus>(&entry)) {
        return *refused;
    }
    const fs::path& folder = std::get<LockedFolder>(entry).path;
    const fs::path file = FileOf(folder, game.name);
    bool broken = false;
    const std::optional<StoredGame> stored = Load(file, game.name, broken);
    if (broken) {
        return SavedGameStatus::InternalError;
    }
    const int64_t storedRevision = stored ? stored->metadata.revision : 0;
    const TimeSpan played =
        update.playedTime.value_or(stored ? stored->metadata.totalTimePlayed : game.totalTimePlayed);
    // A different revision means the file changed since the open. With equal revisions the commit
    // goes in whatever its played time.
    if (stored && storedRevision != game.revision && !IncomingWins(game, *stored, played)) {
        DevLog().info("saved games: {} kept the version with the longer played time", game.name);
        kept = stored->metadata;
        // The survivor is handed back open and at its own revision, so a following commit made
        // with it matches the file.
        kept.isOpen = true;
        kept.conflict = game.conflict;
        return SavedGameStatus::Success;
    }
    StoredGame next;
    next.metadata.name = game.name;
    // Above both numbers, so older metadata no longer matches: opened at 3 with 5 stored gives 6.
    // If the file was deleted meanwhile, opened at 3 gives 4 and does not start again at 1.
    next.metadata.revision = std::max(storedRevision, game.revision) + 1;
    next.metadata.description = update.description;
    next.metadata.totalTimePlayed = played;
    next.metadata.lastModified = DateTime::Now();
    next.data = data;
    if (!Write(file, next)) {
        DevLog().error("saved games: cannot write {}", file.string());
        return SavedGameStatus::InternalError;
    }
    kept = next.metadata;
    kept.isOpen = true;
    kept.conflict = game.conflict;
    return SavedGameStatus::Success;
}

// Deletes whatever revision is there, without a conflict check. A file already gone sets no error,
// so that is a Success too.
SavedGameStatus DeleteLocked(const SavedGameMetadata& game) {
    const FolderEntry entry = EnterFolder(SavedGameRequest::Delete, game.name, game.isOpen);
    if (const auto* refused = std::get_if<SavedGameStatus>(&entry)) {
        return *refused;
    }
    const fs::path& folder = std::get<LockedFolder>(entry).path;
    std::error_code ec;
    fs::remove(FileOf(folder, game.name), ec);
    return ec ? SavedGameStatus::InternalError : SavedGameStatus::Success;
}

}  // namespace

// The source does not change what is read. A request started from done takes the folder lock anew;
// if this one still held it, that request would wait forever.
void SavedGames::Open(const std::string& name, SavedGameSource /*source*/, SavedGameConflict conflict,
                      Opened done) {
    SavedGameMetadata metadata;
    const SavedGameStatus status = OpenLocked(name, conflict, metadata);
    if (done) {
        done(status, metadata);
    }
}

void SavedGames::ReadBinaryData(const SavedGameMetadata& game, Read done) {
    std::vector<uint8_t> data;
    const SavedGameStatus status = ReadLocked(game, data);
    if (done) {
        done(status, data);
    }
}

// The metadata passed in keeps its old revision. A caller that commits again needs the metadata
// from done, or its next commit is treated as a conflict with its own last one.
void SavedGames::CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                              const std::vector<uint8_t>& data, Opened done) {
    SavedGameMetadata kept;
    const SavedGameStatus status = CommitLocked(game, update, data, kept);
    if (done) {
        done(status, kept);
    }
}

void SavedGames::Delete(const SavedGameMetadata& game, Done done) {
    const SavedGameStatus status = DeleteLocked(game);
    if (done) {
        done(status);
    }
}

}  // namespace rs
