// The run's interface: a frame with its unit bars, damage numbers, messages, HUD and touch panel in
// a busy scene, and a burst of damage numbers.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/TextOverlay.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/data/Assets.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "progression/ui/UIMessage.h"
#include "progression/ui/UITextOverlay.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kOtherObjects = 1000;
constexpr int kEnemies = 90;
constexpr int kNumbersPerFrame = 2;  // 60 in flight over their half-second life
constexpr int kMessageEvery = 48;    // about three on screen at once
constexpr int kBurst = 300;
// Half a second is 30 frames at this rate; the extra one carries the last texts past their end.
constexpr int kNumberLifeFrames = 31;

// "Main Game"'s interface template over a camera, a battle state and a tank, beside a thousand
// other objects, headless.
struct RunInterfaceScene {
    RunInterfaceScene() {
        rs::Screen::SetSize(1280, 720);
        // The event system is shared by the whole process, so it is reset here and again in the
        // destructor to keep state from passing between scenes.
        rs::EventSystem::Current().Reset();
        input.AddSource(&script);
        engine.AddSystem(&input);
        engine.AddSystem(&tweens);
        engine.AddSystem(&ui);
        rs::GameObject* view = rs::GameObject::Create("Main Camera");
        view->SetTag("MainCamera");
        // From a height of 20 and a pitch of 60 degrees the line of sight meets the ground about
        // 11.5 ahead, near z = -0.5, close to the centre of the enemies' circle.
        view->transform()->SetPosition({0, 20, -12});
        view->transform()->SetEulerAngles({60, 0, 0});
        view->AddComponent<rs::Camera>();
        rs::GameObject::Create("GameControl")->AddComponent<Corvex::GameControl>();
        rs::GameObject* tankObject = rs::GameObject::Create("Tank");
        // Kept inactive while the component is added, so that enableAllWeapons is already off when
        // the tank becomes active.
        tankObject->SetActive(false);
        tank = tankObject->AddComponent<Corvex::UnitPlayer>();
        tank->enableAllWeapons = false;
        tankObject->SetActive(true);
        Corvex::GameControl::SetPlayer(tank);
        // Fills a grid of 40 by 25 with plain objects, which give the world the size of a busy
        // scene without any behaviour of their own.
        for (int i = 0; i < kOtherObjects; ++i) {
            rs::GameObject::Create("Prop")->transform()->SetPosition(
                {static_cast<float>(i % 40), 0, static_cast<float>(i / 40)});
        }
        // Created after the camera, the battle state and the tank, so they all exist when the
        // interface starts in the tick below.
        rs::Instantiate(rs::Assets::LoadTemplate("Scenes/MainGame/Interface"));
        engine.Tick(kFrame);
        // Stays null if the interface brought no overlay; the benchmarks test for that after their
        // loops.
        overlay = rs::FindObjectOfType<Corvex::UITextOverlay>();
    }
    ~RunInterfaceScene() {
        engine.world().DestroyAll();
        rs::EventSystem::Current().Reset();
        // script is declared after input and so is destroyed before it; removing it here keeps
        // input from holding a pointer to a dead source.
        input.RemoveSource(&script);
    }

    void AddEnemies() {
        for (int i = 0; i < kEnemies; ++i) {
            rs::GameObject* object = rs::GameObject::Create("Enemy");
            object->SetActive(false);
            auto* enemy = object->AddComponent<Corvex::UnitAI>();
            enemy->hitPointFull = 100;
            // Health runs from 30 to 89 out of 100, so no enemy is at full health, and the zero
            // regeneration below leaves it there. Enemy 75 has 45.
            enemy->hitPoint = 30 + static_cast<float>(i % 60);
            enemy->hpRegenRate = 0;
            object->SetActive(true);
            // Registered by hand once the enemy is active and its health is set.
            Corvex::Arx::NewUnit(enemy);
            enemies.push_back(enemy);
        }
    }
    void MoveEnemies(int frame) {
        for (size_t i = 0; i < enemies.size(); ++i) {
            // Angles are in radians: the enemies sit one radian apart on a circle of radius 12 and
            // advance 0.01 a frame, about 0.12 units, so each bar has a new position to follow
            // every frame.
            const float angle = static_cast<float>(frame) * 0.01f + static_cast<float>(i);
            enemies[i]->transform()->SetPosition({12 * std::cos(angle), 0, 12 * std::sin(angle)});
        }
    }
    void PostNumbers(int frame, int count) const {
        for (int n = 0; n < count; ++n) {
            // Spreads the numbers over x from -10 to 9 and z from -5 to 4: frame 7 with n = 1
            // lands at x = -2, z = -4.
            const glm::vec3 at(static_cast<float>((frame + n) % 20) - 10, 1, static_cast<float>(n % 10) - 5);
            Corvex::TextOverlay(at, std::to_string(10 + n));
        }
    }

    // Declared before the systems, so it is destroyed after them; the destructor body has emptied
    // the world by then.
    rs::Engine engine;
    rs::InputSystem input;
    rs::ScriptedInput script;
    rs::TweenSystem tweens;
    rs::UiSystem ui;
    // This pointer and the two members below refer to objects owned by the world and are dead once
    // DestroyAll has run.
    Corvex::UnitPlayer* tank = nullptr;
    Corvex::UITextOverlay* overlay = nullptr;
    std::vector<Corvex::UnitAI*> enemies;
};

void BM_RunInterfaceFrame90(benchmark::State& state) {
    RunInterfaceScene scene;
    scene.AddEnemies();
    int frame = 0;
    // One shared step for warm-up and measurement, so the frame number runs on without a jump
    // between them. Positions, numbers and messages are set before the tick that processes them.
    const auto step = [&scene, &frame] {
        scene.MoveEnemies(frame);
        scene.PostNumbers(frame, kNumbersPerFrame);
        if (frame % kMessageEvery == 0) {
            Corvex_UI::UIMessage::Display("Wave " + std::to_string(frame), glm::vec4(0.0f));
        }
        scene.engine.Tick(kFrame);
        ++frame;
    };
    // Two seconds of warm-up outlast the half-second life of a number, so the flow of new and
    // expiring texts is level when timing starts.
    for (int warm = 0; warm < 120; ++warm) {
        step();
    }
    for (auto _ : state) {
        step();
    }
    if (!scene.overlay || !Corvex_UI::UIMessage::instance) {
        state.SkipWithError("the interface template did not load");
        return;
    }
    state.counters["texts"] = static_cast<double>(scene.overlay->textOverlayList.size());
    state.counters["messages"] = static_cast<double>(Corvex_UI::UIMessage::instance->msgTList.size());
}
BENCHMARK(BM_RunInterfaceFrame90)->Unit(benchmark::kMicrosecond);

// Arg 0: the frame that takes the burst's requests; arg 1: a frame of the burst's rising texts.
void BM_DamageNumberBurst300(benchmark::State& state) {
    RunInterfaceScene scene;
    // Read once, since the argument is fixed for the whole run.
    const bool rising = state.range(0) == 1;
    int frame = 0;
    for (auto _ : state) {
        if (rising) {
            // The frame that takes the requests is run off the clock here, so the timed tick only
            // moves texts that already exist.
            state.PauseTiming();
            scene.PostNumbers(frame, kBurst);
            scene.engine.Tick(kFrame);
            state.ResumeTiming();
            scene.engine.Tick(kFrame);
        } else {
            scene.PostNumbers(frame, kBurst);
            scene.engine.Tick(kFrame);
        }
        state.PauseTiming();
        // Lets the whole burst run out off the clock, so each iteration starts with none of the
        // previous numbers in flight.
        for (int f = 0; f < kNumberLifeFrames; ++f) {
            scene.engine.Tick(kFrame);
        }
        // Counts bursts, not ticks; it only shifts where the next burst is placed.
        ++frame;
        state.ResumeTiming();
    }
    if (!scene.overlay) {
        state.SkipWithError("the interface template did not load");
        return;
    }
    state.counters["pool"] = static_cast<double>(scene.overlay->textOverlayList.size());
}
// The count is fixed because most ticks run with the timer paused: a count chosen from the timed
// part alone could make the whole run very long.
BENCHMARK(BM_DamageNumberBurst300)->Arg(0)->Arg(1)->Iterations(100)->Unit(benchmark::kMicrosecond);

}  // namespace
