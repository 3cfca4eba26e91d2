#pragma once

#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// An authored trap light: plays its particles while shown, hurts what touches it on behalf of the
// trap handler it names, and can be told to fade out and put its holder back in the pool.
class ObjectTrapLight : public rs::Component {
    RS_COMPONENT(ObjectTrapLight, rs::Component)
public:
    static constexpr float kFadeLead = 1;  // the particles stop this long before the holder goes

    rs::Ref<rs::GameObject> parrent;  // an object carrying a HandlerSkillTrap
    std::vector<rs::Ref<rs::ParticleSystem>> ListPar;
    RS_FIELDS(RS_F(parrent), RS_F(ListPar))

    void StartParTicle();
    // Stops the particles after time - 1 s and returns the holder to the pool after time seconds.
    void StopParTicle(float time);
    void OnTriggerEnter(rs::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine FadeAndUnspawn(float time);
};
