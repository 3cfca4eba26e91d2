// "Main Menu", where every launch begins and every run returns: its main template, then each part
// of the scene authored in its own template under Scenes/MainMenu/, in name order.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "items/inventory/InventoryTab.h"
#include "items/inventory/PopUpDetailItem.h"
#include "platform/data/Assets.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "run/story/TutorialControl.h"

namespace {

constexpr const char* kMainMenuTemplate = "Scenes/MainMenu";

std::vector<std::string> PartTemplates() {
    std::vector<std::string> parts;
    std::error_code error;
    const std::filesystem::path folder = rs::Paths::dataDir() / kMainMenuTemplate;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            parts.push_back(std::string(kMainMenuTemplate) + "/" + entry.path().stem().string());
        }
    }
    std::sort(parts.begin(), parts.end());
    return parts;
}

void InstantiateTemplate(const std::string& path) {
    const rs::GameObject* part = rs::Assets::LoadTemplate(path);
    if (part == nullptr) {
        rs::DevLog().error("the menu scene template {} cannot be loaded", path);
        return;
    }
    rs::Instantiate(part);
}

// The equipment tab is mounted from its own template, so the tutorial's grid and equip button are
// handed over once everything is built and before the tutorial's first frame binds its steps.
void WireTutorialToEquipmentTab() {
    TutorialControl* tutorial = TutorialControl::_instance.get();
    const InventoryTab* tab = InventoryTab::_instance.get();
    if (tutorial == nullptr || tab == nullptr) {
        return;
    }
    if (tab->ItemGroup) {
        tutorial->ItemWarp = tab->ItemGroup->gameObject();
    }
    if (tab->PopupDetailItem && tab->PopupDetailItem->BtnEquip) {
        tutorial->EquipBtn = tab->PopupDetailItem->BtnEquip->gameObject();
    }
}

void BuildMainMenu() {
    InstantiateTemplate(kMainMenuTemplate);
    for (const std::string& part : PartTemplates()) {
        InstantiateTemplate(part);
    }
    WireTutorialToEquipmentTab();
}

const rs::SceneRegistration kMainMenu("Main Menu", BuildMainMenu);

}  // namespace
