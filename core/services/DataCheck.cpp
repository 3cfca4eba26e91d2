#include "core/services/DataCheck.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/framework/db/DamageTable_DB.h"
#include "core/framework/db/Effect_DB.h"
#include "core/framework/db/Weapon_DB.h"
#include "core/services/BlackListUserData.h"
#include "core/services/MyGameData.h"
#include "platform/data/Assets.h"
#include "platform/runtime/Paths.h"

namespace {

const std::string kShotList = "Prefab_Corvex/Shots/ShotList";
const std::string kEnemyList = "Prefab_Corvex/Enemies/EnemyList";
const std::string kMainGameScene = "Scenes/MainGame";

std::string FileOf(const std::string& path) {
    return (rs::Paths::dataDir() / (path + ".json")).string();
}

std::optional<nlohmann::json> ParsedFile(const std::string& path, std::string& reason) {
    std::ifstream in(FileOf(path), std::ios::binary);
    if (!in) {
        reason = "the file is missing";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        reason = std::string("malformed JSON: ") + error.what();
        return std::nullopt;
    }
}

}  // namespace

std::optional<DataCheck::Problem> DataCheck::FileProblem(const std::string& path, bool wantTemplate) {
    std::string reason;
    const std::optional<nlohmann::json> parsed = ParsedFile(path, reason);
    if (!parsed) {
        return Problem{FileOf(path), reason};
    }
    if (!parsed->is_object()) {
        return Problem{FileOf(path), "the top level is not a JSON object"};
    }
    if (parsed->contains("template") != wantTemplate) {
        return Problem{FileOf(path), wantTemplate ? "a record where a template is expected"
                                                  : "a template where a record is expected"};
    }
    return std::nullopt;
}

std::vector<std::string> DataCheck::ReferencedAssets(const std::string& path, const char* listName) {
    std::vector<std::string> assets;
    std::string reason;
    const std::optional<nlohmann::json> parsed = ParsedFile(path, reason);
    if (!parsed || !parsed->is_object() || !parsed->contains(listName) || !(*parsed)[listName].is_array()) {
        return assets;
    }
    for (const nlohmann::json& entry : (*parsed)[listName]) {
        assets.push_back(entry.is_object() ? entry.value("asset", std::string()) : std::string());
    }
    return assets;
}

void DataCheck::CheckTemplates(const std::string& path, const char* listName,
                               std::vector<Problem>& problems) {
    const std::vector<std::string> assets = ReferencedAssets(path, listName);
    for (size_t i = 0; i < assets.size(); ++i) {
        if (assets[i].empty()) {
            problems.push_back({FileOf(path), std::string(listName) + "[" + std::to_string(i) +
                                                  "] does not name a template asset"});
        } else if (std::optional<Problem> problem = FileProblem(assets[i], true)) {
            problems.push_back(*problem);
        } else if (rs::Assets::LoadTemplate(assets[i]) == nullptr) {
            problems.push_back({FileOf(assets[i]), "the template cannot be built (see the developer log)"});
        }
    }
}

void DataCheck::CheckGameData(std::ostream& out, std::vector<Problem>& problems) {
    if (std::optional<Problem> problem = FileProblem(MyGameData::kPath, false)) {
        problems.push_back(*problem);
        return;
    }
    CheckTemplates(MyGameData::kPath, "AllWeapons", problems);
    CheckTemplates(MyGameData::kPath, "allTankModels", problems);
    CheckTankModels(problems);
    const MyGameData* data = MyGameData::Load();
    if (data == nullptr) {
        problems.push_back({FileOf(MyGameData::kPath), "it cannot be read as the game database"});
        return;
    }
    if (data->AllItemData.empty()) {
        problems.push_back({FileOf(MyGameData::kPath), "the item catalogue AllItemData is empty"});
    }
    for (size_t i = 0; i < data->AllWeapons.size(); ++i) {
        if (!data->AllWeapons[i]) {
            problems.push_back({FileOf(MyGameData::kPath),
                                "AllWeapons[" + std::to_string(i) + "] is not a template with a Weapon"});
        }
    }
    CheckWeaponItems(*data, problems);
    out << MyGameData::kPath << ": " << data->AllItemData.size() << " catalogue items, "
        << data->AllItemSkills.size() << " equipment abilities, " << data->listGameSkill.size()
        << " in-run skills, " << data->AllWeapons.size() << " weapons, " << data->allTankModels.size()
        << " tank models\n";
}

void DataCheck::CheckWeaponItems(const MyGameData& data, std::vector<Problem>& problems) {
    for (size_t i = 0; i < data.AllItemData.size(); ++i) {
        const MyIten& item = data.AllItemData[i];
        if (item.ItemType != EItemType::Weapon) {
            continue;
        }
        const int entry = static_cast<int>(item.TypeWeapon) - 1;
        const auto within = [entry](size_t count) {
            return entry >= 0 && static_cast<size_t>(entry) < count;
        };
        if (!within(data.AllWeapons.size()) || !within(data.allTankModels.size())) {
            problems.push_back({FileOf(MyGameData::kPath),
                                "weapon item AllItemData[" + std::to_string(i) + "] has TypeWeapon " +
                                    std::to_string(static_cast<int>(item.TypeWeapon)) +
                                    ", which names no AllWeapons and allTankModels entry"});
        }
    }
}

// Read from the file, as the model component belongs to the run and may not be linked here.
void DataCheck::CheckTankModels(std::vector<Problem>& problems) {
    for (const std::string& asset : ReferencedAssets(MyGameData::kPath, "allTankModels")) {
        std::string reason;
        const std::optional<nlohmann::json> parsed = asset.empty() ? std::nullopt : ParsedFile(asset, reason);
        if (!parsed || !parsed->is_object() || !parsed->contains("template")) {
            continue;  // reported with the templates
        }
        const nlohmann::json components = (*parsed)["template"].value("components", nlohmann::json::array());
        const bool carries = components.is_array() &&
                             std::any_of(components.begin(), components.end(), [](const nlohmann::json& c) {
                                 return c.is_object() && c.value("type", std::string()) == "TankModel";
                             });
        if (!carries) {
            problems.push_back({FileOf(asset), "the tank model template carries no TankModel"});
        }
    }
}

void DataCheck::CheckSceneTemplate(const std::string& path, std::ostream& out,
                                   std::vector<Problem>& problems) {
    if (std::optional<Problem> problem = FileProblem(path, true)) {
        problems.push_back(*problem);
        return;
    }
    const rs::GameObject* root = rs::Assets::LoadTemplate(path);
    if (root == nullptr) {
        problems.push_back({FileOf(path), "the scene template cannot be built (see the developer log)"});
        return;
    }
    out << path << ": " << root->transform()->childCount() << " scene objects\n";
}

void DataCheck::CheckBlackList(std::ostream& out, std::vector<Problem>& problems) {
    if (std::optional<Problem> problem = FileProblem(BlackListUserData::kPath, false)) {
        problems.push_back(*problem);
        return;
    }
    const BlackListUserData* blocked = rs::Assets::Load<BlackListUserData>(BlackListUserData::kPath);
    if (blocked == nullptr) {
        problems.push_back({FileOf(BlackListUserData::kPath), "it cannot be read as the block list"});
        return;
    }
    out << BlackListUserData::kPath << ": " << blocked->BlackListUser.size() << " blocked players\n";
}

void DataCheck::CheckWeaponDB(std::ostream& out, std::vector<Problem>& problems) {
    using Corvex::Weapon_DB;
    if (std::optional<Problem> problem = FileProblem(Weapon_DB::kPath, false)) {
        problems.push_back(*problem);
        return;
    }
    CheckTemplates(Weapon_DB::kPath, "weaponList", problems);
    const size_t authored = ReferencedAssets(Weapon_DB::kPath, "weaponList").size();
    const std::vector<rs::Ref<Corvex::Weapon>>& weapons = Weapon_DB::Load();
    if (Weapon_DB::Init() == nullptr) {
        problems.push_back({FileOf(Weapon_DB::kPath), "it cannot be read as the weapon database"});
        return;
    }
    if (weapons.size() != authored) {
        problems.push_back(
            {FileOf(Weapon_DB::kPath), std::to_string(authored - weapons.size()) +
                                           " weaponList entries are not templates with a Weapon"});
    }
    out << Weapon_DB::kPath << ": " << weapons.size() << " weapons\n";
}

void DataCheck::CheckEffectDB(std::ostream& out, std::vector<Problem>& problems) {
    using Corvex::Effect_DB;
    if (std::optional<Problem> problem = FileProblem(Effect_DB::kPath, false)) {
        problems.push_back(*problem);
        return;
    }
    if (Effect_DB::Init() == nullptr) {
        problems.push_back({FileOf(Effect_DB::kPath), "it cannot be read as the effect database"});
        return;
    }
    if (Effect_DB::GetEffectIndex(Corvex::Effect::kTemporaryWeaponID) < 0) {
        problems.push_back({FileOf(Effect_DB::kPath), "the temporary-weapon marker effect 999 is missing"});
    }
    out << Effect_DB::kPath << ": " << Effect_DB::Load().size() << " effects\n";
}

void DataCheck::CheckDamageTableDB(std::ostream& out, std::vector<Problem>& problems) {
    using Corvex::DamageTable_DB;
    if (std::optional<Problem> problem = FileProblem(DamageTable_DB::kPath, false)) {
        problems.push_back(*problem);
        return;
    }
    const DamageTable_DB* table = DamageTable_DB::Init();
    if (table == nullptr) {
        problems.push_back({FileOf(DamageTable_DB::kPath), "it cannot be read as the damage table"});
        return;
    }
    for (const Corvex::ArmorType& armor : table->armorTypeList) {
        if (armor.modifiers.size() != table->damageTypeList.size()) {
            problems.push_back({FileOf(DamageTable_DB::kPath),
                                "armour type '" + armor.name + "' has " +
                                    std::to_string(armor.modifiers.size()) + " modifiers for " +
                                    std::to_string(table->damageTypeList.size()) + " damage types"});
        }
    }
    out << DamageTable_DB::kPath << ": " << table->armorTypeList.size() << " armour types, "
        << table->damageTypeList.size() << " damage types\n";
}

void DataCheck::CheckTemplateList(const std::string& path, const std::string& componentType, const char* what,
                                  std::ostream& out, std::vector<Problem>& problems) {
    if (std::optional<Problem> problem = FileProblem(path, false)) {
        problems.push_back(*problem);
        return;
    }
    CheckTemplates(path, "templates", problems);
    size_t carrying = 0;
    for (const std::string& asset : ReferencedAssets(path, "templates")) {
        const rs::GameObject* root = asset.empty() ? nullptr : rs::Assets::LoadTemplate(asset);
        if (root == nullptr) {
            continue;  // reported above
        }
        if (rs::Assets::FindComponent(*root, componentType) != nullptr) {
            ++carrying;
        } else {
            problems.push_back({FileOf(asset), "the template carries no " + componentType});
        }
    }
    out << path << ": " << carrying << " " << what << "\n";
}

int DataCheck::Run(std::ostream& out, std::ostream& err) {
    std::vector<Problem> problems;
    CheckGameData(out, problems);
    CheckWeaponDB(out, problems);
    CheckEffectDB(out, problems);
    CheckDamageTableDB(out, problems);
    CheckBlackList(out, problems);
    CheckSceneTemplate(kMainGameScene, out, problems);
    CheckTemplateList(kShotList, "ShootObject", "shot templates", out, problems);
    CheckTemplateList(kEnemyList, "UnitAI", "enemy templates", out, problems);
    std::vector<std::string> reported;  // a template named by two databases is reported once
    for (const Problem& problem : problems) {
        const std::string line = "data check: " + problem.file + ": " + problem.reason;
        if (std::find(reported.begin(), reported.end(), line) == reported.end()) {
            reported.push_back(line);
            err << line << "\n";
        }
    }
    if (!problems.empty()) {
        return 1;
    }
    out << "data check passed\n";
    return 0;
}
