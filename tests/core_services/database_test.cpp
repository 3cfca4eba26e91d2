/*
 * Tests the effect record on its own, then the database loaders on small data sets written by the
 * tests, and last the data the game ships with. The loaders keep what they have loaded and read
 * from a process-wide data directory. For that reason the fixture points that directory at an
 * empty place of its own, unloads assets on both sides of the switch and restores the path
 * afterwards, which the shipped-data test depends on.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "StoreFixture.h"
#include "core/framework/db/DamageTable_DB.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/db/Weapon_DB.h"
#include "core/services/MyGameData.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace core_test {
namespace {

using Corvex::Effect;
using Corvex::Effect_DB;

// Starting from the row that applies, the others show what rules an effect out: a negative ID, no
// duration or no hit chance. ID 0 is a valid ID.
TEST(EffectRecord, Applicability) {
    struct Case {
        const char* name;
        int id;
        float hitChance;
        float duration;
        bool applicable;
    };
    for (const Case& c :
         {Case{"new effect (ID -1)", -1, 1, 2.5f, false}, Case{"ID 0 with defaults", 0, 1, 2.5f, true},
          Case{"duration 0", 0, 1, 0, false}, Case{"hit chance 0", 3, 0, 2.5f, false}}) {
        SCOPED_TRACE(c.name);
        Effect effect;
        effect.ID = c.id;
        effect.hitChance = c.hitChance;
        effect.duration = c.duration;
        EXPECT_EQ(effect.Applicable(), c.applicable);
    }
    EXPECT_FALSE(Effect().Applicable());
}

TEST(EffectRecord, CloneCarriesEveryAuthoredValue) {
    Effect authored;
    authored.ID = 4;
    authored.name = "Chill";
    authored.icon = "Sprites/Chill";
    authored.desp = "Slowed";
    authored.hitChance = 0.35f;
    authored.duration = 2;
    authored.speedMul = 0.6f;
    authored.stun = true;
    authored.critMultiplierMul = 1.5f;
    // Set to true so that the check below can tell a reset flag from a copied one.
    authored.expired = true;
    const Effect copy = authored.Clone();
    EXPECT_EQ(copy.hitChance, 0.35f) << "an authored hit chance below 1 is kept";
    EXPECT_EQ(copy.desp, "Slowed");
    EXPECT_EQ(copy.name, "Chill");
    EXPECT_EQ(copy.speedMul, 0.6f);
    EXPECT_TRUE(copy.stun);
    EXPECT_EQ(copy.critMultiplierMul, 1.5f);
    EXPECT_FALSE(copy.expired) << "a copy starts afresh";
}

// Each test that changes the data directory loads its own small data set.
class OwnDataTest : public SaveDirTest {
protected:
    // Nothing creates the data directory until Write is called, so a test starts with no databases
    // at all.
    void SetUp() override {
        SaveDirTest::SetUp();
        previousData = rs::Paths::dataDir();
        rs::Paths::SetDataDir(dir / "data");
        rs::Assets::UnloadAll();
    }
    void TearDown() override {
        rs::Assets::UnloadAll();
        rs::Paths::SetDataDir(previousData);
        SaveDirTest::TearDown();
    }
    // Takes the asset path without its extension: "DB_Corvex/EffectDB" becomes
    // DB_Corvex/EffectDB.json under the test's data directory, with the folders in between
    // created.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = dir / "data" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::filesystem::path previousData;
};

TEST_F(OwnDataTest, EffectDatabaseEdgeCases) {
    Write("DB_Corvex/EffectDB",
          R"({"effectList": [{"ID": 5, "name": "first"}, {"ID": 9}, {"ID": 5, "name": "twin"}]})");
    std::vector<Effect>& first = Effect_DB::Load();
    // Comparing addresses, not contents, shows that the second call returns the same list and not
    // an equal one.
    EXPECT_EQ(&Effect_DB::Load(), &first) << "loaded once; later calls give the same list";
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(Effect_DB::GetEffectIndex(5), 0) << "two effects with one ID: the first";
    EXPECT_EQ(Effect_DB::GetEffectIndex(9), 1);
    EXPECT_EQ(Effect_DB::GetEffectIndex(77), -1);
    ASSERT_TRUE(Effect_DB::CloneItem(0).has_value());
    EXPECT_EQ(Effect_DB::CloneItem(0)->name, "first");
    // Valid indexes are 0 to 2 here. Both -1, which GetEffectIndex gives for an unknown ID, and 3,
    // one past the end, yield no effect.
    EXPECT_FALSE(Effect_DB::CloneItem(-1).has_value());
    EXPECT_FALSE(Effect_DB::CloneItem(3).has_value());
    std::vector<Effect> clones = Effect_DB::LoadClone();
    clones[0].duration = 99;
    EXPECT_EQ(Effect_DB::Load()[0].duration, 2.5f) << "changing a clone leaves the original";
}

TEST_F(OwnDataTest, AMissingDatabaseAnswersNoneAndIsTriedAgain) {
    EXPECT_EQ(Effect_DB::Init(), nullptr);
    EXPECT_TRUE(Effect_DB::Load().empty());
    EXPECT_EQ(Effect_DB::GetEffectIndex(0), -1);
    EXPECT_EQ(Corvex::DamageTable_DB::Init(), nullptr);
    // The file appears after the failed load and no unload follows, so the next Init succeeds only
    // if the failure was not remembered.
    Write("DB_Corvex/EffectDB", R"({"effectList": [{"ID": 0}]})");
    EXPECT_NE(Effect_DB::Init(), nullptr);
    EXPECT_EQ(Effect_DB::GetEffectIndex(0), 0);
}

TEST_F(OwnDataTest, VerifyListRestoresFromCarriersOrDropsTheEntry) {
    Write("Prefab_Corvex/Gun",
          R"({"template": {"name": "Gun", "components": [{"type": "Weapon", "fields": {"ID": 3}}]}})");
    // Both entries name the same asset and so share ID 3; GetPrefab must return the first. The
    // file gives only weaponList, and loading fills objList to match it, one carrier per weapon.
    Write("DB_Corvex/WeaponDB",
          R"({"weaponList": [{"asset": "Prefab_Corvex/Gun"}, {"asset": "Prefab_Corvex/Gun"}]})");
    Corvex::Weapon_DB* db = Corvex::Weapon_DB::Init();
    ASSERT_NE(db, nullptr);
    ASSERT_EQ(db->objList.size(), 2u);
    EXPECT_EQ(Corvex::Weapon_DB::GetPrefab(3), db->weaponList[0].get());
    EXPECT_EQ(Corvex::Weapon_DB::GetPrefab(4), nullptr);

    db->weaponList[0] = nullptr;  // lost, but its carrier is still listed
    // False means that no entry was dropped; a repair alone does not count.
    EXPECT_FALSE(db->VerifyList(false));
    EXPECT_TRUE(db->weaponList[0]) << "restored from its carrier";

    db->weaponList[1] = nullptr;
    db->objList[1] = nullptr;  // lost with no carrier
    // True reports the dropped entry. Both lists shrink from 2 to 1 together, so an index still
    // refers to the same weapon in each.
    EXPECT_TRUE(db->VerifyList(false));
    EXPECT_EQ(db->weaponList.size(), 1u);
    EXPECT_EQ(db->objList.size(), 1u);
}

// The data set the game ships with.
TEST(ShippedData, GameDatabaseHoldsTheFirstDataSet) {
    // Drops whatever earlier tests loaded, so the data is read anew from the current directory.
    rs::Assets::UnloadAll();
    const MyGameData* data = MyGameData::Load();
    ASSERT_NE(data, nullptr);
    std::set<EItemType> starterTypes;
    std::set<EWeaponType> weaponKinds;
    for (size_t i = 0; i < data->AllItemData.size(); ++i) {
        const MyIten& item = data->AllItemData[i];
        // An item's stored ID must equal its position in the catalogue.
        EXPECT_EQ(item.IdInMyGameData, static_cast<int>(i));
        if (item.ItemUniqueID == 0) {
            // insert reports false in second when the type is already in the set, which exposes a
            // second starter of that type.
            EXPECT_TRUE(starterTypes.insert(item.ItemType).second) << "one starter item per type";
        }
        if (item.ItemType == EItemType::Weapon) {
            // Several items may share a kind; the set counts each kind once.
            weaponKinds.insert(item.TypeWeapon);
            EXPECT_EQ(item.AbilitySlot.size(), 4u);
        }
    }
    EXPECT_EQ(starterTypes.size(), 6u);
    EXPECT_EQ(weaponKinds.size(), 7u);
    ASSERT_EQ(data->AllWeapons.size(), 7u);
    for (size_t i = 0; i < data->AllWeapons.size(); ++i) {
        ASSERT_TRUE(data->AllWeapons[i]) << i;
        // For example, TypeWeapon 3 leads to index 2, where the weapon must have ID 3. Reordering
        // the list breaks this link.
        EXPECT_EQ(data->AllWeapons[i]->ID, static_cast<int>(i) + 1) << "index = TypeWeapon - 1";
        EXPECT_EQ(data->AllWeapons[i]->ammoCap, -1) << "the main gun never runs dry";
    }
    ASSERT_EQ(data->allTankModels.size(), 7u);
    for (const auto& model : data->allTankModels) {
        ASSERT_TRUE(model);
        EXPECT_NE(model->transform()->Find("TankPivoit"), nullptr);
    }
    // A missing effect would give -1.
    EXPECT_GE(Corvex::Effect_DB::GetEffectIndex(Effect::kTemporaryWeaponID), 0);
    const Corvex::DamageTable_DB* table = Corvex::DamageTable_DB::Init();
    ASSERT_NE(table, nullptr);
    for (const Corvex::ArmorType& armor : table->armorTypeList) {
        // One modifier per damage type: a row of another length would leave a damage type without
        // a value or carry a surplus one.
        EXPECT_EQ(armor.modifiers.size(), table->damageTypeList.size()) << armor.name;
    }
    EXPECT_EQ(Corvex::Weapon_DB::Load().size(), 7u);
}

}  // namespace
}  // namespace core_test
