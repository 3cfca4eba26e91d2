/*
 * Fills the skill room in two separate steps. Start begins a routine that waits and then lays out
 * pooled experience orbs in a square grid, while InitFirstSkill is called from outside and places
 * linked pairs of pedestals holding skills of the current offer. A pedestal that is taken comes
 * back here through CheckCollectGameSkill, which passes the skill on to RoomSkillGrant.
 */
#include "run/rooms/FirstRewardControl.h"

#include <cmath>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GameSkill.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/SkillOffer.h"
#include "run/rooms/FirstSkillItem.h"
#include "run/rooms/RoomSkillGrant.h"

RS_REGISTER_COMPONENT(FirstRewardControl);

namespace {
constexpr glm::quat kNoRotation{1, 0, 0, 0};
}

// Start runs once per object, so a room handed out by the pool again lays out no second grid.
void FirstRewardControl::Start() {
    StartRoutine(DelaySpawnGrid());
}

rs::Routine FirstRewardControl::DelaySpawnGrid() {
    co_await rs::WaitForSeconds(kGridDelay);
    SpawnOrbGrid();
}

// Fills a row along x, then moves on along z. With 100 orbs over 12 the step is 12 / sqrt(99),
// about 1.206, in 10 columns: index 0 lies at (-5.35, 0, 8) and index 99 at about (5.5, 0, 18.85).
glm::vec3 FirstRewardControl::GridPosition(int index, float count, float side) {
    const float step = side / std::sqrt(count - 1);
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    return glm::vec3(step * static_cast<float>(index % columns) - side / 2 + 0.65f, 0.0f,
                     step * static_cast<float>(index / columns) - side / 2 + 14.0f);
}

void FirstRewardControl::SpawnOrbGrid() {
    // A count of 1 would divide by the root of zero in GridPosition.
    if (!ExpObj || numberOfObject < 2) {
        return;
    }
    for (int i = 0; static_cast<float>(i) < numberOfObject; ++i) {
        rs::GameObject* orb =
            ObjectPoolManager::Spawn(ExpObj.get(), GridPosition(i, numberOfObject, SpawnSize), kNoRotation);
        if (orb != nullptr) {
            orb->transform()->SetParent(transform(), true);
        }
    }
}

void FirstRewardControl::InitFirstSkill() {
    if (!_FirstSkill) {
        return;
    }
    const std::vector<GameSkill*> skills = Corvex::HookSlot<SkillOffer>::Get().GetListSkillGate(kPairs * 2);
    // Pair p takes skills 2p and 2p + 1, so pair 1 gets skills 2 and 3; fewer centres mean fewer
    // pairs.
    const int pairs = std::min(kPairs, static_cast<int>(ListSpawnPos.size()));
    for (int p = 0; p < pairs; ++p) {
        const glm::vec3 centre = ListSpawnPos[static_cast<size_t>(p)];
        const size_t first = static_cast<size_t>(2 * p);
        FirstSkillItem* pedestalA = nullptr;
        FirstSkillItem* pedestalB = nullptr;
        // Only pedestals that have a skill are set out; a lone one has no partner.
        if (first < skills.size() && skills[first] != nullptr) {
            pedestalA = FirstSkillItem::Create(*_FirstSkill, centre + glm::vec3(kPedestalOffset, 0, 0), *this,
                                               *skills[first], "A");
        }
        if (first + 1 < skills.size() && skills[first + 1] != nullptr) {
            pedestalB = FirstSkillItem::Create(*_FirstSkill, centre - glm::vec3(kPedestalOffset, 0, 0), *this,
                                               *skills[first + 1], "B");
        }
        // The link goes both ways, because either pedestal must be able to block and close the
        // other.
        if (pedestalA != nullptr && pedestalB != nullptr) {
            pedestalA->NextSkill = pedestalB;
            pedestalB->NextSkill = pedestalA;
        }
    }
}

void FirstRewardControl::CheckCollectGameSkill(const GameSkill& skill) const {
    RoomSkillGrant::CheckCollectGameSkill(skill);
}
