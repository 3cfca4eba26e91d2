/*
 * Item records are kept in two places, a list entry in the store and ListAllItem inside the
 * profile, and these tests check that the two stay in step. A normal case fills both copies, runs
 * one operation by order id and reads both back. The remaining cases break the symmetry with an
 * entry that does not exist, an empty profile list, or text that cannot be read. In the unreadable
 * cases the original text must reach a backup entry before a save replaces it.
 */
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "core/services/GetDataVault.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "platform/data/SaveStore.h"

namespace core_test {
namespace {

// Each record is 14 digits: order id (5), catalogue index (3), level (3), rarity, equipped,
// deleted. The last one reads as order id 2, index 5, level 12, rarity 3, not equipped, not
// deleted.
const std::vector<std::string> kOwned = {"00000000001010", "00001001001010", "00002005012300"};

class ItemListTest : public SaveDirTest {
protected:
    rs::SaveStore& store() { return rs::SaveStore::Default(); }
    // The inventory exists: both copies hold the records.
    void Initialise() {
        UserData profile = MyUserData::LoadUserData();
        profile.ListAllItem = kOwned;
        MyUserData::SaveUsetData(profile);
        GetItemValue::SaveListItemString(kOwned);
    }
    std::vector<std::string> StoredCopy() { return store().GetStringList(KeySave::KeyMyListItem); }
    std::vector<std::string> ProfileCopy() { return MyUserData::LoadUserData().ListAllItem; }
};

TEST_F(ItemListTest, ListOperationsRewriteBothCopies) {
    struct Case {
        const char* name;
        void (*operation)();
        std::string expected;  // record with order id 2 afterwards
    };
    const std::vector<Case> cases = {
        {"level", [] { GetItemValue::SetItemLevel(2, 40); }, "00002005040300"},
        {"delete", [] { GetItemValue::SetDeleteItem(2); }, "00002005012301"},
        {"rarity up keeps the level", [] { GetItemValue::SetUpgradeRalityItem(2); }, "00002005012400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both copies are written afresh for each case, so the level 40 set by the first case
        // cannot leak into the later ones, which expect level 12.
        Initialise();
        c.operation();
        for (const std::vector<std::string>& copy : {StoredCopy(), ProfileCopy()}) {
            ASSERT_EQ(copy.size(), 3u);
            EXPECT_EQ(copy[2], c.expected);
            EXPECT_EQ(copy[0], kOwned[0]) << "other records untouched";
        }
    }
}

TEST_F(ItemListTest, AnOrderIdNoRecordHasStoresTheListUnchanged) {
    Initialise();
    GetItemValue::SetItemLevel(17, 5);
    EXPECT_EQ(StoredCopy(), kOwned);
    EXPECT_EQ(ProfileCopy(), kOwned);
}

TEST_F(ItemListTest, NothingHappensBeforeTheInventoryExists) {
    UserData profile = MyUserData::LoadUserData();
    profile.ListAllItem = kOwned;
    MyUserData::SaveUsetData(profile);
    // Order id 0 does match the profile's first record; the call still changes nothing because the
    // store has no list entry yet.
    GetItemValue::SetDeleteItem(0);
    EXPECT_FALSE(store().HasKey(KeySave::KeyMyListItem));
    EXPECT_EQ(ProfileCopy(), kOwned);
    EXPECT_TRUE(GetItemValue::LoadListItemString().empty());
    EXPECT_TRUE(GetDataVault::InitListItemData().empty());
}

TEST_F(ItemListTest, AnEmptyProfileListIsFilledFromTheStoredCopy) {
    MyUserData::StartInit();
    // The profile was created first with an empty list, so the records can only come from this
    // entry.
    GetItemValue::SaveListItemString(kOwned);
    EXPECT_EQ(GetDataVault::InitListItemData(), kOwned);
    EXPECT_EQ(ProfileCopy(), kOwned) << "and the profile is saved with it";
}

TEST_F(ItemListTest, AnUnreadableStoredCopyIsKeptUnderItsBackupEntry) {
    MyUserData::StartInit();
    store().SetString(KeySave::KeyMyListItem, "not a list");
    EXPECT_TRUE(GetItemValue::LoadListItemString().empty());
    EXPECT_EQ(store().GetString("KeyMyListItem_Unreadable"), "not a list");
    EXPECT_TRUE(store().HasKey(KeySave::KeyMyListItem)) << "the inventory still exists, empty";
    EXPECT_TRUE(StoredCopy().empty());
}

// A hand-edited list with one entry of the wrong kind: the others play on, and the text is kept
// under the backup entry before any save could drop the entry, in either copy of the list.
TEST_F(ItemListTest, AWrongKindEntryIsKeptUnderTheBackupEntryBeforeAnySave) {
    // The middle entry is a number instead of text. It still takes a place in the loaded list, so
    // the size is 3 and the third record stays at index 2.
    const std::string text = R"(["00000000001010", 1001001010, "00002005012300"])";
    const struct {
        const char* name;
        const char* key;
        std::string stored;
    } cases[] = {
        {"stored copy", KeySave::KeyMyListItem, text},
        {"profile's list", KeySave::UserData, R"({"ListAllItem": )" + text + "}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store().DeleteAll();
        MyUserData::StartInit();
        GetItemValue::SaveListItemString({});
        if (std::string(c.key) == KeySave::KeyMyListItem) {
            // Written below the store's own setters so that the entry keeps its list kind;
            // SetString would make it plain text, as in the test above where no record is
            // readable.
            store().database().PutText(rs::SaveStore::kSpace, c.key, rs::StoreDatabase::Kind::TextList, c.stored);
        } else {
            store().SetString(c.key, c.stored);
        }
        const std::vector<std::string> loaded = GetItemValue::LoadListItemString();
        ASSERT_EQ(loaded.size(), 3u);
        EXPECT_EQ(loaded[0], kOwned[0]);
        EXPECT_EQ(loaded[2], kOwned[2]);
        const std::string backup = std::string(c.key) + "_Unreadable";
        ASSERT_TRUE(store().HasKey(backup)) << "the unreadable entry is kept";
        EXPECT_EQ(store().GetString(backup), c.stored);
    }
}

// A full disk is simulated by a file-size limit in a child process, lifted before the save.
TEST_F(ItemListTest, UnreadableStoredCopyWhoseBackupFailsIsNeverOverwritten) {
    MyUserData::StartInit();
    const std::string damaged = "not a list " + std::string(20000, 'x');
    store().SetString(KeySave::KeyMyListItem, damaged);
    // The text is 20011 characters long, so its backup cannot be written under a 4096-byte limit.
    // The child reports through the returned text because an expectation failing there would not
    // reach the parent's results.
    const auto outcome = InChild([&] {
        test_support::LimitFileSize(4096);
        std::vector<std::string> list = GetItemValue::LoadListItemString();
        test_support::LiftFileSizeLimit();
        list.push_back(kOwned[0]);
        GetItemValue::SaveListItemString(list);
        return list.size() == 1 ? std::string() : std::string("the unreadable copy gave records");
    });
    ASSERT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.failures, "");
    EXPECT_EQ(store().GetString("KeyMyListItem_Unreadable"), damaged) << "kept before it was replaced";
    EXPECT_EQ(StoredCopy(), std::vector<std::string>{kOwned[0]});
}

}  // namespace
}  // namespace core_test
