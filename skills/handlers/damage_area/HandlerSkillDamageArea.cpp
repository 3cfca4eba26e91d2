/*
 * Carries the area skill from upgrade clicks to hits. A click whose id matches the record updates
 * the damage addend and the accumulated scale, while a routine keeps flipping the capsule so that
 * enemies standing inside enter it again. An entering enemy goes to ApplyDamage, and other
 * colliders are tried as breakable boxes. Awake has to record the particle sizes before any
 * resize, because SetEffectScale multiplies those records.
 */
#include "skills/handlers/damage_area/HandlerSkillDamageArea.h"

#include <array>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/request/InGameControler.h"
#include "skills/SkillContact.h"
#include "skills/SkillHandler.h"

RS_REGISTER_COMPONENT(HandlerSkillDamageArea);

namespace {

struct AreaRow {
    float damage;  // below 0 keeps the addend
    float growth;  // 0 keeps the size
};
constexpr std::array<AreaRow, GameSkill::kMaxLevel> kAreaRows{{
    {-1, 0},
    {0.15f, 0.3f},
    {0.3f, 0.3f},
    {-1, 0.45f},
    {0.6f, 0.2f},
    {1, 0.5f},
}};

}  // namespace

void HandlerSkillDamageArea::Awake() {
    // A record that is already set wins over the lookup by id.
    if (CurrentGameSkill == nullptr) {
        if (MyGameData* database = MyGameData::Load()) {
            CurrentGameSkill = database->FindSkill(CurrentSkillID);
        }
    }
    ListScaleSize.clear();
    for (const rs::Ref<rs::ParticleSystem>& particles : _listPar) {
        // An empty slot still gets an entry, so that both lists keep the same indices.
        ListScaleSize.push_back(particles ? particles->startSize : 1.0f);
    }
}

void HandlerSkillDamageArea::OnEnable() {
    MyEventManager::ClickUpgradeSkill.Add(this, &HandlerSkillDamageArea::MyEventManagerOnClickSkillIngame);
}

void HandlerSkillDamageArea::OnDisable() {
    MyEventManager::ClickUpgradeSkill.Remove(this, &HandlerSkillDamageArea::MyEventManagerOnClickSkillIngame);
    StopAllRoutines();
}

void HandlerSkillDamageArea::Start() {
    StartRoutine(ReSetCollider());
}

rs::Routine HandlerSkillDamageArea::ReSetCollider() {
    while (true) {
        co_await rs::WaitForSeconds{kRearmPeriod};
        if (_capsuleCollider) {
            _capsuleCollider->SetEnabled(!_capsuleCollider->enabled());
        }
    }
}

void HandlerSkillDamageArea::MyEventManagerOnClickSkillIngame(int IDSkill) {
    if (CurrentGameSkill != nullptr && IDSkill == CurrentGameSkill->SkillID) {
        LevelUpHandler(*CurrentGameSkill);
    }
}

void HandlerSkillDamageArea::LevelUpHandler(const GameSkill& gameSkill) {
    if (!MainCharacter) {
        MainCharacter = Corvex::GameControl::GetPlayer();
    }
    Corvex::AudioManager::PlaySound(KeyAudio::SkillShield);
    const int level = gameSkill.SkillLevel;
    // Level 1 stops here with only the sound played and the player found: damage and scale stay as
    // authored.
    if (level < 2 || level > GameSkill::kMaxLevel) {
        return;
    }
    const AreaRow& row = kAreaRows[static_cast<size_t>(level - 1)];
    if (row.damage >= 0) {
        DmgSkillLv = row.damage;
    }
    FxScale += row.growth;
    SetEffectScale(FxScale);
}

void HandlerSkillDamageArea::ApplyDamage(Corvex::UnitAI* unitAI) {
    if (unitAI == nullptr || CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return;
    }
    // The combination adds to the level's addend instead of multiplying it: 0.3 at level 3 becomes
    // 1.3.
    const float combination = SkillHandler::CombinationMade(kCombinationPosition) ? kCombinationDamage : 0;
    InGameControler::Instance->GetSkillDamage(unitAI, *CurrentGameSkill, DmgSkillLv + combination);
}

void HandlerSkillDamageArea::SetEffectScale(float scale) {
    for (size_t i = 0; i < _listPar.size(); ++i) {
        rs::ParticleSystem* particles = _listPar[i].get();
        if (particles == nullptr) {
            continue;
        }
        // The first system is sized through its emitter shape, which takes the scale outright. The
        // others multiply their recorded start size, so repeated calls do not compound.
        if (i == 0) {
            particles->shapeScale = glm::vec3(scale);
        } else if (i < ListScaleSize.size()) {
            particles->startSize = ListScaleSize[i] * scale;
        }
    }
    transform()->SetLocalScale(glm::vec3(scale));
}

void HandlerSkillDamageArea::OnTriggerEnter(rs::Collider& other) {
    if (Corvex::UnitAI* enemy = SkillContact::EnemyOf(other)) {
        ApplyDamage(enemy);
        return;
    }
    SkillContact::HitBreakableBox(*other.gameObject());
}
