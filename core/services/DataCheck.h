#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The data_check command: loads every shipped asset of the game's databases, prints their record
// counts, and fails naming the file and the reason when one is missing or malformed.
struct MyGameData;

class DataCheck {
public:
    // 0 when every asset loads; 1 otherwise (the problems are written to err).
    static int Run(std::ostream& out, std::ostream& err);

private:
    struct Problem {
        std::string file;
        std::string reason;
    };

    static std::optional<Problem> FileProblem(const std::string& path, bool wantTemplate);
    static std::vector<std::string> ReferencedAssets(const std::string& path, const char* listName);
    static void CheckGameData(std::ostream& out, std::vector<Problem>& problems);
    // Every weapon item names its weapon and its tank model by TypeWeapon - 1.
    static void CheckWeaponItems(const MyGameData& data, std::vector<Problem>& problems);
    static void CheckTankModels(std::vector<Problem>& problems);
    static void CheckSceneTemplate(const std::string& path, std::ostream& out,
                                   std::vector<Problem>& problems);
    static void CheckBlackList(std::ostream& out, std::vector<Problem>& problems);
    static void CheckWeaponDB(std::ostream& out, std::vector<Problem>& problems);
    static void CheckEffectDB(std::ostream& out, std::vector<Problem>& problems);
    static void CheckDamageTableDB(std::ostream& out, std::vector<Problem>& problems);
    static void CheckTemplates(const std::string& path, const char* listName, std::vector<Problem>& problems);
    // A record listing templates under "templates", each of which must carry the component.
    static void CheckTemplateList(const std::string& path, const std::string& componentType, const char* what,
                                  std::ostream& out, std::vector<Problem>& problems);
};
