// Rendering benchmark: a full battle's worth of objects drawn at 1280x720 on the software GL
// renderer through SDL's offscreen driver.
#include <cmath>
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/GameObject.h"
#include "platform/window/Window.h"

namespace {

// Times one engine tick plus the wait for its picture, over a scene that is built once before
// timing. BuildBattle sets up camera, light and ground, then units, projectiles, effects and beams
// at places worked out from their index, so each run has the same layout. Part makes the mesh
// objects, with position and scale local to the parent, or a root object when the parent is null.
// BM_RenderFullLoad opens its window before it creates the engine and renderer.
rs::GameObject* Part(const char* name, rs::PrimitiveType mesh, rs::Transform* parent, const glm::vec3& local,
                     const glm::vec3& scale, const glm::vec4& color) {
    rs::GameObject* object = rs::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(local);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<rs::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material.color = color;
    return object;
}

// A unit as the game's templates compose it: hull, turret and barrel.
void Unit(const glm::vec3& position, const glm::vec4& color) {
    rs::GameObject* hull = Part("Hull", rs::PrimitiveType::Box, nullptr, position, {1.2f, 0.5f, 1.6f}, color);
    rs::GameObject* turret = Part("Turret", rs::PrimitiveType::Cylinder, hull->transform(), {0, 0.8f, 0},
                                  {0.6f, 0.3f, 0.5f}, color);
    Part("Barrel", rs::PrimitiveType::Box, turret->transform(), {0, 0, 0.9f}, {0.2f, 0.3f, 1.4f},
         {0.2f, 0.2f, 0.2f, 1});
}

void BuildBattle() {
    rs::GameObject* rig = rs::GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    rig->transform()->SetPosition({0, 30, -18});
    rig->transform()->SetEulerAngles({60, 0, 0});
    rig->AddComponent<rs::Camera>()->fieldOfView = 50;
    rs::GameObject::Create("Sun")->AddComponent<rs::Light>()->transform()->SetEulerAngles({50, -30, 0});
    Part("Ground", rs::PrimitiveType::Plane, nullptr, {0, 0, 0}, {6, 1, 6}, {0.3f, 0.4f, 0.3f, 1});
    for (int i = 0; i < 120; ++i) {
        // Steps of 0.7 radians with twelve repeating radii, 3 to 15.1, spread the units over
        // rings; i = 13 sits at radius 4.1.
        const float a = static_cast<float>(i) * 0.7f;
        const float r = 3.0f + static_cast<float>(i % 12) * 1.1f;
        // At y = 0.25, half the hull's height of 0.5, a unit rests on the ground.
        Unit({std::sin(a) * r, 0.25f, std::cos(a) * r},
             {0.8f, 0.2f + 0.005f * static_cast<float>(i), 0.2f, 1});
    }
    for (int i = 0; i < 300; ++i) {
        const float a = static_cast<float>(i) * 0.37f;
        const float r = 2.0f + static_cast<float>(i % 30) * 0.45f;
        Part("Projectile", rs::PrimitiveType::Sphere, nullptr, {std::sin(a) * r, 0.8f, std::cos(a) * r},
             glm::vec3(0.25f), {1, 0.9f, 0.3f, 1});
    }
    for (int i = 0; i < 20; ++i) {
        rs::GameObject* fx = rs::GameObject::Create("Effect");
        // Four rows of five: i = 7 is column 2, row 1, at x = 0, z = -2. The integer division has
        // to happen before the cast, or the rows would slant.
        fx->transform()->SetPosition(
            {static_cast<float>(i % 5) * 5 - 10, 0.5f, static_cast<float>(i / 5) * 5 - 7});
        auto* particles = fx->AddComponent<rs::ParticleSystem>();
        particles->rateOverTime = 60;
        particles->startLifetime = {0.6f, 1.0f};
        particles->startSpeed = {1, 3};
        particles->startSize = 0.4f;
        particles->shape = rs::ParticleShape::Sphere;
        particles->colorOverLifetime = true;
    }
    for (int i = 0; i < 10; ++i) {
        auto* line = rs::GameObject::Create("Beam")->AddComponent<rs::LineRenderer>();
        const float z = static_cast<float>(i) * 2 - 10;
        line->positions = {{-12, 0.6f, z}, {12, 0.6f, z + 3}};
        line->SetWidth(0.2f, 0.2f);
        line->SetColors({0.3f, 0.9f, 1, 1}, {0.6f, 0.3f, 1, 1});
    }
}

void BM_RenderFullLoad(benchmark::State& state) {
    // The last argument of 0 leaves a driver already chosen in the environment alone. SDL reads
    // the variable when video starts, so it is set before Open.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    rs::Window window;
    rs::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false;
    settings.hidden = true;
    std::string error;
    if (!window.Open(settings, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        // The inner block makes sure that engine and renderer are destroyed before the window they
        // draw to.
        rs::Engine engine;
        rs::Renderer renderer(&window);
        engine.AddSystem(&renderer);
        BuildBattle();
        for (int i = 0; i < 30; ++i) {  // particles reach their steady count, shaders compile
            engine.Tick(1.0f / 60.0f);
        }
        // Waits out the warm-up's drawing, so it is not charged to the first timed frame.
        glFinish();
        for (auto _ : state) {
            engine.Tick(1.0f / 60.0f);
            glFinish();  // the software renderer works on its own threads; wait for the picture
        }
        state.counters["draw_calls"] = renderer.lastFrameStats().drawCalls;
        state.counters["mesh_instances"] = renderer.lastFrameStats().meshInstances;
        state.counters["billboard_vertices"] = renderer.lastFrameStats().billboardVertices;
        // The objects go while the engine and renderer still exist.
        engine.world().DestroyAll();
    }
}
// Wall time is used because drawing happens on the renderer's own threads, which the benchmark
// thread's CPU time would miss.
BENCHMARK(BM_RenderFullLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
