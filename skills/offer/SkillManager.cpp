/*
 * Brings a granted skill into play. SetSkill either creates the skill's handler object through
 * activeSkill or, for higher levels, just raises the upgrade event that handlers answer. New
 * objects start at the player and hang under the holder their record asks for.
 */
#include "skills/offer/SkillManager.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"

RS_REGISTER_COMPONENT(SkillManager);

void SkillManager::Awake() {
    _instant = this;
}

void SkillManager::OnDestroy() {
    if (_instant == this) {
        _instant = nullptr;
    }
}

void SkillManager::SetSkill(GameSkill& gameSkill) {
    // Level 2 and up only raises the event, so the object must already exist from level 1.
    if (gameSkill.SkillLevel > 1) {
        MyEventManager::OnClickUpgradeSkill(gameSkill.SkillID);
    } else {
        activeSkill(gameSkill);
    }
}

void SkillManager::activeSkill(GameSkill& gameSkill) {
    // IsObjActive keeps a repeated level-1 grant from creating a second handler for the same
    // skill.
    if (gameSkill.IsObjActive || !gameSkill.SkillObject) {
        return;
    }
    Corvex::UnitPlayer* player = Player();
    // Falls back to this object's own position while there is no player.
    const glm::vec3 at = player ? player->transform()->position() : transform()->position();
    rs::GameObject* made = rs::Instantiate(gameSkill.SkillObject.get(), at, transform()->rotation());
    if (made != nullptr) {
        made->transform()->SetParent(HolderFor(gameSkill.SkillParrent), true);
        made->SetActive(true);  // the handler subscribes before the level-1 event below
    }
    gameSkill.IsObjActive = true;
    MyEventManager::OnClickUpgradeSkill(gameSkill.SkillID);
}

void SkillManager::SkillLevelUp(const GameSkill& gameSkill) {
    MyEventManager::OnClickUpgradeSkill(gameSkill.SkillID);
}

rs::Transform* SkillManager::HolderFor(ESkillHolderType kind) const {
    switch (kind) {
        case ESkillHolderType::None:
            return SkillHolder.get();
        case ESkillHolderType::PosFollow:
            return SkillHolderPosFollow.get();
        case ESkillHolderType::PosRotFollow:
            return SkillHolderRotPosFollow.get();
    }
    return nullptr;
}

Corvex::UnitPlayer* SkillManager::Player() {
    // The player is looked up on first use and again whenever the kept reference has become empty.
    if (!_unitPlayer) {
        _unitPlayer = Corvex::GameControl::GetPlayer();
    }
    return _unitPlayer.get();
}
