// "Sandbox": the player tank on an arena floor with a few walls, the Cannon on its turret aimed at
// the nearest enemy and fired by the harness gun, the database abilities on the right button
// and the digit keys, a camera rig that follows within a rectangle and pulls back with speed, hit,
// loss and engine sounds, two dozen enemies kept in play, floating damage numbers, enemy drops,
// and a reload two seconds after a loss.
#include <string>

#include "app/sandbox/SandboxEnemies.h"
#include "app/sandbox/SandboxGun.h"
#include "app/sandbox/SandboxLoss.h"
#include "app/sandbox/SandboxOrbs.h"
#include "core/framework/AbilityManager.h"
#include "core/framework/Arx.h"
#include "core/framework/AudioManager.h"
#include "core/framework/CameraControl.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/ads/GameAdsComtrol.h"
#include "core/framework/db/Weapon.h"
#include "core/services/KeyAudio.h"
#include "platform/data/Assets.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ui/UIMainControl.h"
#include "progression/ui/UITextOverlay.h"

namespace {

constexpr float kArenaSize = 50;
constexpr const char* kTankTemplate = "Prefab_Corvex/PlayerTank";
constexpr const char* kCannon = "Prefab_Corvex/Weapons/Cannon";
constexpr float kGunInterval = 0.65f;  // the harness gun pulls a little after the cannon's cooldown ends
constexpr float kCameraPitch = 60;
constexpr float kCameraDistance = 27.8f;  // 24 above and 14 behind the tank
constexpr float kCameraTrackSpeed = 6;
constexpr float kCameraReach = 14;  // the rig stops this far from the centre, short of the walls
constexpr int kNumberFontSize = 22;

rs::GameObject* Block(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer,
                      const glm::vec4& colour) {
    rs::GameObject* object = rs::GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(size);
    auto* renderer = object->AddComponent<rs::MeshRenderer>();
    renderer->mesh = rs::PrimitiveType::Box;
    renderer->material.color = colour;
    object->AddComponent<rs::BoxCollider>();
    return object;
}

void BuildArena() {
    rs::GameObject* floor = Block("Floor", {0, -0.5f, 0}, {kArenaSize, 1, kArenaSize},
                                  Corvex::Arx::GetLayerTerrain(), {0.32f, 0.42f, 0.30f, 1});
    floor->AddComponent<rs::NavMeshSurface>();
    const glm::vec3 walls[] = {{-8, 1, 6}, {9, 1, -5}, {0, 1, -12}, {-12, 1, -8}, {12, 1, 10}};
    for (const glm::vec3& at : walls) {
        Block("Wall", at, {4, 2, 1.2f}, 0, {0.55f, 0.5f, 0.45f, 1})->AddComponent<rs::NavMeshObstacle>();
    }
}

void BuildCameraAndLight() {
    rs::GameObject* rig = rs::GameObject::Create("Camera Rig");
    rig->transform()->SetEulerAngles({kCameraPitch, 0, 0});
    rs::GameObject* view = rs::GameObject::Create("Main Camera", rig->transform());
    view->SetTag("MainCamera");
    view->transform()->SetLocalPosition({0, 0, -kCameraDistance});
    auto* camera = view->AddComponent<rs::Camera>();
    camera->fieldOfView = 50;
    camera->backgroundColor = {0.12f, 0.14f, 0.18f, 1};
    auto* control = rig->AddComponent<Corvex::CameraControl>();  // takes the camera's rest distance
    control->trackSpeed = kCameraTrackSpeed;
    control->enableLimit = true;
    control->minPosX = control->minPosZ = -kCameraReach;
    control->maxPosX = control->maxPosZ = kCameraReach;
    rs::GameObject* sun = rs::GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<rs::Light>();
}

void BuildSound() {
    auto* sound = rs::GameObject::Create("AudioManager")->AddComponent<Corvex::AudioManager>();
    sound->playerDamagedClip = "Weapon Hit fx";
    sound->playerDestroyedClip = "Robot Dead";
    sound->playMoveIdleSound = true;
    sound->playerMoveClip = "Tank Move";
    sound->playerIdleClip = "Tank Idle";
}

Corvex::UnitPlayer* BuildTank() {
    rs::GameObject* copy = rs::Instantiate(rs::Assets::LoadTemplate(kTankTemplate));
    Corvex::UnitPlayer* tank = copy ? copy->GetComponent<Corvex::UnitPlayer>() : nullptr;
    if (!tank) {
        return nullptr;
    }
    tank->enableAutoAim = true;
    tank->enableAbility = true;  // the database abilities, set up on the tank's first frame
    const Corvex::Weapon* cannon = rs::Assets::Load<Corvex::Weapon>(kCannon);
    tank->AddWeapon(cannon, false, false, 0);
    auto* gun = copy->AddComponent<SandboxGun>();
    gun->interval = kGunInterval;
    gun->cue = KeyAudio::Weapon1Shoot;
    return tank;
}

// The floating numbers drawn over the view from one authored text, placed in screen pixels.
void BuildNumbers() {
    rs::GameObject* canvas = rs::GameObject::Create("Numbers");
    canvas->AddComponent<rs::Canvas>();
    rs::GameObject* layer = rs::GameObject::Create("DamageNumbers", canvas->transform());
    layer->SetActive(false);
    auto* layerRect = layer->AddComponent<rs::RectTransform>();
    layerRect->pivot = glm::vec2(0.0f);
    layerRect->Stretch();
    rs::GameObject* source = rs::GameObject::Create("Text", layer->transform());
    auto* sourceRect = source->AddComponent<rs::RectTransform>();
    sourceRect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    sourceRect->sizeDelta = {160, 40};
    auto* text = source->AddComponent<rs::Text>();
    text->fontSize = kNumberFontSize;
    text->alignment = rs::TextAnchor::MiddleCenter;
    text->horizontalOverflow = rs::Text::HorizontalOverflow::Overflow;
    text->raycastTarget = false;
    layer->AddComponent<Corvex::UITextOverlay>()->textOverlayList.emplace_back(text);
    layer->SetActive(true);
}

void BuildSandbox() {
    rs::Input::SetMouseSimulatesTouch(false);  // a click fires; it is no touch that stops driving
    BuildCameraAndLight();
    BuildSound();
    BuildArena();
    rs::GameObject::Create("AbilityManager")->AddComponent<Corvex::AbilityManager>();
    Corvex::UnitPlayer* tank = BuildTank();
    rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>()->enableAbility = true;
    Corvex::GameControl::SetPlayer(tank);
    rs::GameObject::Create("GameAdsComtrol")->AddComponent<GameAdsComtrol>();
    rs::GameObject* harness = rs::GameObject::Create("Sandbox");
    rs::GameObject::Create("UIMainControl")
        ->AddComponent<Corvex_UI::UIMainControl>();  // keys and mouse drive
    harness->AddComponent<SandboxEnemies>();
    harness->AddComponent<SandboxOrbs>();
    harness->AddComponent<SandboxLoss>();
    BuildNumbers();
}

const rs::SceneRegistration kSandbox("Sandbox", BuildSandbox);

}  // namespace
