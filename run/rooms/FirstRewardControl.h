#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

struct GameSkill;

// The skill room: a square grid of experience orbs laid out 0.3 s after its first frame, and up to
// three pairs of skill pedestals of which the tank takes one skill per pair.
class FirstRewardControl : public rs::Component {
    RS_COMPONENT(FirstRewardControl, rs::Component)
public:
    static constexpr float kGridDelay = 0.3f;
    static constexpr int kPairs = 3;
    static constexpr float kPedestalOffset = 2.0f;  // along x from a pair's centre

    rs::Ref<rs::GameObject> _FirstSkill;  // pedestal template, carries a FirstSkillItem
    std::vector<glm::vec3> ListSpawnPos;  // centres of the pedestal pairs
    glm::vec3 ExpPos{0.0f};
    rs::Ref<rs::GameObject> ExpObj;  // pooled experience orb
    float numberOfObject = 100;
    float SpawnSize = 12;
    RS_FIELDS(RS_F(_FirstSkill), RS_F(ListSpawnPos), RS_F(ExpPos), RS_F(ExpObj), RS_F(numberOfObject),
              RS_F(SpawnSize))

    // Where orb i of a grid of count orbs over side lies, relative to nothing (world).
    static glm::vec3 GridPosition(int index, float count, float side);
    void SpawnOrbGrid();
    // Sets out a pedestal pair at each centre from six skills of the offer.
    void InitFirstSkill();
    void CheckCollectGameSkill(const GameSkill& skill) const;

protected:
    void Start() override;

private:
    rs::Routine DelaySpawnGrid();
};
