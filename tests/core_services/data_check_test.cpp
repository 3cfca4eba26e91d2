/*
 * Runs the data checker on a private copy of the shipped data, first intact and then with one file
 * at a time removed or replaced. The data directory and the loaded assets are shared by the whole
 * process, so the fixture drops the assets whenever it switches directory and restores the old
 * path at the end. Each broken case must return 1 and report both the file and the reason.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "StoreFixture.h"
#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace core_test {
namespace {

// A copy of the shipped data set, so a test can break one file of it.
class DataCheckTest : public SaveDirTest {
protected:
    void SetUp() override {
        // The base goes first because it creates the directory that the copy is placed in.
        SaveDirTest::SetUp();
        shipped = rs::Paths::dataDir();
        std::filesystem::copy(shipped, dir / "data", std::filesystem::copy_options::recursive);
        rs::Paths::SetDataDir(dir / "data");
        rs::Assets::UnloadAll();
    }
    void TearDown() override {
        // Assets and path are put back before the base deletes the directory they came from.
        rs::Assets::UnloadAll();
        rs::Paths::SetDataDir(shipped);
        SaveDirTest::TearDown();
    }
    // Empties both streams first, so a test reads the output of the latest run alone.
    int Run() {
        out.str("");
        err.str("");
        return DataCheck::Run(out, err);
    }
    void Overwrite(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before the next run reads it.
        std::ofstream(dir / "data" / file) << text;
    }

    std::filesystem::path shipped;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(DataCheckTest, TheShippedDataPassesWithItsCounts) {
    EXPECT_EQ(Run(), 0) << err.str();
    EXPECT_NE(out.str().find("ListData/MyGameData: 18 catalogue items"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("DB_Corvex/WeaponDB: 7 weapons"), std::string::npos);
    EXPECT_NE(out.str().find("DB_Corvex/EffectDB: 6 effects"), std::string::npos);
    EXPECT_TRUE(err.str().empty());
}

TEST_F(DataCheckTest, OneBrokenFileFailsNamingTheFileAndTheReason) {
    struct Case {
        const char* file;
        const char* text;  // null: the file is removed
        const char* reason;
    };
    // Each reason is a fragment of the expected error. In the two-weapon case, TypeWeapon 2 means
    // index 1: AllWeapons has two entries and covers it, but allTankModels has one and does not,
    // so the item is refused.
    const Case cases[] = {
        {"DB_Corvex/EffectDB.json", R"({"effectList": [{"ID": 1},)", "malformed JSON"},
        {"DB_Corvex/EffectDB.json", R"({"effectList": []})", "marker effect 999 is missing"},
        {"ListData/MyGameData.json", nullptr, "the file is missing"},
        {"ListData/MyGameData.json", R"({"AllItemData": []})", "catalogue AllItemData is empty"},
        {"ListData/MyGameData.json",
         R"({"AllItemData": [{"ItemType": 1}, {"ItemType": 0, "TypeWeapon": 2}],
             "AllWeapons": [{"asset": "Prefab_Corvex/Weapons/Cannon"}, {"asset": "Prefab_Corvex/Weapons/MachineGun"}],
             "allTankModels": [{"asset": "Prefab_Corvex/TankModels/TankModel1"}]})",
         "AllItemData[1] has TypeWeapon 2, which names no AllWeapons and allTankModels entry"},
        {"ListData/MyGameData.json", R"({"AllItemData": [{"ItemType": 0, "TypeWeapon": 0}]})",
         "AllItemData[0] has TypeWeapon 0"},
        {"ListData/BlackListUser.json", nullptr, "the file is missing"},
        {"Prefab_Corvex/TankModels/TankModel3.json", R"({"template": {"name": "TankModel3"}})",
         "carries no TankModel"},
        {"ListData/BlackListUser.json", R"({"BlackListUser": [)", "malformed JSON"},
        {"Prefab_Corvex/Weapons/LaserBeam.json", R"({"template": )", "malformed JSON"},
        {"DB_Corvex/DamageTableDB.json", R"({"template": {"name": "x"}})",
         "a template where a record is expected"},
        {"DB_Corvex/DamageTableDB.json",
         R"({"damageTypeList": [{"ID": 0}], "armorTypeList": [{"ID": 0, "name": "Light", "modifiers": [1, 2]}]})",
         "has 2 modifiers for 1 damage types"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path file = dir / "data" / c.file;
        // Read before the file is touched; the lambda's scope closes the input stream before the
        // file is removed or overwritten.
        const std::string original = [&] {
            std::ifstream in(file);
            return std::string(std::istreambuf_iterator<char>(in), {});
        }();
        if (c.text == nullptr) {
            std::filesystem::remove(file);
        } else {
            Overwrite(c.file, c.text);
        }
        // Without this the checker could be given assets still loaded from the previous case.
        rs::Assets::UnloadAll();
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(err.str().find(file.string()), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.reason), std::string::npos) << err.str();
        // Also recreates a removed file, so the next case starts from an intact set.
        Overwrite(c.file, original);
    }
}

}  // namespace
}  // namespace core_test
