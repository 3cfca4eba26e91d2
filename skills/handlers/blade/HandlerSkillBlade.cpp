/*
 * Runs a ring of blades that alternates between shown and hidden. BeginCycle shows the first ring,
 * after which WaitToEndEffect and StartEffect keep starting each other, one hiding the ring and
 * the other showing it. InitBlade rebuilds the ring at each showing and at each level change, from
 * the number and distance that ApplyLevel stored. Hits come back from the blades through
 * ApplyDamage.
 */
#include "skills/handlers/blade/HandlerSkillBlade.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/framework/AudioManager.h"
#include "core/services/KeyAudio.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"
#include "run/request/InGameControler.h"
#include "skills/handlers/blade/BladeObject.h"

RS_REGISTER_COMPONENT(HandlerSkillBlade);

namespace {

struct BladeRow {
    int number;
    float distance;  // 0 keeps the current distance
    float damage;
};
// Indexed by level minus one. Levels 4 and 5 keep the distance 6 set at level 3, and level 6
// widens it to 9.
constexpr std::array<BladeRow, 6> kBladeRows{{
    {2, 0, 0.5f},
    {3, 0, 1},
    {4, 6, 1.5f},
    {5, 0, 2},
    {6, 0, 2.5f},
    {8, 9, 3},
}};

}  // namespace

// The level must be 1 to 6, as it indexes the table directly. At level 3 the factor is 1.5, or 2
// once the bonus has been taken.
void HandlerSkillBlade::ApplyLevel(int level) {
    const BladeRow& row = kBladeRows[static_cast<size_t>(level - 1)];
    BladeNumber = row.number;
    if (row.distance > 0) {
        BladeDistance = row.distance;
    }
    // The combination's bonus stays on top of every later level's factor.
    DmgSkillLv = row.damage + (IsMaxDamage ? kCombinationDamage : 0);
    InitBlade(BladeNumber);
}

void HandlerSkillBlade::BeginCycle() {
    // Without a skill or a controller the stored times stay in use.
    if (CurrentGameSkill != nullptr && InGameControler::Instance) {
        WaitTime = InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
        EffectTime = InGameControler::Instance->GetSkillEffectTIme(*CurrentGameSkill);
    }
    StartRoutine(WaitToEndEffect(EffectTime));
    ShowRing(true);
    InitBlade(BladeNumber);
}

rs::Routine HandlerSkillBlade::WaitToEndEffect(float time) {
    co_await rs::WaitForSeconds{time};
    if (CurrentGameSkill != nullptr && InGameControler::Instance) {
        // Read when the ring goes down, so a cooldown changed while it was shown already applies
        // to this pause.
        WaitTime = InGameControler::Instance->GetSkillCooldown(*CurrentGameSkill);
    }
    ShowRing(false);
    StartRoutine(StartEffect(WaitTime));
}

rs::Routine HandlerSkillBlade::StartEffect(float time) {
    co_await rs::WaitForSeconds{time};
    if (CurrentGameSkill != nullptr && InGameControler::Instance) {
        EffectTime = InGameControler::Instance->GetSkillEffectTIme(*CurrentGameSkill);
    }
    ShowRing(true);
    InitBlade(BladeNumber);
    StartRoutine(WaitToEndEffect(EffectTime));
}

void HandlerSkillBlade::ShowRing(bool shown) {
    if (rootRotate) {
        rootRotate->SetActive(shown);
    }
}

void HandlerSkillBlade::InitBlade(int n) {
    if (!rootRotate) {
        return;
    }
    rs::Transform* root = rootRotate->transform();
    // Old blades go back to the pool, so a run never holds more than its largest ring.
    const std::vector<rs::Transform*> previous = root->children();
    // Walks a copy, because removing blades can change the root's own child list. Blades the pool
    // does not know are destroyed instead.
    for (rs::Transform* blade : previous) {
        if (!ObjectPoolManager::UnspawnIfPooled(blade->gameObject())) {
            rs::Destroy(blade->gameObject());
        }
    }
    Corvex::AudioManager::PlaySound(KeyAudio::SkillMoveBlade);
    rs::GameObject* prefab =
        CombinationMade(kCombinationPosition) ? MaxBladePrefab.get() : NomalBladePrefab.get();
    if (prefab == nullptr || n <= 0) {
        return;
    }
    // Whole degrees: 8 blades stand 45 apart, and each count in the table divides 360 evenly. A
    // count of 7 would give steps of 51 and a last gap of 54.
    const int step = 360 / n;
    for (int i = 0; i < n; ++i) {
        const glm::quat turn = glm::angleAxis(glm::radians(static_cast<float>(i * step)), glm::vec3(0, 1, 0));
        rs::GameObject* blade = ObjectPoolManager::Spawn(prefab, root->position(), turn);
        blade->transform()->SetParent(root, true);
        if (rs::Transform* edge = blade->transform()->GetChild(0)) {
            // The first child is moved out along its local z, so the blade's turn decides which
            // way it points from the centre.
            edge->SetLocalPosition(glm::vec3(0, 0, BladeDistance));
            if (auto* volume = edge->gameObject()->GetComponent<BladeObject>()) {
                // Set at each spawn, since the blade reports its hits to the handler on this
                // object.
                volume->parrent = gameObject();
            }
        }
    }
}

void HandlerSkillBlade::ApplyDamage(Corvex::UnitAI* unitAI) {
    if (unitAI == nullptr) {
        return;
    }
    // The flag lets the bonus in once; ApplyLevel reads the same flag to add it back when it
    // overwrites the factor.
    if (!IsMaxDamage && CombinationMade(kCombinationPosition)) {
        DmgSkillLv += kCombinationDamage;
        IsMaxDamage = true;
    }
    SkillHandler::ApplyDamage(unitAI);
}
