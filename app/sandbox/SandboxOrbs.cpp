/*
 * Fills the experience-orb spawner's hook slot while enabled and answers its requests by taking a
 * drop from the object pool.
 */
#include "app/sandbox/SandboxOrbs.h"

#include "core/framework/hooks/HookSlot.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(SandboxOrbs);

namespace {

constexpr float kDropHeight = 0.4f;

}  // namespace

void SandboxOrbs::OnEnable() {
    Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Install(this);
}

void SandboxOrbs::OnDisable() {
    Corvex::HookSlot<Corvex::ExpOrbSpawnerHook>::Uninstall(this);
}

void SandboxOrbs::AddExp(rs::GameObject* orbTemplate, const glm::vec3& position) {
    // The drop appears 0.4 above the given position, unrotated; a null template is skipped, and a
    // spawn that yields nothing is not counted.
    if (orbTemplate && ObjectPoolManager::Spawn(orbTemplate, position + glm::vec3(0, kDropHeight, 0),
                                                glm::quat(1, 0, 0, 0))) {
        ++drops;
    }
}
