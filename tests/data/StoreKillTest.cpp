/*
 * Kills a writing process at random moments, round after round on one save file, and checks that
 * acknowledged values survive and that none is a mix of two writes. The child writes numbered
 * values without end and sends each number down a pipe once the store has accepted it. The parent
 * kills it, drains the pipe, reopens the file and works out from each stored value which write
 * made it. The sequence number decides key, kind and content, so both sides can compute them
 * alone.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <random>

#include "TempDir.h"
#include "TestRecords.h"
#include "platform/data/SaveStore.h"

namespace {

constexpr int kKeys = 12;

std::string Key(int64_t sequence) {
    return "key" + std::to_string(sequence % kKeys);
}

// Every value says which write made it, in full, so a torn or mixed value cannot pass as whole.
std::string TextFor(int64_t sequence) {
    // Write 4 gives "seq:4:" and 1677 letters e, since 4 * 7919 = 31676 leaves 1676. Lengths run
    // from 1 to 30000.
    return "seq:" + std::to_string(sequence) + ":" +
           std::string(static_cast<size_t>(1 + (sequence * 7919) % 30000),
                       static_cast<char>('a' + sequence % 26));
}

std::vector<int> ListFor(int64_t sequence) {
    // Holds 1 to 50 elements, so SequenceOf can take an empty list as a missing one.
    return std::vector<int>(static_cast<size_t>(1 + sequence % 50), static_cast<int>(sequence));
}

datatest::Profile RecordFor(int64_t sequence) {
    datatest::Profile profile;
    // Carries the sequence number, from which SequenceOf rebuilds the record to compare.
    profile.PlayerLevel = static_cast<int>(sequence);
    profile.PlayerName = TextFor(sequence).substr(0, 200);
    profile.listChapter.resize(static_cast<size_t>(sequence % 5),
                               datatest::Chapter{static_cast<int>(sequence), true, {1}});
    return profile;
}

bool Write(rs::SaveStore& store, int64_t sequence) {
    // Twelve keys are a multiple of four kinds, so a key keeps its kind: writes 5 and 17 both
    // store an int in key5. SequenceOf decodes by the same remainder, so change both switches
    // together.
    switch ((sequence % kKeys) % 4) {
        case 0:
            return store.SetString(Key(sequence), TextFor(sequence));
        case 1:
            return store.SetInt(Key(sequence), static_cast<int>(sequence));
        case 2:
            return store.SetIntList(Key(sequence), ListFor(sequence));
        default:
            return store.SetRecord(Key(sequence), RecordFor(sequence));
    }
}

// The write sequence a stored value came from, or -1 when it is not exactly one write's value.
int64_t SequenceOf(const rs::SaveStore& store, int key) {
    const std::string name = "key" + std::to_string(key);
    switch (key % 4) {
        case 0: {
            const std::string text = store.GetString(name);
            if (!text.starts_with("seq:")) {
                return -1;
            }
            // stoll stops at the colon after the digits.
            const int64_t sequence = std::stoll(text.substr(4));
            return TextFor(sequence) == text ? sequence : -1;
        }
        case 1:
            return store.GetInt(name, -1);
        case 2: {
            const std::vector<int> list = store.GetIntList(name);
            return !list.empty() && ListFor(list[0]) == list ? list[0] : -1;
        }
        default: {
            const auto record = store.GetRecord<datatest::Profile>(name);
            if (!record) {
                return -1;
            }
            const datatest::Profile expected = RecordFor(record->PlayerLevel);
            const bool whole = record->PlayerName == expected.PlayerName &&
                               record->listChapter.size() == expected.listChapter.size();
            return whole ? record->PlayerLevel : -1;
        }
    }
}

// The number is sent only after Write has returned, so one in the pipe proves an accepted write.
// _exit skips the cleanup inherited from the parent, and codes 3 and 4 tell the two failures
// apart.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int64_t first, int ackFd) {
    rs::SaveStore store(std::make_shared<rs::StoreDatabase>(file));
    for (int64_t sequence = first;; ++sequence) {
        if (!Write(store, sequence)) {
            _exit(3);
        }
        if (write(ackFd, &sequence, sizeof sequence) != sizeof sequence) {
            _exit(4);
        }
    }
}

}  // namespace

TEST(SaveStoreDurability, KilledWriterLosesNoAcknowledgedValueAndLeavesNoTornOne) {
    TempDir dir;
    const auto file = dir.path() / rs::StoreDatabase::kFileName;
    std::mt19937 random(20261230);
    std::map<int, int64_t> acknowledged;  // key -> last write of it that returned
    int64_t next = 0;
    for (int round = 0; round < 16; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunWriter(file, next, pipeFds[1]);
        }
        // Without this the parent would hold a write end itself, and the read loop below would
        // wait forever instead of reaching end of file.
        close(pipeFds[1]);
        // Every fourth round kills within 3 ms, which can strike while the file is still being
        // opened; the others wait up to 250 ms.
        const int delayMicroseconds =
            round % 4 == 0 ? static_cast<int>(random() % 3000) : static_cast<int>(random() % 250000);
        usleep(static_cast<useconds_t>(delayMicroseconds));
        kill(child, SIGKILL);
        int64_t sequence = 0;
        int64_t lastAcknowledged = next - 1;
        // What the child wrote before it died stays in the pipe, so it can be drained after the
        // kill.
        while (read(pipeFds[0], &sequence, sizeof sequence) == sizeof sequence) {
            acknowledged[static_cast<int>(sequence % kKeys)] = sequence;
            lastAcknowledged = sequence;
        }
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

        rs::SaveStore store(std::make_shared<rs::StoreDatabase>(file));
        ASSERT_TRUE(store.database().durable());
        for (auto& [key, written] : acknowledged) {
            const int64_t stored = SequenceOf(store, key);
            // The write after the last acknowledged one may have landed before the kill.
            const int64_t inFlight = lastAcknowledged + 1;
            EXPECT_TRUE(stored == written || (stored == inFlight && inFlight % kKeys == key))
                << "round " << round << " key " << key << ": acknowledged " << written << ", found "
                << stored;
            written = stored;  // a write that landed unacknowledged is what later rounds must keep
        }
        // With 41 acknowledged last, 42 is in doubt and the next round starts at 43.
        next = lastAcknowledged + 2;  // a write that may or may not have landed is never repeated
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("save.db.damaged")) << entry.path();
    }
    EXPECT_EQ(acknowledged.size(), static_cast<size_t>(kKeys));
    RecordProperty("writes", std::to_string(next));
}
