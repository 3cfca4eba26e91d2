/*
 * Puts a save store in trouble and checks what it reports, what it still reads and what the next
 * launch finds. The troubles are a file-size limit, a read-only file or folder, a damaged file
 * that cannot be renamed, and a death or failed commit inside a transaction. The usual path is to
 * write good data, make writing fail, compare status, log and values, then open the same directory
 * again. Size limits and the kill happen in a child process, which hands its findings back as a
 * string for the parent to compare.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>

#include "TempDir.h"
#include "TestRecords.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/DevLog.h"
#include "support/ChildProcess.h"
#include "support/Unwritable.h"

namespace {

using Status = rs::StoreDatabase::Status;
using test_support::Check;

// The name comes from the database class, so the tests lock or damage the very file the store
// opens. The literals save.db, save.db-wal and save.db-shm further down have to match it.
std::filesystem::path SaveFile(const TempDir& dir) {
    return dir.path() / rs::StoreDatabase::kFileName;
}

// Each call makes a new database object and keeps no pointer to it, so the database closes
// together with the store it is given to.
std::shared_ptr<rs::StoreDatabase> OpenIn(const TempDir& dir) {
    return std::make_shared<rs::StoreDatabase>(SaveFile(dir));
}

// A profile several pages long, so that reading it needs more than the file's first page.
datatest::Profile LongProfile() {
    datatest::Profile profile;
    // The name alone takes 6000 bytes, more than the 4096 the tests set as a size limit.
    profile.PlayerName = std::string(6000, 'n');
    profile.PlayerLevel = 40;
    return profile;
}

// A failed ASSERT_TRUE leaves only this helper, though the test still counts as failed. The store
// is a local, so it is closed before the caller limits or locks the file.
void StoreLongProfile(const TempDir& dir) {
    rs::SaveStore store(OpenIn(dir));
    ASSERT_TRUE(store.SetRecord("UserData", LongProfile()));
    ASSERT_TRUE(store.SetInt("kept", 7));
}  // closing folds the log into the file

// A missing record gives an empty optional, which answers false before anything is dereferenced.
bool HoldsLongProfile(const rs::SaveStore& store) {
    const std::optional<datatest::Profile> profile = store.GetRecord<datatest::Profile>("UserData");
    return profile && profile->PlayerName == LongProfile().PlayerName && profile->PlayerLevel == 40;
}

std::vector<std::string> NamesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets a caller compare the whole list with a literal
    // one.
    std::sort(names.begin(), names.end());
    return names;
}

bool AnythingMovedAside(const std::filesystem::path& dir) {
    const std::vector<std::string> names = NamesIn(dir);
    return std::any_of(names.begin(), names.end(),
                       [](const std::string& name) { return name.starts_with("save.db.damaged"); });
}

// The log lines written at error level while it lives.
class ErrorLines {
public:
    // The ring keeps the last 64 messages. The level is set on the sink and not on the logger, so
    // the other sinks receive what they did before.
    ErrorLines() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        sink_->set_pattern("%v");
        sink_->set_level(spdlog::level::err);
        rs::DevLog().sinks().push_back(sink_);
    }
    // Takes out its own sink by pointer and leaves the others. Build and destroy this object while
    // no other thread logs, because the logger's sink list is changed without a lock.
    ~ErrorLines() {
        auto& sinks = rs::DevLog().sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    bool Contain(const std::string& text) const {
        const std::vector<std::string> lines = sink_->last_formatted();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

}  // namespace

// A full disk at launch is simulated by a file-size limit: the file cannot grow, nor can its log.
TEST(SaveStoreTrouble, FileThatCannotGrowAtLaunchStaysInPlaceAndReadsNextLaunch) {
    TempDir dir;
    // Written before the limit is set, so the file is already larger than 4096 bytes when the
    // child opens it.
    StoreLongProfile(dir);
    const auto outcome = test_support::RunInChild([&] {
        test_support::LimitFileSize(4096);
        std::string failures;
        // Has to exist before the store is built, since the error line is expected from opening,
        // before any write is tried.
        ErrorLines errors;
        rs::SaveStore store(OpenIn(dir));
        // Check collects messages in a string because gtest failures recorded in the child would
        // not reach the parent.
        Check(failures, !store.database().durable(), "reported durable");
        Check(failures, store.database().status() == Status::WritesFailing, "not reported as failing writes");
        Check(failures, errors.Contain("without saving"),
              "no error line says the game plays on without saving");
        Check(failures, HoldsLongProfile(store), "the profile could not be read during the launch");
        // 8000 characters exceed the limit by themselves, so neither the file nor its log could
        // take them, whatever room was left.
        Check(failures, !store.SetString("new", std::string(8000, 'w')), "a write past the limit was taken");
        Check(failures, !store.HasKey("new"), "a failed write shows");
        return failures;
    });
    // Asserted first: a child that died early can also leave an empty failures string, which would
    // look like success.
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.failures, "");
    EXPECT_FALSE(AnythingMovedAside(dir.path())) << "a healthy file is never moved aside";
    rs::SaveStore store(OpenIn(dir));
    EXPECT_TRUE(store.database().durable());
    EXPECT_TRUE(HoldsLongProfile(store)) << "the next launch reads the profile";
    EXPECT_EQ(store.GetInt("kept"), 7);
    EXPECT_FALSE(store.HasKey("new"));
}

TEST(SaveStoreTrouble, UnwritableFileOrFolderIsReadButNeverReportedDurable) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        TempDir dir;
        StoreLongProfile(dir);
        {
            // Declared first in this block, so it is destroyed last: the store closes while the
            // path is still locked, and the store opened after the block finds it writable again.
            test_support::Unwritable unwritable(folder ? dir.path() : SaveFile(dir));
            if (!unwritable.ok()) {
                // The skip returns from the whole test, so if the file cannot be locked the folder
                // case does not run either.
                GTEST_SKIP() << "the save file cannot be made unwritable here";
            }
            ErrorLines errors;
            rs::SaveStore store(OpenIn(dir));
            EXPECT_FALSE(store.database().durable());
            EXPECT_EQ(store.database().status(), Status::ReadOnly);
            EXPECT_TRUE(errors.Contain("without saving"));
            EXPECT_TRUE(HoldsLongProfile(store));
            EXPECT_FALSE(store.SetInt("kept", 8));
            // The answer of the set inside is ignored; the transaction itself has to report the
            // failure. Neither 8 nor 9 may show afterwards.
            EXPECT_FALSE(store.InTransaction([&] { store.SetInt("kept", 9); }));
            EXPECT_EQ(store.GetInt("kept"), 7);
            EXPECT_FALSE(store.database().durable());
        }
        EXPECT_FALSE(AnythingMovedAside(dir.path()));
        rs::SaveStore store(OpenIn(dir));
        EXPECT_TRUE(store.database().durable());
        EXPECT_EQ(store.GetInt("kept"), 7);
        EXPECT_TRUE(HoldsLongProfile(store));
    }
}

TEST(SaveStoreTrouble, WritesThatStartFailingAreReportedUntilOneSucceeds) {
    TempDir dir;
    const auto outcome = test_support::RunInChild([&] {
        std::string failures;
        rs::SaveStore store(OpenIn(dir));
        Check(failures, store.SetInt("before", 1) && store.database().durable(), "a normal write failed");
        // Set after the store has opened and written once, so the failure starts in mid-session
        // and not at launch.
        test_support::LimitFileSize(4096);
        ErrorLines errors;
        Check(failures, !store.SetString("during", std::string(8000, 'd')),
              "a write past the limit was taken");
        Check(failures, store.database().status() == Status::WritesFailing, "not reported as failing writes");
        Check(failures, errors.Contain("without saving"),
              "no error line says the game plays on without saving");
        test_support::LiftFileSizeLimit();
        // The same store carries on: one successful write has to bring it back from WritesFailing
        // to durable without reopening.
        Check(failures, store.SetInt("after", 3), "a write after the limit was lifted failed");
        Check(failures, store.database().durable(), "not durable again after a write succeeded");
        return failures;
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.failures, "");
    rs::SaveStore store(OpenIn(dir));
    EXPECT_EQ(store.GetInt("before"), 1);
    EXPECT_FALSE(store.HasKey("during"));
    EXPECT_EQ(store.GetInt("after"), 3);
}

namespace {

// The temporary stream closes at the end of the statement, so the bytes are written out before the
// function returns.
void WriteBytes(const std::filesystem::path& file, size_t count, char byte) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(count, byte);
}

}  // namespace

// A file without its log would lose the writes the log holds: the three move together or stay.
// (Closing a connection removes a log it finds empty, so each case stops one of the two moving.)
TEST(SaveStoreTrouble, DamagedFileThatCannotMoveWhollyStaysWithItsLog) {
    if (!test_support::Unwritable::RefusesRenames()) {
        GTEST_SKIP() << "only root can make a file refuse to be renamed";
    }
    // Each round pins one file: a pinned save.db must keep its log beside it, and a pinned log
    // must keep save.db from leaving alone.
    for (const char* stuck : {"save.db", "save.db-wal"}) {
        SCOPED_TRACE(stuck);
        TempDir dir;
        WriteBytes(SaveFile(dir), 4096, '\x5a');  // not a database
        WriteBytes(dir.path() / "save.db-wal", 100, 'w');
        WriteBytes(dir.path() / "save.db-shm", 200, 's');
        test_support::Unwritable unwritable(dir.path() / stuck);
        ASSERT_TRUE(unwritable.ok());
        rs::SaveStore store(OpenIn(dir));
        EXPECT_EQ(store.database().status(), Status::MemoryOnly);
        EXPECT_EQ(NamesIn(dir.path()), (std::vector<std::string>{"save.db", "save.db-shm", "save.db-wal"}));
        // Sizes are compared as well as names, since a new file made under the old name would
        // satisfy the list.
        EXPECT_EQ(std::filesystem::file_size(SaveFile(dir)), 4096u);
        EXPECT_EQ(std::filesystem::file_size(dir.path() / "save.db-wal"), 100u);
    }
}

TEST(SaveStoreTransaction, NoneOfItsSetsIsOnDiskBeforeAllAre) {
    TempDir dir;
    const auto killed = test_support::RunInChild([&] {
        std::string failures;
        rs::SaveStore store(OpenIn(dir));
        store.SetInt("before", 1);
        store.InTransaction([&] {
            Check(failures, store.SetString("a", "text"), "a set inside was not taken");
            store.SetInt("b", 2);
            // The inner transaction may not commit on its own: c has to vanish with a and b when
            // the outer one never ends.
            store.InTransaction([&] { store.SetInt("c", 3); });
            Check(failures, store.GetInt("c") == 3, "a set inside is not seen inside");
            // If a check failed, the child returns normally with its messages, and the parent then
            // fails on exited being true.
            if (failures.empty()) {
                kill(getpid(), SIGKILL);  // the game dies before the transaction ends
            }
        });
        return failures;
    });
    EXPECT_FALSE(killed.exited);
    EXPECT_EQ(killed.failures, "");
    {
        rs::SaveStore store(OpenIn(dir));
        EXPECT_EQ(store.GetInt("before"), 1);
        for (const char* key : {"a", "b", "c"}) {
            EXPECT_FALSE(store.HasKey(key)) << key;
        }
        // The same sets once more, this time to the end, which shows that the keys were absent
        // because of the kill.
        EXPECT_TRUE(store.InTransaction([&] {
            store.SetString("a", "text");
            store.SetInt("b", 2);
            store.InTransaction([&] { store.SetInt("c", 3); });
        }));
        EXPECT_TRUE(store.database().durable());
    }
    rs::SaveStore store(OpenIn(dir));
    EXPECT_EQ(store.GetString("a"), "text");
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_EQ(store.GetInt("c"), 3);
}

TEST(SaveStoreTransaction, ATransactionThatCannotCommitKeepsNoneOfItsSets) {
    TempDir dir;
    const auto outcome = test_support::RunInChild([&] {
        std::string failures;
        rs::SaveStore store(OpenIn(dir));
        store.SetInt("a", 1);
        test_support::LimitFileSize(4096);
        const bool committed = store.InTransaction([&] {
            store.SetInt("a", 2);
            store.SetString("big", std::string(8000, 'b'));
            store.SetInt("c", 3);
        });
        Check(failures, !committed, "a transaction past the limit answered true");
        // Here a must be back at 1, and c must be gone although it was small enough to fit on its
        // own.
        Check(failures, store.GetInt("a") == 1 && !store.HasKey("c"),
              "a set of the failed transaction shows");
        Check(failures, !store.database().durable(), "reported durable after a failed commit");
        test_support::LiftFileSizeLimit();
        // Shows that the failed transaction has really ended and does not swallow or block the
        // next set.
        Check(failures, store.SetInt("d", 4), "a single set after the failed transaction failed");
        return failures;
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.failures, "");
    rs::SaveStore store(OpenIn(dir));
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_EQ(store.GetInt("d"), 4);
}
