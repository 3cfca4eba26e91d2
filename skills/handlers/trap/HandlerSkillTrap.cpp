/*
 * Casts in a loop: swawnFc takes the yaws from SawYaws, spawns a saw for each, then advances
 * RotNumber and refreshes Cooldown for the wait that follows. As the cast reads the cooldown
 * itself, BeginCycle has no need to. A saw's collider is given this object as parrent.
 */
#include "skills/handlers/trap/HandlerSkillTrap.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/ObjectSawBlade.h"
#include "skills/handlers/trap/SawCollider.h"

RS_REGISTER_COMPONENT(HandlerSkillTrap);

namespace {

// Saws per cast by level; levels 4 and 5 keep level 3's three.
constexpr std::array<int, 6> kBladeNumbers{1, 2, 3, 3, 3, 6};

}  // namespace

void HandlerSkillTrap::ApplyLevel(int level) {
    // Level must be 1 to 6. The count is replaced, not added to, so applying a level twice changes
    // nothing.
    BladeNumber = kBladeNumbers[static_cast<size_t>(level - 1)];
}

float HandlerSkillTrap::ReadCooldown() const {
    if (CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return Cooldown;
    }
    return InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
}

void HandlerSkillTrap::BeginCycle() {
    StartRoutine(CastCycle());
}

rs::Routine HandlerSkillTrap::CastCycle() {
    while (true) {
        swawnFc();
        co_await rs::WaitForSeconds{Cooldown};
    }
}

std::vector<float> HandlerSkillTrap::SawYaws(int bladeNumber, float rotNumber) {
    if (bladeNumber <= 1) {
        return {rotNumber};
    }
    std::vector<float> yaws;
    // Whole-number division: the counts in kBladeNumbers divide 360 evenly, while 7 saws would
    // step by 51 and leave one gap of 54 degrees.
    const int step = static_cast<int>(kFullTurn) / bladeNumber;
    for (int i = 1; i <= bladeNumber; ++i) {
        const float yaw = static_cast<float>(i * step) + rotNumber;
        // With 3 saws and a turn of 30 the yaws are 150, 270 and 390, which wraps to 30. One
        // subtraction is enough while rotNumber stays below 360; a yaw of exactly 360 is kept.
        yaws.push_back(yaw > kFullTurn ? yaw - kFullTurn : yaw);
    }
    return yaws;
}

void HandlerSkillTrap::swawnFc() {
    MainCharacter = Corvex::GameControl::GetPlayer();
    Corvex::AudioManager::PlaySound(KeyAudio::SkillFlyBulelt);
    const glm::vec3 from = MainCharacter ? MainCharacter->transform()->position() : glm::vec3(0);
    for (const float yaw : SawYaws(BladeNumber, RotNumber)) {
        SpawnSaw(from, yaw);
    }
    RotNumber += kStarTurn;
    // From 0 the turn climbs to 330 and then restarts, so it repeats after 12 casts.
    if (RotNumber >= kFullTurn) {
        RotNumber = 0;
    }
    Cooldown = ReadCooldown();
}

void HandlerSkillTrap::SpawnSaw(const glm::vec3& from, float yaw) {
    if (!SawTrapPrefab) {
        return;
    }
    rs::GameObject* carrier = ObjectPoolManager::Spawn(SawTrapPrefab.get(), from, rs::Math::Euler(0, yaw, 0));
    auto* blade = carrier != nullptr ? carrier->GetComponent<ObjectSawBlade>() : nullptr;
    if (blade == nullptr || !blade->sawObj) {
        return;
    }
    if (auto* saw = blade->sawObj->GetComponent<SawCollider>()) {
        saw->parrent = gameObject();
    }
}
