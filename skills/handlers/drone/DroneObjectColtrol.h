/*
 * Holds the blade's timings, its recorded start sizes and the calls that make up an attack.
 * StartDroneTimer begins the cycle, StartAttack makes one sweep and DisableSaber closes it.
 * CheckScale runs at every attack, so a new handler scale shows from the next sweep.
 */
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/services/GameSkill.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The drone's blade: every attack it charges, cuts in a sweep about the drone body with its box
// volume on, and turns back; it grows out from its base with the handler's scale.
class DroneObjectColtrol : public rs::Component {
    RS_COMPONENT(DroneObjectColtrol, rs::Component)
public:
    // Equals the sweep back, cut and return together, 0.6 + 0.2 + 0.9 s, so the body can finish
    // turning back before the next attack.
    static constexpr float kShortestInterval = 1.7f;
    static constexpr float kEffectsAt = 0.3f;
    // Counted from the attack's start: the volume comes on 0.1 s before the cut begins at 0.6 s.
    static constexpr float kCutAt = 0.5f;
    static constexpr float kSweepBack = -85;
    static constexpr float kSweepBackTime = 0.6f;
    static constexpr float kSweepCut = 180;
    static constexpr float kSweepCutTime = 0.2f;
    static constexpr float kReturnTime = 0.9f;
    // Counted from the end of the sweep, not from the attack's start.
    static constexpr float kTrailsOffAfter = 0.2f;

    GameSkill* CurrentGameSkill = nullptr;
    rs::Ref<rs::GameObject> Parrent;  // the object carrying the handler
    rs::Ref<rs::GameObject> DroneObj;
    std::vector<rs::Ref<rs::ParticleSystem>> _listPar;
    std::vector<rs::Ref<rs::TrailRenderer>> _listTrail;
    float Cooldown = kShortestInterval;
    // Matches _listPar by index.
    std::vector<glm::vec3> StartScaleList;
    glm::vec3 StartColScale{1.0f};
    glm::vec3 StartColPos{0.0f};
    glm::vec3 startParPos{0.0f};
    RS_FIELDS(RS_F_COPY(CurrentGameSkill), RS_F(Parrent), RS_F(DroneObj), RS_F(_listPar), RS_F(_listTrail),
              RS_F(Cooldown), RS_F(StartScaleList), RS_F(StartColScale), RS_F(StartColPos), RS_F(startParPos))

    void CheckScale();
    void StartDroneTimer();
    void StartAttack();
    void DisableSaber();
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    rs::Routine AttackTimer();
    rs::Routine PlayEffectsLater();
    rs::Routine CutLater();
    rs::Routine HideTrailsLater();
    float ReadCooldown() const;
    void SetBladeVolume(bool on);
    void ShowTrails(bool shown);
    class HandlerSkillDrone* Handler() const;
};
