#pragma once

#include "core/framework/hooks/ExpOrbSpawnerHook.h"
#include "platform/runtime/Component.h"

// Lays each destroyed enemy's drop where it died, as the experience-orb spawner will.
class SandboxOrbs : public rs::Component, public Corvex::ExpOrbSpawnerHook {
    RS_COMPONENT(SandboxOrbs, rs::Component)
public:
    int drops = 0;
    RS_FIELDS()

    bool Exists() const override { return true; }
    void AddExp(rs::GameObject* orbTemplate, const glm::vec3& position) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
