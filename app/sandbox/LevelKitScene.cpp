// "LevelKit": a level built from the framework's scripting kit alone: the tank with its
// progression and perk store, a listed spawner started by a trigger and an endless one, a pickup
// spawner, a drop manager, an objective with kill and collect targets, one trigger of every kind,
// and the HUD, the level and perk menu, the weapon tab and the objective and game-over panels.
#include "app/sandbox/LevelKitEnding.h"
#include "platform/data/Assets.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

namespace {

constexpr const char* kLevelKitTemplate = "Scenes/LevelKit";

void BuildLevelKit() {
    const rs::GameObject* level = rs::Assets::LoadTemplate(kLevelKitTemplate);
    if (level == nullptr) {
        rs::DevLog().error("the level kit template {} cannot be loaded", kLevelKitTemplate);
        return;
    }
    rs::Instantiate(level);
    rs::GameObject::Create("LevelKitEnding")->AddComponent<LevelKitEnding>();
}

const rs::SceneRegistration kLevelKit("LevelKit", BuildLevelKit);

}  // namespace
