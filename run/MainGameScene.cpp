// "Main Game", the run scene: its main template, then each part of the scene authored in its own
// template under Scenes/MainGame/ (the HUD, the wave director, the result panels ...), in name order.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

namespace {

constexpr const char* kMainGameTemplate = "Scenes/MainGame";

std::vector<std::string> PartTemplates() {
    std::vector<std::string> parts;
    std::error_code error;
    const std::filesystem::path folder = rs::Paths::dataDir() / kMainGameTemplate;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            parts.push_back(std::string(kMainGameTemplate) + "/" + entry.path().stem().string());
        }
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

void InstantiateTemplate(const std::string& path) {
    const rs::GameObject* scene = rs::Assets::LoadTemplate(path);
    if (scene == nullptr) {
        rs::DevLog().error("the run scene template {} cannot be loaded", path);
        return;
    }
    rs::Instantiate(scene);
}

void BuildMainGame() {
    InstantiateTemplate(kMainGameTemplate);
    for (const std::string& part : PartTemplates()) {
        InstantiateTemplate(part);
    }
}

const rs::SceneRegistration kMainGame("Main Game", BuildMainGame);

}  // namespace
