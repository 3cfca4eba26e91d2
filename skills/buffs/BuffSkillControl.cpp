/*
 * Turns a skill-upgrade event into a stronger run. While enabled, the component listens to
 * ClickUpgradeSkill, compares the event's ID with the record chosen by its own kind, and on a
 * match adds that kind's step to a fraction held by InGameControler. ApplyAtOnce then pushes the
 * new total into the tank, weapon or magnet for the kinds that need it; for the others only the
 * stored fraction changes.
 */
#include "skills/buffs/BuffSkillControl.h"

#include <array>

#include "core/framework/GameControl.h"
#include "core/framework/db/Weapon.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "platform/runtime/ComponentRegistry.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(BuffSkillControl);

namespace {

constexpr std::array<float, 12> kSteps = {0.1f, 0.1f,  0.1f, 0.09f, 0.1f,  0.08f,
                                          0.2f, 0.01f, 0.1f, 0.1f,  0.02f, 0.4f};

// Returns a pointer into the run, so the caller can raise the fraction in place. A value outside
// the enum gives nullptr, which LevelUpHandler treats as nothing to do.
float* FractionOf(InGameControler& run, SBuffType kind) {
    switch (kind) {
        case SBuffType::Atk:
            return &run.Skill_Buff_Atk;
        case SBuffType::BulletSpd:
            return &run.Skill_Buff_BulletSpeed;
        case SBuffType::Coin:
            return &run.Skill_Buff_Coin;
        case SBuffType::Cooldown:
            return &run.Skill_Buff_Cooldown;
        case SBuffType::EffectTime:
            return &run.Skill_Buff_EffectTime;
        case SBuffType::Exp:
            return &run.Skill_Buff_Exp;
        case SBuffType::HP:
            return &run.Skill_Buff_HP;
        case SBuffType::HpRegen:
            return &run.Skill_Buff_HpRegen;
        case SBuffType::MoveSpd:
            return &run.Skill_Buff_MoveSpd;
        case SBuffType::NefDmg:
            return &run.Skill_Buff_NefDmg;
        case SBuffType::SCritChance:
            return &run.Skill_Buff_CritChance;
        case SBuffType::Magnet:
            return &run.Skill_Buff_Magnet;
    }
    return nullptr;
}

}  // namespace

float BuffSkillControl::StepOf(SBuffType kind) {
    // A negative kind becomes a huge index here, so the single upper check covers both ends and
    // yields a step of 0.
    const auto at = static_cast<size_t>(kind);
    return at < kSteps.size() ? kSteps[at] : 0;
}

void BuffSkillControl::OnEnable() {
    MyEventManager::ClickUpgradeSkill.Add(this, &BuffSkillControl::MyEventManagerOnClickSkillIngame);
}

void BuffSkillControl::OnDisable() {
    MyEventManager::ClickUpgradeSkill.Remove(this, &BuffSkillControl::MyEventManagerOnClickSkillIngame);
}

void BuffSkillControl::MyEventManagerOnClickSkillIngame(int IDSkill) {
    // The kind doubles as the index into ListBuffGameSkills, so that list must keep the enum's
    // order; a list too short for this kind ignores the event.
    const auto at = static_cast<size_t>(_sBuffType);
    if (at >= ListBuffGameSkills.size()) {
        return;
    }
    MyGameData* database = MyGameData::Load();
    // Refreshed on events for other skills too, and null without a database. The level-up below
    // doesn't depend on it, since LevelUpHandler ignores the record.
    CurrentGameSkill = database != nullptr ? database->FindSkill(ListBuffGameSkills[at]) : nullptr;
    if (ListBuffGameSkills[at] == IDSkill) {
        LevelUpHandler(_sBuffType, CurrentGameSkill);
    }
}

void BuffSkillControl::LevelUpHandler(SBuffType SBuffID, const GameSkill* /*gameSkill*/) {
    if (!MainCharacter) {
        MainCharacter = Corvex::GameControl::GetPlayer();
    }
    InGameControler* run = InGameControler::Instance.get();
    // The fraction is raised before ApplyAtOnce runs, because the HP and critical-chance cases
    // read the new total. This check also guarantees the run that ApplyAtOnce dereferences
    // unchecked.
    float* fraction = run != nullptr ? FractionOf(*run, SBuffID) : nullptr;
    if (fraction == nullptr) {
        return;
    }
    *fraction += StepOf(SBuffID);
    ApplyAtOnce(SBuffID);
}

void BuffSkillControl::ApplyAtOnce(SBuffType kind) const {
    InGameControler& run = *InGameControler::Instance;
    Corvex::UnitPlayer* tank = MainCharacter.get();
    switch (kind) {
        case SBuffType::HP:
            if (tank != nullptr) {
                // Computed from BaseHP each time, so levels add up instead of compounding: with
                // BaseHP 100 and a step of 0.2, two levels give 120 and then 140, healing 24 and
                // then 28.
                tank->hitPointBase = run.BaseHP * (1 + run.Skill_Buff_HP);
                tank->GainHitPoint(kHealOfNewBase * tank->hitPointBase);
            }
            break;
        case SBuffType::HpRegen:
            run.SetHPRegen();
            break;
        case SBuffType::MoveSpd:
            if (tank != nullptr) {
                // Multiplies the current speed, so levels compound: two of them give 1.1 × 1.1 =
                // 1.21 times the speed.
                tank->moveSpeed *= kMoveSpeedStep;
            }
            break;
        case SBuffType::SCritChance:
            if (Corvex::Weapon* weapon = tank != nullptr ? tank->GetCurrentWeapon() : nullptr) {
                // Assigned, not added, so the skill and item shares must both be in the sum.
                weapon->aStats.critChance = run.Skill_Buff_CritChance + run.Item_CRITCHANCEBUFF;
            }
            break;
        case SBuffType::Magnet:
            if (run.MagnetObj) {
                run.MagnetObj->SetLocalScale(run.MagnetObj->localScale() * kMagnetScaleStep);
            }
            break;
        default:
            break;
    }
}
