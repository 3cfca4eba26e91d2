// "Main Game", the run scene, made from its authored template.
#include "platform/data/Assets.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"

namespace {

constexpr const char* kMainGameTemplate = "Scenes/MainGame";

void BuildMainGame() {
    const rs::GameObject* scene = rs::Assets::LoadTemplate(kMainGameTemplate);
    if (scene == nullptr) {
        rs::DevLog().error("the run scene template {} cannot be loaded", kMainGameTemplate);
        return;
    }
    rs::Instantiate(scene);
}

const rs::SceneRegistration kMainGame("Main Game", BuildMainGame);

}  // namespace
