// The data check reads the data of every layer, so it is tested in a binary that links them all.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/services/DataCheck.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"
#include "support/DataCopyFixture.h"

namespace core_test {
namespace {

using nlohmann::json;

// The shipped data set copied, with the report lines read back by file.
class DataCheckTest : public test_support::DataCopyTest {
protected:
    // The line of err that names the file, holding every piece of text given.
    bool Reported(const std::filesystem::path& file, const std::vector<std::string>& pieces) const {
        // Reads a copy of the text in err, so a test can ask several times and still print err in
        // its failure message.
        std::istringstream lines(err.str());
        // One line is one report. All the pieces have to stand on the same line; pieces spread
        // over two reports do not count. With an empty err the loop never runs and the answer is
        // false.
        for (std::string line; std::getline(lines, line);) {
            // Comparing with 0 demands that the line starts with this prefix. The colon and space
            // after the path keep a file from matching another whose path merely begins the same
            // way. The path has to be written as the check prints it, which is why callers pass
            // File(...) and not the short name.
            bool all = line.find("data check: " + file.string() + ": ") == 0;
            for (const std::string& piece : pieces) {
                // The order of the pieces does not matter, and once one is missing the remaining
                // searches are skipped. An empty piece is found in every line, and with no pieces
                // at all, one report on the file is enough.
                all = all && line.find(piece) != std::string::npos;
            }
            // The first fitting line settles it. One change can cause further reports, for this
            // file or for others, and these do not spoil the answer.
            if (all) {
                return true;
            }
        }
        return false;
    }
};

// Pins the exact counts of the shipped data and not just the pass. A check that stopped visiting
// some of its entries could still return 0, but its count would change. New or removed data
// therefore means a change here too: another chapter, for example, would alter both the
// AllLevelConfig and the AllLevelDecor lines.
TEST_F(DataCheckTest, TheShippedDataPassesWithItsCounts) {
    // An EXPECT, so after a failed run the counts below are still compared and show which parts
    // went through.
    EXPECT_EQ(Run(), 0) << err.str();
    // Each text is searched for as a substring of the output, so the order of this list is free.
    // The label before a number matters: a bare "9 perks" would also be found in "19 perks", while
    // "PerkDB: 9 perks" would not. Keep the label when adding an entry.
    for (const char* count : {"ListData/MyGameData: 40 catalogue items",
                              "DB_Corvex/WeaponDB: 7 weapons",
                              "DB_Corvex/EffectDB: 6 effects",
                              "sounds/cues: 65 cues",
                              "ui/atlas: 152 sprites",
                              "localisation: 589 terms in 2 languages",
                              "Prefab_Corvex/Shots/ShotList: 9 shot templates",
                              "Prefab_Corvex/Enemies/EnemyList: 7 enemy templates",
                              "Prefab_Corvex/PlayerTank: 1 UnitPlayer template",
                              "Prefab_Corvex/DefaultShootObject: 1 ShootObject template",
                              "ListData/BlackListUser: 0 blocked players",
                              "Prefab_Corvex/Bosses/BossList: 7 boss templates",
                              "Prefab_Corvex/Enemies/Behaviours/BehaviourList: 4 behaviour enemy templates",
                              "Prefab_Corvex/Hazards/HazardList: 9 boss hazard templates",
                              "ListData/AllLevelConfig: 20 chapters, 360 wave rows",
                              "ListData/AllLevelDecor: 20 chapters, 80 prop kinds",
                              "Scenes/: 3 scenes of 26 templates, 2 with navigation agents",
                              "templates: 160 loaded",
                              "shop tables: 12 tutorial items, 10 set items",
                              "shop pictures: 66 names in the atlas",
                              "shop cards: 3 card templates, 4 terms shown",
                              "Prefab_Menu/MergeItem: 5 slots",
                              "skill templates: 34 of 34 records carry their handler",
                              "skills: 34 in-run skills, 17 combinations",
                              "DB_Corvex/PerkDB: 9 perks",
                              "DB_Corvex/CollectibleDB: 9 pickups",
                              "localisation/run_endings.csv: 6 result and story terms checked",
                              "shot effects: 18 of 18 (muzzle, hit) return to the pool, 10 shots",
                              "enemy shots: 6 of 6 range-attacking enemies carry their shot",
                              "main-gun shots: 7 of 7 flash GunShotMuzzle, 2 of 2 beams fade",
                              "turrets: 1 on the start shield, 28 of 28 enemy templates tagged Enemy",
                              "ability launch objects: 1 BulletStorm, 1 PeriodicFire, 1 GuardianShield",
                              "localisation/items.csv: 48 ability terms checked",
                              "settings: 24 avatars",
                              "settings terms: 30 shown, 2 languages",
                              "Prefab_Menu/InventoryTab: 6 slots",
                              "Prefab_Menu/TankPreview: 7 tank models",
                              "seasonal ladder: 12 rungs over 6 items",
                              "task board: 20 tasks",
                              "task terms: 21",
                              "item roll: 17 items",
                              "data check passed"}) {
        // The message carries the whole output, so the number printed now can be read beside the
        // one expected.
        EXPECT_NE(out.str().find(count), std::string::npos) << count << "\n" << out.str();
    }
    // The exit code alone is not enough: a run that returns 0 but still complains about the
    // shipped data fails here.
    EXPECT_TRUE(err.str().empty()) << err.str();
}

// Covers files that are broken as a whole: missing, cut off, empty of what they must hold, or
// holding another kind of record. The file that was broken is also the one blamed in each case,
// and only the reason is compared, without a rule or member.
TEST_F(DataCheckTest, OneBrokenFileFailsNamingTheFileAndTheReason) {
    struct Case {
        const char* file;
        const char* text;  // null: the file is removed
        // Part of the report line after the path. It is matched as a substring, so it may stop
        // short of the full message.
        const char* reason;
    };
    // The texts fail at different depths. An array that is never closed does not parse. An empty
    // effectList parses and is the right kind of record, but lacks effect 999. A weaponList in the
    // effect file parses too, yet fits no field of that record. In the damage table one damage
    // type stands against the modifiers [1, 2], which gives the reported 2 for 1. EffectDB.json
    // comes up three times, so the restore after each case matters to the next.
    const Case cases[] = {
        {"DB_Corvex/EffectDB.json", R"({"effectList": [{"ID": 1},)", "malformed JSON"},
        {"DB_Corvex/EffectDB.json", R"({"effectList": []})", "holds no effect 999"},
        {"ListData/MyGameData.json", nullptr, "the file is missing"},
        {"ListData/MyGameData.json", R"({"AllItemData": []})", "AllItemData is empty"},
        {"ListData/BlackListUser.json", nullptr, "the file is missing"},
        {"ListData/BlackListUser.json", R"({"BlackListUser": [)", "malformed JSON"},
        {"Prefab_Corvex/Weapons/LaserBeam.json", R"({"template": )", "malformed JSON"},
        {"DB_Corvex/DamageTableDB.json", R"({"template": {"name": "x"}})",
         "a template where a record is expected"},
        {"DB_Corvex/DamageTableDB.json",
         R"({"damageTypeList": [{"ID": 0}], "armorTypeList": [{"ID": 0, "name": "Light", "modifiers": [1, 2]}]})",
         "has 2 modifiers for 1 damage types"},
        {"DB_Corvex/EffectDB.json", R"({"weaponList": []})",
         "none of its members is a field of Corvex::Effect_DB"},
        {"sounds/cues.json", nullptr, "the file is missing"},
        {"ui/atlas.json", R"({"sprites": 4})", "sprites is not an array"},
    };
    // Each round starts from a healthy copy and puts it back, so one file is broken at a time and
    // the exit code can be traced to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Has to be read before the change, also when the file is about to be removed, because
        // this string is the way back.
        const std::string original = Read(c.file);
        if (c.text == nullptr) {
            std::filesystem::remove(File(c.file));
        } else {
            Overwrite(c.file, c.text);
        }
        // The checks in this loop are EXPECTs on purpose of order: an ASSERT would return before
        // the file is restored and leave the remaining cases untried.
        EXPECT_EQ(Run(), 1);
        EXPECT_TRUE(Reported(File(c.file), {c.reason})) << err.str();
        // Serves both kinds of case: it replaces a changed text and creates a removed file again.
        Overwrite(c.file, original);
    }
    // If this run fails, some case left the copy damaged, and the failures of the cases after it
    // may have had that cause and not their own.
    EXPECT_EQ(Run(), 0) << "every file restored\n" << err.str();
}

// Each rule the data set keeps, broken once in a copy of the shipped data: the check fails naming
// the file, the member and the rule.
TEST_F(DataCheckTest, EachBrokenRuleFailsNamingTheFileTheMemberAndTheRule) {
    // One change and the report it has to cause. A case needs either change or text: change edits
    // the parsed JSON, while text replaces the file and so also serves CSV files, a picture and
    // files that are new to the data set. When change is given, text is not looked at.
    struct Case {
        // Has to repeat the check's wording in full, because it is searched for with "(rule: "
        // before it and ")" after it. Several cases may share a rule, each breaking it in another
        // way.
        const char* rule;
        const char* file;
        // Receives the parsed document by reference and changes it in place, so a case is a single
        // edit and not a copy of a long file.
        std::function<void(json&)> change;  // null: the file's text is replaced by text
        const char* text;
        // Some rules join two files, and the blame then falls on the one that refers to the other.
        // Clearing isBoss in DuelTank2.json is reported against OtherModes.json, whose
        // DuelTankEnemy[2] is that tank. Removing a component from HitSpark.json is reported
        // against Shell.json, which names it as its hitEffect.
        const char* reportedFile;  // null: the file changed
        // Written as the report prints it, with array positions in brackets, unlike the slashes of
        // the JSON pointer in the same case. An empty string stands for a report on the file as a
        // whole.
        const char* member;
        const char* detail;
    };
    // Builds an edit that writes one value. The closure holds its own copy of value but only the
    // pointer to the path, so the path has to be a string literal or something else that outlives
    // the table. Positions count from 0: /AllItemData/3/ItemType belongs to the fourth item.
    const auto set = [](const char* pointer, json value) {
        // Writing through a JSON pointer creates a key that is not there instead of failing. A
        // misspelt path would thus add a new member and leave the real one as it was, and the case
        // would then fail for want of its report.
        return [pointer, value](json& document) { document[json::json_pointer(pointer)] = value; };
    };
    // Builds an edit that takes one element out of an array; list is the path of the array and
    // index the position in it, kept apart because erase works on the parent.
    const auto remove = [](const char* list, size_t index) {
        // Later elements move down by one. Taking AllWeapons[0] away would thus shift every
        // weapon, whereas index 6 of seven just shortens the list. An index past the end throws,
        // so a case that no longer fits the data does not pass unnoticed.
        return [list, index](json& document) { document[json::json_pointer(list)].erase(index); };
    };
    // Positions and numbers here are tied to the shipped data, so reordering its items, components
    // or children means changing the paths too. Many details can be worked out from it. Type t
    // uses index t - 1 of the weapon list: with AllWeapons[6] gone, item 12 of type 7 finds
    // nothing at index 6. An armor with four modifiers that loses one "has 3 modifiers for 4
    // damage types". Taking entry 19 from the twenty chapters of decor leaves "19 entries, not
    // 20".
    const std::vector<Case> cases = {
        {"a duel tank is an enemy unit marked as a boss, so its bar shows",
         "Prefab_Corvex/Modes/DuelTank2.json", set("/template/components/3/fields/isBoss", false), nullptr,
         "Scenes/MainGame/OtherModes.json", "SpawnOtherModeControl.DuelTankEnemy[2]", "is not a boss"},
        {"a tutorial step lists at least four items", "ListData/ShopTables.json", remove("/ListTutItem2", 3),
         nullptr, nullptr, "ListTutItem2", "lists 3"},
        {"every id is a catalogue ItemUniqueID", "ListData/ShopTables.json", set("/ItemIceID/1", 999),
         nullptr, nullptr, "ItemIceID[1]", "999 is in no catalogue entry"},
        {"every picture is in the atlas", "Prefab_Menu/ItemDaily.json",
         set("/template/components/3/fields/ListSpriteBg/1", "deal_frame_X"), nullptr, nullptr,
         "ItemDaily.ListSpriteBg[1]", "names \"deal_frame_X\", which the atlas lacks"},
        {"every line of a dialogue has its English text", "Scenes/MainGame/Story.json",
         set("/template/components/0/fields/CharStory/1/ListCharTxt/2", ""), nullptr, nullptr,
         "StoryControl.CharStory[1]", "StoryTxt_0102 has none"},
        {"a result label shows its number", "localisation/run_endings.csv", nullptr,
         "Key,English [en]\nEmoji_Help,Help\nTxt_TotalKill,Kills\nTxt_SurviveTime,{[TimeNum]}\n"
         "Txt_completed,Done\nTxt_Collect,Collect\nTxt_Start,Start\n",
         nullptr, "Txt_TotalKill", "lacks {[TotalNum]}"},
        {"list entries are templates with a ShootObject", "Prefab_Corvex/Shots/ShotList.json",
         set("/templates/0/asset", "Prefab_Corvex/Enemies/Chaser"), nullptr, nullptr, "templates[0].asset",
         "is \"Prefab_Corvex/Enemies/Chaser\", which carries no ShootObject"},
        {"list entries are templates with a UnitAI", "Prefab_Corvex/Enemies/EnemyList.json",
         set("/templates/2/asset", "Prefab_Corvex/Enemies/Missing"), nullptr, nullptr, "templates[2].asset",
         "is \"Prefab_Corvex/Enemies/Missing\", which cannot be built"},
        {"item types in range", "ListData/MyGameData.json", set("/AllItemData/3/ItemType", 9), nullptr,
         nullptr, "AllItemData[3].ItemType", "is 9"},
        {"weapon types in range", "ListData/MyGameData.json", set("/AllItemData/7/TypeWeapon", 8), nullptr,
         nullptr, "AllItemData[7].TypeWeapon", "is 8"},
        {"weapon types in range", "ListData/MyGameData.json", set("/AllItemData/0/TypeWeapon", 0), nullptr,
         nullptr, "AllItemData[0].TypeWeapon", "is 0 (None) on a weapon item"},
        {"rarities in range", "ListData/MyGameData.json", set("/AllItemData/7/ItemRarity", 6), nullptr,
         nullptr, "AllItemData[7].ItemRarity", "is 6"},
        {"one starter item of each type", "ListData/MyGameData.json", set("/AllItemData/13/ItemUniqueID", 0),
         nullptr, nullptr, "AllItemData[13].ItemUniqueID", "is 0, a second starter item of type 1"},
        {"one starter item of each type", "ListData/MyGameData.json", set("/AllItemData/2/ItemUniqueID", 301),
         nullptr, nullptr, "AllItemData", "holds no starter item (ItemUniqueID 0) of type 2"},
        {"each catalogue entry at its own index", "ListData/MyGameData.json",
         set("/AllItemData/4/IdInMyGameData", 7), nullptr, nullptr, "AllItemData[4].IdInMyGameData",
         "is 7 at index 4"},
        {"every ability id has its text", "ListData/MyGameData.json",
         set("/AllItemData/20/AbilitySlot/2/ItemSkillID", 29), nullptr, "localisation/items.csv",
         "ItemAbility_29", "is missing: ability 29 of AllItemData[20].AbilitySlot[2]"},
        {"every ability id has its text", "localisation/items.csv", nullptr,
         "Key,English [en]\nItemAbility_01,Attack +10%\n", nullptr, "ItemAbility_02", "is missing"},
        {"every item label has its text", "localisation/items.csv", nullptr,
         "Key,English [en]\nTxt_added,added\n", nullptr, "Txt_NotRes", "has no English text"},
        {"a weapon's pool is its weapon type", "ListData/MyGameData.json",
         set("/AllItemData/24/TypeUnique", 3), nullptr, nullptr, "AllItemData[24].TypeUnique",
         "is 3 on a weapon of type 2"},
        {"every pool holds an item", "ListData/MyGameData.json",
         [](json& data) {
             // This rule needs a loop, because pool 0 is empty only when its last item has left;
             // changing one item would leave the others in it. The reference is needed as well,
             // since changes to a copy would never reach the document.
             for (json& item : data["AllItemData"]) {
                 if (item["TypeUnique"] == 0) {
                     // Pool 1 lies within the allowed 0 to 7, so the move does not break the range
                     // rule on its way to emptying pool 0.
                     item["TypeUnique"] = 1;
                 }
             }
         },
         nullptr, nullptr, "AllItemData", "holds no item of TypeUnique 0"},
        {"pools are whole numbers 0 to 7", "ListData/MyGameData.json", set("/AllItemData/30/TypeUnique", 8),
         nullptr, nullptr, "AllItemData[30].TypeUnique", "is 8"},
        {"four ability slots on every item", "ListData/MyGameData.json",
         remove("/AllItemData/5/AbilitySlot", 0), nullptr, nullptr, "AllItemData[5].AbilitySlot",
         "holds 3 slots"},
        {"weapon list order", "ListData/MyGameData.json",
         set("/AllWeapons/0", {{"asset", "Prefab_Corvex/Weapons/MachineGun"}}), nullptr, nullptr,
         "AllWeapons[0]", "holds weapon ID 2"},
        {"weapon list order", "ListData/MyGameData.json", remove("/AllWeapons", 6), nullptr, nullptr,
         "AllItemData[12].TypeWeapon", "is 7 but AllWeapons holds no weapon at index 6"},
        {"main guns never run dry", "Prefab_Corvex/Weapons/HellFire.json",
         set("/template/components/0/fields/ammoCap", 300), nullptr, nullptr,
         "template.components[0].fields.ammoCap", "is 300 on the main gun AllWeapons[2]"},
        {"tank models with a turret pivot", "Prefab_Corvex/TankModels/TankModel3.json",
         set("/template/children/1/name", "Pivot"), nullptr, nullptr, "template.children",
         "hold no TankPivoit"},
        {"weapons are templates with a Weapon", "DB_Corvex/WeaponDB.json",
         set("/weaponList/2", {{"asset", "Prefab_Corvex/TankModels/TankModel1"}}), nullptr, nullptr,
         "weaponList[2]", "is not a template with a Weapon"},
        {"one temporary-weapon marker (effect 999)", "DB_Corvex/EffectDB.json", remove("/effectList", 5),
         nullptr, nullptr, "effectList", "holds no effect 999"},
        {"one temporary-weapon marker (effect 999)", "DB_Corvex/EffectDB.json", set("/effectList/2/ID", 999),
         nullptr, nullptr, "effectList[5].ID", "is a second effect 999 (the first is effectList[2])"},
        {"a modifier for each damage type", "DB_Corvex/DamageTableDB.json",
         remove("/armorTypeList/1/modifiers", 0), nullptr, nullptr, "armorTypeList[1].modifiers",
         "has 3 modifiers for 4 damage types"},
        {"values of the right kind", "sounds/cues.json", set("/cues/0/volume", "loud"), nullptr, nullptr,
         "cues[0].volume", "is not a number"},
        {"values of the right kind", "ListData/AllLevelConfig.json",
         set("/AllLevelConfig/0/ListWave/5/_SubWaveItems/0/SubWaveBoss", "no"), nullptr, nullptr,
         "AllLevelConfig[0].ListWave[5]._SubWaveItems[0].SubWaveBoss", "is not true or false"},
        {"values of the right kind", "ListData/AllLevelConfig.json",
         [](json& tables) { tables["AllLevelConfig"].push_back(5); }, nullptr, nullptr, "AllLevelConfig[20]",
         "is not an object"},
        {"values of the right kind", "ui/atlas.json", set("/sprites/1/x", "left"), nullptr, nullptr,
         "sprites[1].x", "is not a number"},
        {"values of the right kind", "ListData/MyGameData.json", set("/AllItemData/0/EffectValue", "20"),
         nullptr, nullptr, "AllItemData[0].EffectValue", "is not a number"},
        {"values of the right kind", "Prefab_Corvex/Weapons/Cannon.json",
         set("/template/components/0/fields/range", true), nullptr, nullptr,
         "template.components[0].fields.range", "is not a number"},
        {"values of the right kind", "Prefab_Corvex/Weapons/Cannon.json",
         set("/template/components/0/type", "NoSuchComponent"), nullptr, nullptr,
         "template.components[0].type", "names no known component type"},
        {"values of the right kind", "sounds/cues.json", set("/cues/3/file", "nowhere.wav"), nullptr, nullptr,
         "cues[3].file", "is not a readable WAV file"},
        {"values of the right kind", "ListData/MyGameData.json",
         set("/allTankModels/1", {{"asset", "Prefab_Corvex/TankModels/TankModel99"}}), nullptr, nullptr,
         "allTankModels[1]", "refers to \"Prefab_Corvex/TankModels/TankModel99\", which finds nothing"},
        {"every cue the code plays is in the catalogue", "sounds/cues.json", remove("/cues", 27), nullptr,
         nullptr, "cues", "has no usable cue \"Gate\""},
        {"every term the code uses has an English text", "localisation/core_terms.csv", nullptr,
         "Key,English [en]\nTxt_Equip,Equip\n", "localisation", "Txt_Max", "has no English text"},
        {"weapon items name a tank model", "ListData/MyGameData.json", remove("/allTankModels", 6), nullptr,
         nullptr, "AllItemData[12].TypeWeapon", "is 7 but allTankModels holds no model at index 6"},
        {"tank models with a turret pivot", "Prefab_Corvex/TankModels/TankModel3.json",
         set("/template/components", json::array()), nullptr, nullptr, "template.components",
         "carries no TankModel"},
        {"a decor entry for every chapter", "ListData/AllLevelDecor.json", remove("/ListDecorData", 19),
         nullptr, nullptr, "ListDecorData", "holds 19 entries, not 20"},
        {"every prop names a template", "ListData/AllLevelDecor.json",
         set("/ListDecorData/4/ListdecorPropItems/2/PropPrefab", nullptr), nullptr, nullptr,
         "ListDecorData[4].ListdecorPropItems[2].PropPrefab", "names none"},
        {"at least 24 floors (13 duel, 20 room, 23 boss)", "Scenes/MainGame/Decor.json",
         remove("/template/components/0/fields/AllMaterial", 23), nullptr, nullptr, "AllMaterial",
         "holds 23"},
        {"boxes can be broken", "Prefab_Corvex/Decor/Boxes/WoodBox.json", remove("/template/components", 1),
         nullptr, "Scenes/MainGame/Decor.json", "AllBoxProps[0]", "WoodBox carries no Unit"},
        {"each slot's SlotID is its index and its parrent the board", "Prefab_Corvex/Rooms/DropPinRoom.json",
         set("/template/children/2/children/1/children/67/components/2/fields/SlotID", 5), nullptr, nullptr,
         "_PinSlots[0]", "does not hold"},
        {"a room picture is a PNG in the data directory", "ui/rooms/gem.png", nullptr, "not a picture",
         nullptr, "gem.png", "\"ui/rooms/gem.png\" is not"},
        {"ids of other listed perks", "DB_Corvex/PerkDB.json", set("/perkList/2/prereq/0", 77), nullptr,
         nullptr, "perkList[2].prereq", "names 77"},
        {"an ability of the ability database", "Prefab_Corvex/Collectibles/AbilityCharge.json",
         set("/template/components/1/fields/abilityID", 42), nullptr, "DB_Corvex/CollectibleDB.json",
         "collectibleList[8].abilityID", "is 42"},
        {"a scene whose templates hold navigation agents declares a navigation surface",
         "Scenes/LevelKit.json", set("/template/children/3/components/2/enabled", false), nullptr, nullptr,
         "ListedSpawner UnitSpawner.waveList[0].subWaveList[0].unitPrefab",
         "leads to a NavMeshAgent in Prefab_Corvex/LevelKit/KitGrunt, but scene Scenes/LevelKit declares no "
         "active NavMeshSurface"},
        {"a main gun's shot is Simple or Beam", "Prefab_Corvex/Shots/Player/Shell.json",
         set("/template/components/0/fields/type", 1), nullptr, nullptr, "template.components[0].fields.type",
         "is 1 (Homing) on the shot of the main gun AllWeapons[0] (Cannon)"},
        {"a shot's hit and muzzle effects return themselves to the pool",
         "Prefab_Corvex/Effects/HitSpark.json", remove("/template/components", 1), nullptr,
         "Prefab_Corvex/Shots/Player/Shell.json", "template.components[0].fields.hitEffect",
         "is \"Prefab_Corvex/Effects/HitSpark\", which carries no UnspawnObject"},
        {"a shot's hit and muzzle effects return themselves to the pool",
         "Prefab_Corvex/Effects/EnemyMuzzleFlash.json", set("/template/components/1/fields/UnSpawnTime", 0),
         nullptr, "Prefab_Corvex/Shots/Enemy/Bullet.json", "template.components[0].fields.shootEffect",
         "is \"Prefab_Corvex/Effects/EnemyMuzzleFlash\", which returns after no time"},
        {"an enemy that attacks at range carries its shot", "Prefab_Corvex/Enemies/TurretShooter.json",
         [](json& document) { document["template"]["components"][2]["fields"].erase("shootObject"); },
         nullptr, nullptr, "template.components[2].fields.shootObject", "names no shot"},
        {"a main gun's muzzle flash blinks (GunShotMuzzle on a line)",
         "Prefab_Corvex/Effects/MuzzleFlash.json", remove("/template/components", 2), nullptr,
         "Prefab_Corvex/Shots/Player/Shell.json", "template.components[0].fields.shootEffect",
         "is \"Prefab_Corvex/Effects/MuzzleFlash\", which carries no GunShotMuzzle with a LineRenderer"},
        {"a main gun's beam fades (FadeOutBeam on its line)", "Prefab_Corvex/Shots/Player/Laser.json",
         remove("/template/components", 2), nullptr, nullptr, "template.components",
         "a Beam shot carries no FadeOutBeam"},
        {"the start shield carries its turret (NewAutoArm on a trigger volume)", "Scenes/MainGame.json",
         remove("/template/children/4/children/0/children", 0), nullptr, nullptr,
         "template.children[4].children[0]", "holds no NewAutoArm on a trigger volume"},
        {"the start shield and its turret sit on the trigger layer, which shots pass", "Scenes/MainGame.json",
         set("/template/children/4/children/0/children/0/layer", 0), nullptr, nullptr,
         "template.children[4].children[0].children[0].layer",
         "is 0, a layer shots meet, so the main gun's shells burst in it"},
        {"enemy templates are tagged \"Enemy\", so turrets aim at them", "Prefab_Corvex/Enemies/Chaser.json",
         set("/template/tag", "Untagged"), nullptr, nullptr, "template.tag",
         "is \"Untagged\" on an enemy template"},
        {"a launched PeriodicFire is removed after its time", "DB_Corvex/AbilityDB.json",
         set("/abilityList/1/autoDestroyLaunchObj", false), nullptr, nullptr,
         "abilityList[1].autoDestroyLaunchObj", "is false for \"Prefab_Corvex/Abilities/RingFire\""},
        {"a fire object has a shot to fire", "Prefab_Corvex/Abilities/StormVolley.json",
         [](json& document) { document["template"]["components"][0]["fields"].erase("shootObject"); },
         nullptr, "DB_Corvex/AbilityDB.json", "abilityList[2].launchObj",
         "is \"Prefab_Corvex/Abilities/StormVolley\", whose BulletStorm has no shootObject"},
        {"every data file is checked", "ListData/Extra.json", nullptr, R"({"Extra": 1})", nullptr, "",
         "is read by no check"},
        {"every data file can be read", "DB_Corvex/EffectDB.json", nullptr, R"({"weaponList": []})", nullptr,
         "", "holds another kind of record; refused"},
        {"the item roll has items to draw", "Scenes/MainGame/Offers.json",
         set("/template/components/4/fields/ListRewardItem", json::array()), nullptr, nullptr,
         "ListRewardItem", "is empty, so a roll would have nothing to give"},
        {"every target is above 0", "ListData/TaskList.json", set("/_listTask/3/StartTarget", 0), nullptr,
         nullptr, "_listTask[3].StartTarget", "starts at 0, so the task would pay without end"},
        {"the board has one task per counter, twenty", "ListData/TaskList.json", remove("/_listTask", 19),
         nullptr, nullptr, "_listTask", "holds 19 tasks"},
        {"every term is defined in one file", "localisation/zz_repeat.csv", nullptr,
         "Key,English [en]\nTxt_Equip,Equip again\n", nullptr, "Txt_Equip",
         "is also defined in core_terms.csv"},
    };
    for (const Case& c : cases) {
        // Many cases share a file or a rule, so the trace joins rule, member and detail to tell
        // which row of the table failed.
        SCOPED_TRACE(std::string(c.rule) + ": " + c.member + " " + c.detail);
        // Asked before the change, since afterwards the file exists either way. Two cases bring a
        // file of their own, ListData/Extra.json and localisation/zz_repeat.csv, and these must be
        // removed at the end instead of restored.
        const bool existed = std::filesystem::exists(File(c.file));
        // Read is called only for a file that is there. The empty string taken for a new file is
        // never written back.
        const std::string original = existed ? Read(c.file) : std::string();
        // The nullptr in the table makes an empty std::function, which tests as false and sends
        // the case to the text branch.
        if (c.change) {
            Edit(c.file, c.change);
        } else {
            // Replaces the whole content, whatever the format: for ui/rooms/gem.png it puts plain
            // words where the picture was, and for a new name it makes the file.
            Overwrite(c.file, c.text);
        }
        // A run that wrongly passes has little to say in err, so the message shows out, with the
        // parts that were checked.
        EXPECT_EQ(Run(), 1) << out.str();
        // A null reportedFile means that the changed file is the one to be blamed.
        const std::filesystem::path reported = File(c.reportedFile ? c.reportedFile : c.file);
        // Tests the first character, so an empty member adds no space either. For the tutorial
        // list the searched text becomes "ListTutItem2 lists 3"; for Extra.json it is "is read by
        // no check" alone.
        const std::string member = *c.member ? std::string(c.member) + " " : std::string();
        // Both pieces must be in one line that starts with the blamed file, so the right rule
        // reported for another member, or the right member under another rule, does not count.
        EXPECT_TRUE(Reported(reported, {member + c.detail, std::string("(rule: ") + c.rule + ")"}))
            << err.str();
        if (existed) {
            Overwrite(c.file, original);
        } else {
            // Emptying the file would not do: as long as it exists, a file that no check reads
            // makes every later run fail.
            std::filesystem::remove(File(c.file));
        }
    }
    // Proves that the edits were undone, including the removal of the added files. A failure here
    // casts doubt on the cases above, which rely on a healthy copy.
    EXPECT_EQ(Run(), 0) << "every file restored\n" << err.str();
}

// The run scene's enemies walk its navigation surface: without it the scene's agents would stand
// where they spawn, so the data set is refused.
TEST_F(DataCheckTest, ARunSceneWithoutItsNavigationSurfaceIsRefused) {
    // An ASSERT, because remove answers false when there was no such file, and the rest would then
    // be judging a data set from which nothing was taken.
    ASSERT_TRUE(std::filesystem::remove(File("Scenes/MainGame/Navigation.json")));
    EXPECT_EQ(Run(), 1);
    // The removed file is not the one blamed. The report stands against the scene part that refers
    // to an agent: entry 0 of DuelTankEnemy leads to DuelTank0, whose template holds the
    // NavMeshAgent. Other references in the scene may be reported as well; this one is enough for
    // the test.
    EXPECT_TRUE(Reported(File("Scenes/MainGame/OtherModes.json"),
                         {"SpawnOtherModeControl.DuelTankEnemy[0] leads to a NavMeshAgent in "
                          "Prefab_Corvex/Modes/DuelTank0, but scene Scenes/MainGame declares no active "
                          "NavMeshSurface",
                          "(rule: a scene whose templates hold navigation agents declares a navigation "
                          "surface)"}))
        << err.str();
}

}  // namespace
}  // namespace core_test
