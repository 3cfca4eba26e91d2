// "Sandbox": a ground plane, a few coloured primitives, a particle burst, a line and a trail,
// seen from above by the main camera. The later issues put the tank and the enemies into it.
#include <string>

#include "app/SandboxOrbiter.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/SceneManager.h"

namespace {

// Every visible solid in the scene comes from here. The object is returned so that a caller can
// add more components, as the orbiter and the bobbing cube do; the still props ignore the result.
rs::GameObject* Primitive(const std::string& name, rs::PrimitiveType mesh, const glm::vec3& position,
                          const glm::vec4& color, const glm::vec3& scale = glm::vec3(1.0f)) {
    rs::GameObject* object = rs::GameObject::Create(name);
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<rs::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material.color = color;
    return object;
}

// Sets up the light as well as the camera; no other builder here adds either.
void BuildCamera() {
    rs::GameObject* rig = rs::GameObject::Create("Main Camera");
    rig->SetTag("MainCamera");
    // From 18 units up and pitched down 60 degrees, the view axis meets the ground 18 / tan 60,
    // about 10.4 units, ahead of z = -10, so the origin lies near the middle of the picture.
    rig->transform()->SetPosition({0.0f, 18.0f, -10.0f});
    rig->transform()->SetEulerAngles({60.0f, 0.0f, 0.0f});
    auto* camera = rig->AddComponent<rs::Camera>();
    camera->fieldOfView = 50.0f;
    camera->backgroundColor = {0.12f, 0.14f, 0.18f, 1.0f};

    rs::GameObject* sun = rs::GameObject::Create("Directional Light");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<rs::Light>();
}

void BuildBurst() {
    rs::GameObject* burst = rs::GameObject::Create("Particle Burst");
    burst->transform()->SetPosition({0.0f, 1.0f, 0.0f});
    auto* particles = burst->AddComponent<rs::ParticleSystem>();
    particles->duration = 1.0f;
    // With no steady emission, the particles come from the one burst of 80 at time 0.
    particles->rateOverTime = 0.0f;
    particles->bursts = {{0.0f, 80}};
    particles->shape = rs::ParticleShape::Sphere;
    particles->shapeRadius = 0.3f;
    particles->startSpeed = {2.0f, 5.0f};
    particles->startLifetime = {0.8f, 1.4f};
    particles->startSize = 0.35f;
    particles->gravityModifier = 0.4f;
    particles->worldSpace = true;
    particles->startColor = {1.0f, 0.8f, 0.3f, 1.0f};
    // The end colour has alpha 0, so particles fade out over their life instead of vanishing at
    // full strength.
    particles->colorOverLifetime = true;
    particles->lifetimeEndColor = {1.0f, 0.2f, 0.1f, 0.0f};
}

void BuildLineAndTrail() {
    rs::GameObject* beam = rs::GameObject::Create("Line");
    auto* line = beam->AddComponent<rs::LineRenderer>();
    // Four points give three zigzag segments, held at y = 0.3 to stay above the ground plane at y
    // = 0.
    line->positions = {{-7.0f, 0.3f, -5.0f}, {-3.0f, 0.3f, -2.0f}, {1.0f, 0.3f, -5.0f}, {6.0f, 0.3f, -2.0f}};
    line->SetWidth(0.25f, 0.1f);
    line->SetColors({0.2f, 0.9f, 1.0f, 1.0f}, {0.6f, 0.3f, 1.0f, 1.0f});

    // Only the 0.5 height of this position lasts: the orbiter's first update replaces x and z with
    // a point on its circle around the origin.
    rs::GameObject* runner = Primitive("Orbiter", rs::PrimitiveType::Sphere, {0.0f, 0.5f, 4.0f},
                                       {1.0f, 1.0f, 1.0f, 1.0f}, glm::vec3(0.6f));
    runner->AddComponent<SandboxOrbiter>()->radius = 6.0f;
    auto* trail = runner->AddComponent<rs::TrailRenderer>();
    // At the orbiter's default 90 degrees per second, 0.8 seconds of trail span 72 degrees, about
    // 7.5 units of arc at radius 6.
    trail->time = 0.8f;
    trail->startWidth = 0.4f;
    trail->startColor = {1.0f, 1.0f, 1.0f, 0.9f};
    trail->endColor = {0.3f, 0.6f, 1.0f, 0.0f};
}

// A cube that bobs up and down on an authored looping clip.
void BuildBobbingCube() {
    rs::GameObject* cube =
        Primitive("Bobbing Cube", rs::PrimitiveType::Box, {5.0f, 0.5f, 4.0f}, {0.95f, 0.95f, 0.95f, 1.0f});
    rs::AnimationClip bob;
    bob.name = "Bob";
    bob.length = 2.0f;
    bob.loop = true;
    // The keys are full positions, not offsets, so they repeat the x and z given to the cube
    // above; moving the cube means changing both. The first and last keys are equal, so the loop
    // joins without a jump.
    bob.tracks.push_back({"",
                          rs::AnimatedProperty::Position,
                          {0.0f, 1.0f, 2.0f},
                          {{5.0f, 0.5f, 4.0f}, {5.0f, 1.5f, 4.0f}, {5.0f, 0.5f, 4.0f}}});
    // The turn snaps from 180 back to 0 when the clip loops, which does not show because a plain
    // cube looks the same after half a turn.
    bob.tracks.push_back({"", rs::AnimatedProperty::Rotation, {0.0f, 2.0f}, {{0, 0, 0}, {0, 180, 0}}});
    cube->AddComponent<rs::Animator>()->clips = {bob};
}

void BuildSandbox() {
    BuildCamera();
    Primitive("Ground", rs::PrimitiveType::Plane, {0.0f, 0.0f, 0.0f}, {0.32f, 0.42f, 0.30f, 1.0f},
              glm::vec3(3.0f));
    // A height of 0.75 is half the 1.5 scale, which rests a box of unit size on the ground.
    Primitive("Red Box", rs::PrimitiveType::Box, {-5.0f, 0.75f, 1.0f}, {0.9f, 0.2f, 0.2f, 1.0f},
              glm::vec3(1.5f));
    Primitive("Blue Sphere", rs::PrimitiveType::Sphere, {-1.5f, 0.75f, 4.0f}, {0.2f, 0.4f, 0.95f, 1.0f},
              glm::vec3(1.5f));
    Primitive("Yellow Cylinder", rs::PrimitiveType::Cylinder, {4.5f, 1.0f, 0.0f}, {0.95f, 0.85f, 0.2f, 1.0f});
    Primitive("Purple Capsule", rs::PrimitiveType::Capsule, {-3.0f, 1.0f, -2.5f}, {0.65f, 0.3f, 0.85f, 1.0f});
    Primitive("Orange Cone", rs::PrimitiveType::Cone, {2.5f, 0.75f, -3.0f}, {1.0f, 0.55f, 0.15f, 1.0f},
              glm::vec3(1.5f));
    BuildBurst();
    BuildLineAndTrail();
    BuildBobbingCube();
}

// Nothing calls BuildSandbox directly: this static object hands it over under its scene name
// during start-up.
const rs::SceneRegistration kSandbox("Sandbox", BuildSandbox);

}  // namespace
