/*
 * Ties a handler object to one skill record and keeps its damage factor in step with the record's
 * level. Awake finds the record, OnEnable subscribes to upgrades, and Start reads the weapon, tank
 * and cooldown before it begins the cycle. Upgrade events then pass through LevelUpHandler, and
 * hits go out through ApplyDamage with the current factor.
 */
#include "skills/SkillHandler.h"

#include <array>

#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "run/request/InGameControler.h"
#include "skills/offer/SkillCombineManager.h"

// Level n reads entry n - 1: level 2 gives 0.5, level 4 gives 1.5, level 6 gives 3. The leading 0
// only fills level 1's place; that level, like one out of range, answers the authored value.
float SkillHandler::DefaultDmgSkillLv(int level, float authored) {
    static constexpr std::array<float, GameSkill::kMaxLevel> kRow{0, 0.5f, 1, 1.5f, 2, 3};
    if (level == 1) {
        return authored;
    }
    return level >= 2 && level <= GameSkill::kMaxLevel ? kRow[level - 1] : authored;
}

// False while there is no manager, and for a negative position, one past the end or an empty
// entry.
bool SkillHandler::CombinationMade(int position) {
    if (!SkillCombineManager::_instance || position < 0) {
        return false;
    }
    const std::vector<CombineSkill*>& list = SkillCombineManager::_instance->ListCombineSkills;
    const auto index = static_cast<size_t>(position);
    return index < list.size() && list[index] != nullptr && list[index]->IsSpawn;
}

void SkillHandler::Awake() {
    // Saved before any upgrade overwrites DmgSkillLv, so level 1 can still answer it.
    authoredDmgSkillLv_ = DmgSkillLv;
    if (CurrentGameSkill == nullptr) {
        if (MyGameData* database = MyGameData::Load()) {
            CurrentGameSkill = database->FindSkill(CurrentSkillID);
        }
    }
}

void SkillHandler::OnEnable() {
    MyEventManager::ClickUpgradeSkill.Add(this, &SkillHandler::MyEventManagerOnClickSkillIngame);
    OnHandlerEnable();
}

void SkillHandler::OnDisable() {
    MyEventManager::ClickUpgradeSkill.Remove(this, &SkillHandler::MyEventManagerOnClickSkillIngame);
    OnHandlerDisable();
}

void SkillHandler::Start() {
    if (InGameControler::Instance && InGameControler::Instance->MainCharacter) {
        CurrentWeapon = InGameControler::Instance->MainCharacter->GetCurrentWeapon();
    }
    if (!MainCharacter) {
        MainCharacter = Corvex::GameControl::GetPlayer();
    }
    if (CurrentGameSkill != nullptr) {
        Cooldown = CurrentGameSkill->ShootCooldown;
    }
    BeginCycle();
}

void SkillHandler::MyEventManagerOnClickSkillIngame(int IDSkill) {
    if (CurrentGameSkill == nullptr || IDSkill != CurrentGameSkill->SkillID) {
        return;
    }
    // The subscription starts in OnEnable, so an upgrade may come before Start has found the tank.
    if (!MainCharacter) {
        MainCharacter = Corvex::GameControl::GetPlayer();
    }
    LevelUpHandler(*CurrentGameSkill);
}

void SkillHandler::LevelUpHandler(const GameSkill& gameSkill) {
    const int level = gameSkill.SkillLevel;
    if (level < 1 || level > GameSkill::kMaxLevel) {
        return;
    }
    // Worked out from the saved value, not the current one, so repeating a level does not add up.
    DmgSkillLv = DefaultDmgSkillLv(level, authoredDmgSkillLv_);
    ApplyLevel(level);
}

void SkillHandler::ApplyDamage(Corvex::UnitAI* unitAI) {
    // A box hit is reported with a null enemy and ends here.
    if (unitAI == nullptr || CurrentGameSkill == nullptr || !InGameControler::Instance) {
        return;
    }
    InGameControler::Instance->GetSkillDamage(unitAI, *CurrentGameSkill, DmgSkillLv);
}
