#include "app/launch/MenuStandIn.h"

#include "items/service/MyItemManager.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"

bool MenuStandIn::RegisterUnlessMenuExists() {
    if (rs::SceneManager::Exists(kMenuScene)) {
        return false;
    }
    rs::SceneManager::Register(kMenuScene, Build);
    return true;
}

// The stand-in only ever asks for the run scene, so a missing run scene leaves it empty, not looping.
// The item service's first frame comes before the run loads, so a new profile's first run is armed.
void MenuStandIn::Build() {
    rs::GameObject::Create("ItemService")->AddComponent<MyItemManager>();
    if (!rs::SceneManager::Exists(kRunScene)) {
        rs::DevLog().error("the stand-in menu cannot start a run: no scene '{}' is registered", kRunScene);
        return;
    }
    rs::SceneManager::LoadScene(kRunScene);
}
