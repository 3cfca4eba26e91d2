// Room benchmarks: one frame of the drop-pin board with six balls falling through its pins.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/data/Assets.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/rooms/DropPinControler.h"
#include "run/rooms/EnableMinigame.h"

namespace {

// Balls that reach the slot row go back to the top, so six are always falling through the pins.
void BM_DropPinBoard(benchmark::State& state) {
    rs::GameObject* prefab = rs::Assets::LoadTemplate("Prefab_Corvex/Rooms/DropPinRoom");
    if (prefab == nullptr) {
        state.SkipWithError("the drop-pin room cannot be loaded");
        return;
    }
    rs::Engine engine;
    rs::GameObject* room = rs::Instantiate(prefab);
    EnableMinigame* trigger = room->GetComponentInChildren<EnableMinigame>(true);
    trigger->TankEntered();
    DropPinControler* board = trigger->minigameObj->GetComponent<DropPinControler>();
    board->pinBallX2 = nullptr;  // no twins: the count stays six
    constexpr float kFrame = 0.02f;
    for (int i = 0; i < 60; ++i) {
        engine.Tick(kFrame);  // prizes dealt, holder filled, circles placed
    }
    constexpr int kBalls = 6;
    constexpr float kTop = 9.4f;
    std::vector<rs::Rigidbody2D*> balls;
    for (int i = 0; i < kBalls; ++i) {
        rs::GameObject* ball = rs::Instantiate(board->PinBallPrefab.get(), board->WallColl->transform());
        ball->transform()->SetLocalPosition(glm::vec3(-3.0f + 1.2f * static_cast<float>(i), kTop, 0));
        rs::Rigidbody2D* body = ball->GetComponent<rs::Rigidbody2D>();
        body->SetSimulated(true);
        balls.push_back(body);
    }
    for (auto _ : state) {
        engine.Tick(kFrame);
        for (int i = 0; i < kBalls; ++i) {
            rs::Transform* at = balls[static_cast<size_t>(i)]->transform();
            if (at->localPosition().y < 1.6f) {
                at->SetLocalPosition(glm::vec3(-3.0f + 1.2f * static_cast<float>(i), kTop, 0));
                balls[static_cast<size_t>(i)]->SetVelocity(glm::vec2(0.0f));
            }
        }
    }
    state.counters["balls"] = kBalls;
    engine.world().DestroyAll();
}
BENCHMARK(BM_DropPinBoard)->Unit(benchmark::kMillisecond);

}  // namespace
