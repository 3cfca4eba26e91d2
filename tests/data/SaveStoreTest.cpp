/*
 * Tests SaveStore and Preferences, two separate key spaces that can share one database file. Tests
 * of persistence close a store by leaving its block and open another on the same directory, so
 * what the second one answers has to come from disk. The damage tests ruin the file between two
 * openings and expect the old file to be moved aside unchanged and an empty store to take over.
 * Default() is tied to the process-wide save directory, which its test switches and restores.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "TestRecords.h"
#include "platform/data/Preferences.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Paths.h"

namespace {

// A store given the result directly holds the only reference, so the database closes with the
// store. Tests that keep the pointer can hand one database to both a SaveStore and a Preferences.
std::shared_ptr<rs::StoreDatabase> OpenIn(const TempDir& dir) {
    return std::make_shared<rs::StoreDatabase>(dir.path() / rs::StoreDatabase::kFileName);
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        files.push_back(entry.path().filename());
    }
    // Directory iteration has no defined order. The list holds bare names, so callers must join
    // them to the directory again.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

TEST(SaveStore, EveryValueTypeRoundTripsAcrossReopen) {
    TempDir dir;
    const rs::DateTime when(2025, 2, 28, 23, 59, 58);
    datatest::Profile profile;
    profile.PlayerName = "Zed";
    profile.listChapter = {datatest::Chapter{4, true, {1}}};
    {
        rs::SaveStore store(OpenIn(dir));
        EXPECT_TRUE(store.SetInt("int", -7));
        EXPECT_TRUE(store.SetFloat("real", 2.5f));
        // 1e-300 is far below the float range and would become 0 if it passed through a float.
        EXPECT_TRUE(store.SetDouble("double", 1e-300));
        EXPECT_TRUE(store.SetBool("flag", true));
        // The quote and the SQL must be stored as plain text and never become part of a statement.
        EXPECT_TRUE(store.SetString("text", "it's; DROP TABLE entries; --"));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetDateTime("date", when));
        // 2147483647 is the largest int.
        EXPECT_TRUE(store.SetIntList("ints", {3, -1, 2147483647}));
        EXPECT_TRUE(store.SetStringList("texts", {"a", "", "ü"}));
        EXPECT_TRUE(store.SetBoolList("flags", {false, true}));
        EXPECT_TRUE(store.SetRecord("record", profile));
        EXPECT_TRUE(store.SetRecordList("records", profile.listChapter));
        // The empty string is a key like the others.
        EXPECT_TRUE(store.SetInt("", 5));
    }
    rs::SaveStore store(OpenIn(dir));
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_FLOAT_EQ(store.GetFloat("real"), 2.5f);
    EXPECT_DOUBLE_EQ(store.GetDouble("double"), 1e-300);
    EXPECT_TRUE(store.GetBool("flag"));
    EXPECT_EQ(store.GetString("text"), "it's; DROP TABLE entries; --");
    EXPECT_TRUE(store.HasKey("empty"));
    // A stored empty string is a value, so the default must not replace it.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetDateTime("date"), when);
    EXPECT_EQ(store.GetIntList("ints"), (std::vector<int>{3, -1, 2147483647}));
    EXPECT_EQ(store.GetStringList("texts"), (std::vector<std::string>{"a", "", "ü"}));
    EXPECT_EQ(store.GetBoolList("flags"), (std::vector<bool>{false, true}));
    const auto loaded = store.GetRecord<datatest::Profile>("record");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->PlayerName, "Zed");
    ASSERT_EQ(store.GetRecordList<datatest::Chapter>("records").size(), 1u);
    EXPECT_EQ(store.GetRecordList<datatest::Chapter>("records")[0].Id, 4);
    EXPECT_EQ(store.GetInt(""), 5);
}

TEST(SaveStore, MissingKeysAndOtherTypesAnswerTheDefault) {
    TempDir dir;
    rs::SaveStore store(OpenIn(dir));
    store.SetString("name", "text");
    EXPECT_FALSE(store.HasKey("absent"));
    EXPECT_EQ(store.GetInt("absent", 9), 9);
    // The key exists but holds text; a getter of another type answers its default and does not
    // convert.
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_EQ(store.GetDateTime("name"), rs::DateTime::MinValue());
    EXPECT_TRUE(store.GetIntList("name", {1}) == std::vector<int>{1});
    EXPECT_FALSE(store.GetRecord<datatest::Profile>("name").has_value());
}

TEST(SaveStore, SetReplacesDeleteRemovesDeleteAllKeepsPreferences) {
    TempDir dir;
    auto database = OpenIn(dir);
    rs::SaveStore store(database);
    rs::Preferences prefs(database);
    store.SetInt("a", 1);
    // A key has one value whatever its type, so this text takes the place of the number.
    store.SetString("a", "now text");
    store.SetInt("b", 2);
    // The same key in the other space, with another value, shows whether the changes below spill
    // over.
    prefs.SetInt("a", 10);
    EXPECT_EQ(store.GetString("a"), "now text");
    EXPECT_TRUE(store.DeleteKey("b"));
    EXPECT_FALSE(store.HasKey("b"));
    // Clears only the store's own space, though both share one database.
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("a"));
    EXPECT_EQ(prefs.GetInt("a"), 10);
}

TEST(Preferences, HasGetSetDeleteInTheirOwnSpace) {
    TempDir dir;
    auto database = OpenIn(dir);
    rs::Preferences prefs(database);
    rs::SaveStore store(database);
    EXPECT_FALSE(prefs.HasKey("p0_lvl"));
    EXPECT_EQ(prefs.GetInt("p0_lvl", 1), 1);
    EXPECT_TRUE(prefs.SetInt("p0_lvl", 4));
    EXPECT_EQ(prefs.GetInt("p0_lvl", 1), 4);
    // The key was set through Preferences on the same database and must stay invisible here.
    EXPECT_FALSE(store.HasKey("p0_lvl"));
    EXPECT_TRUE(prefs.DeleteKey("p0_lvl"));
    EXPECT_FALSE(prefs.HasKey("p0_lvl"));
}

namespace {

// Ways a save file gets damaged, each applied to a store of several pages.
void FillWithGarbage(const std::filesystem::path& file) {
    // Overwrites the whole file, header included, with 4096 patterned bytes.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 4096; ++i) {
        out.put(static_cast<char>(i * 7 + 3));
    }
}
void CutInHalf(const std::filesystem::path& file) {
    // The start of the file stays intact, but the pages it refers to in the second half are gone.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}
void SmashSecondPage(const std::filesystem::path& file) {
    // Opening for reading as well as writing keeps the existing bytes; writing alone would empty
    // the file.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    // Skips the first 4096 bytes, so the header stays valid and the damage lies further in.
    io.seekp(4096);
    for (int i = 0; i < 64; ++i) {
        io.put(static_cast<char>(0xA5));
    }
}

}  // namespace

TEST(SaveStore, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    const struct {
        const char* name;
        void (*damage)(const std::filesystem::path&);
    } cases[] = {{"garbage", FillWithGarbage}, {"cut in half", CutInHalf}, {"smashed page", SmashSecondPage}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.path() / rs::StoreDatabase::kFileName;
        {
            rs::SaveStore store(OpenIn(dir));
            // 300 texts of 200 characters make about 60 kB, so there are enough pages to cut in
            // half or smash.
            for (int i = 0; i < 300; ++i) {
                store.SetString("entry" + std::to_string(i),
                                std::string(200, static_cast<char>('a' + i % 26)));
            }
        }  // closing folds the log into the file
        // With a log still beside the file, the damage would not be the only thing the next
        // opening has to deal with.
        ASSERT_FALSE(std::filesystem::exists(dir.path() / "save.db-wal"));
        // The comma operator runs the damage first and then takes the size of the damaged file.
        const auto damagedSize = (c.damage(file), std::filesystem::file_size(file));
        rs::SaveStore store(OpenIn(dir));
        EXPECT_TRUE(store.database().durable());
        EXPECT_FALSE(store.HasKey("entry1"));
        EXPECT_TRUE(store.SetInt("x", 3));
        EXPECT_EQ(store.GetInt("x"), 3);
        const auto files = FilesIn(dir.path());
        // Only the start of the name is fixed, so the file is searched for by its prefix.
        const auto aside = std::find_if(files.begin(), files.end(), [](const std::filesystem::path& name) {
            return name.string().starts_with("save.db.damaged-");
        });
        ASSERT_NE(aside, files.end());
        EXPECT_EQ(std::filesystem::file_size(dir.path() / *aside), damagedSize);  // kept whole
    }
}

// A crash leaves the last writes in the log beside the file; a damaged file found that way moves
// aside with its log and the log's index untouched, never folded in or deleted.
TEST(SaveStore, DamagedFileWithALogMovesAsideWithBothFilesUntouched) {
    TempDir crashed;
    TempDir dir;
    const auto file = dir.path() / rs::StoreDatabase::kFileName;
    {
        // Closed normally at the end of the block, so these entries are in the main file and not
        // in the log.
        rs::SaveStore store(OpenIn(crashed));
        for (int i = 0; i < 300; ++i) {
            store.SetString("entry" + std::to_string(i), std::string(200, 'a'));
        }
    }
    {
        rs::SaveStore store(OpenIn(crashed));
        for (int i = 0; i < 50; ++i) {
            store.SetString("late" + std::to_string(i), std::string(200, 'b'));
        }
        // The files as a crash would leave them: the late writes still in the log.
        for (const char* part : {"save.db", "save.db-wal"}) {
            // Copied while the store is still open, because closing it would fold the log in. The
            // index file is not copied, so the one expected at the end must arise when the copy is
            // opened.
            std::filesystem::copy_file(crashed.path() / part, dir.path() / part);
        }
    }
    const auto walSize = std::filesystem::file_size(dir.path() / "save.db-wal");
    ASSERT_GT(walSize, 0u);
    // Only the main file is damaged; the log keeps the size measured above.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    const auto damagedSize = std::filesystem::file_size(file);

    rs::SaveStore store(OpenIn(dir));
    EXPECT_TRUE(store.database().durable());
    EXPECT_FALSE(store.HasKey("entry1"));
    const auto files = FilesIn(dir.path());
    // The log and its index carry the same prefix, so they are filtered out to find the main file.
    const auto aside = std::find_if(files.begin(), files.end(), [](const std::filesystem::path& name) {
        const std::string text = name.string();
        return text.starts_with("save.db.damaged-") && !text.ends_with("-wal") && !text.ends_with("-shm");
    });
    ASSERT_NE(aside, files.end());
    const std::filesystem::path kept = dir.path() / *aside;
    EXPECT_EQ(std::filesystem::file_size(kept), damagedSize) << "the log was folded into the damaged file";
    std::filesystem::path keptLog = kept;
    // Appends to the full new name, because the log must keep matching the file it belongs to.
    keptLog += "-wal";
    std::filesystem::path keptIndex = kept;
    keptIndex += "-shm";
    ASSERT_TRUE(std::filesystem::exists(keptLog)) << "the log was deleted";
    EXPECT_EQ(std::filesystem::file_size(keptLog), walSize);
    EXPECT_TRUE(std::filesystem::exists(keptIndex)) << "the log's index was deleted";
}

TEST(SaveStore, DefaultStoreFollowsTheSaveDirectory) {
    TempDir first;
    TempDir second;
    const auto saved = rs::Paths::saveDir();
    rs::Paths::SetSaveDir(first.path());
    // Default() is asked for again after each change of directory, and must answer for the
    // directory set at that moment. The values 1 and 11 under one key keep the two spaces apart.
    rs::SaveStore::Default().SetInt("where", 1);
    rs::Preferences::Default().SetInt("where", 11);
    rs::Paths::SetSaveDir(second.path());
    EXPECT_FALSE(rs::SaveStore::Default().HasKey("where"));
    EXPECT_TRUE(std::filesystem::exists(first.path() / "save.db"));
    // Returning to the first directory must find the earlier values, so switching away may not
    // lose them.
    rs::Paths::SetSaveDir(first.path());
    EXPECT_EQ(rs::SaveStore::Default().GetInt("where"), 1);
    EXPECT_EQ(rs::Preferences::Default().GetInt("where"), 11);
    // Put back before the temporary directories are removed at the end of the scope.
    rs::Paths::SetSaveDir(saved);
}

TEST(SaveStore, DeletedFileBetweenRunsStartsFresh) {
    TempDir dir;
    {
        rs::SaveStore store(OpenIn(dir));
        store.SetInt("kept", 1);
        // The two ends of the date range are the values most likely to be lost in storage.
        store.SetDateTime("oldest", rs::DateTime::MinValue());
        store.SetDateTime("newest", rs::DateTime::MaxValue());
    }
    {
        rs::SaveStore store(OpenIn(dir));
        // MinValue is also what a missing date answers, so another default is passed; otherwise a
        // lost value would look like a success.
        EXPECT_EQ(store.GetDateTime("oldest", rs::DateTime(2000, 1, 1)), rs::DateTime::MinValue());
        EXPECT_EQ(store.GetDateTime("newest").ToText(), "31/12/9999 23:59:59");
    }
    // Both earlier stores are closed by now, so nothing holds the file open.
    std::filesystem::remove(dir.path() / rs::StoreDatabase::kFileName);
    rs::SaveStore store(OpenIn(dir));
    // The old value must be gone with the file, which shows that nothing is remembered within the
    // process.
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_TRUE(store.SetInt("kept", 2));
    EXPECT_EQ(store.GetInt("kept"), 2);
}
