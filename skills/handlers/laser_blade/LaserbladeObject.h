#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {
class UnitAI;
}  // namespace Corvex

// The beam blade: its beam and collider group follow the handler's length factor when lit, and
// while it may hurt, one random collider piece flickers on for 0.04 s every 0.06 s.
class LaserbladeObject : public rs::Component {
    RS_COMPONENT(LaserbladeObject, rs::Component)
public:
    static constexpr float kFlickerEvery = 0.06f;
    static constexpr float kPieceShown = 0.04f;

    rs::Ref<rs::GameObject> parrent;  // the object carrying the handler
    bool IsActive = true;             // the pieces may flicker
    std::vector<rs::Ref<rs::GameObject>> ListColider;
    rs::Ref<rs::GameObject> SonicWave;
    rs::Ref<rs::GameObject> ColliderGroup;  // the second child, its z scale the length factor
    rs::Ref<rs::GameObject> ParticleGroup;  // the first child, the beam's particles
    glm::vec3 PModul{1.0f};                 // the beam particles' authored start size
    float Zscale = 1;                       // the authored length of the beam's emission shape
    RS_FIELDS(RS_F(parrent), RS_F(IsActive), RS_F(ListColider), RS_F(SonicWave), RS_F(ColliderGroup),
              RS_F(ParticleGroup), RS_F(PModul), RS_F(Zscale))

    void EnableFx();
    void disableFx();
    // Passes a piece's hit to the handler.
    void SetDamage(Corvex::UnitAI* unitAI);

protected:
    void Awake() override;
    void Start() override;

private:
    rs::Routine ResetCollider();
    rs::Routine DisableColider(int ID);
    float HandlerScale() const;
    void ShowGroups(bool shown);
};
