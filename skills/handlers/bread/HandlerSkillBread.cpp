/*
 * Turns a level into the skill's damage and bounce speed, and lets loose the loaf that level adds.
 * Loaves read the speed back through the handler object put in their Parrent, so a new level also
 * changes loaves already flying.
 */
#include "skills/handlers/bread/HandlerSkillBread.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/services/KeyAudio.h"
#include "platform/runtime/ComponentRegistry.h"
#include "skills/handlers/bread/bouncingTest.h"

RS_REGISTER_COMPONENT(HandlerSkillBread);

namespace {

struct BreadRow {
    int loaf;  // the entry released, or -1
    float damage;
    float speed;
};
constexpr std::array<BreadRow, GameSkill::kMaxLevel> kBreadRows{{
    {0, 0.5f, 0},
    {1, 0.5f, 2},
    {2, 1, 2},
    {3, 1.5f, 2},
    {4, 2, 2},
    {-1, 2, 7},
}};

}  // namespace

void HandlerSkillBread::ApplyLevel(int level) {
    Corvex::AudioManager::PlaySound(KeyAudio::SkillFlyBulelt);
    // Levels count from 1, so level 1 reads row 0; a level outside 1 to kMaxLevel would index
    // outside the table.
    const BreadRow& row = kBreadRows[static_cast<size_t>(level - 1)];
    DmgSkillLv = row.damage;
    LevelSpeed = row.speed;
    if (row.loaf >= 0) {
        ReleaseLoaf(static_cast<size_t>(row.loaf));
    }
}

void HandlerSkillBread::ReleaseLoaf(size_t index) {
    if (index >= Chillbreads.size() || !Chillbreads[index] || !Chillbreads.front()) {
        return;
    }
    rs::GameObject* loaf = Chillbreads[index].get();
    const float height = Chillbreads.front()->transform()->position().y;
    const Corvex::UnitPlayer* tank = MainCharacter ? MainCharacter.get() : Corvex::GameControl::GetPlayer();
    const glm::vec3 at = tank != nullptr ? tank->transform()->position() : glm::vec3(0);
    loaf->transform()->SetPosition({at.x, height, at.z});
    // Written before activation, so the loaf's first bounce can already find the level speed.
    if (auto* bounce = loaf->GetComponent<bouncingTest>()) {
        bounce->Parrent = gameObject();
    }
    loaf->SetActive(true);
}
