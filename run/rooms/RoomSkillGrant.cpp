/*
 * Decides whether a skill is granted or turned into coins. SellReason tests level and group space
 * and gives an empty text when the skill can be taken; CheckCollectGameSkill then either raises
 * the choose-skill event or sells.
 */
#include "run/rooms/RoomSkillGrant.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GameSkill.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/DevLog.h"
#include "run/SkillOffer.h"
#include "run/request/InGameControler.h"

namespace {

// An owned skill passes even in a full group, because it needs no new slot. With kGroupSlots at 4,
// a group of 4 does not count as full and one of 5 does.
bool GroupFullWithout(const std::vector<GameSkill*>& group, int skillId) {
    const bool owned = std::any_of(group.begin(), group.end(), [skillId](const GameSkill* s) {
        return s != nullptr && s->SkillID == skillId;
    });
    return static_cast<int>(group.size()) > RoomSkillGrant::kGroupSlots && !owned;
}

}  // namespace

std::string_view RoomSkillGrant::SellReason(const GameSkill& skill) {
    // Level 5 still passes and level 6 is sold, even when the skill is owned.
    if (skill.SkillLevel > kTopLevel) {
        return "skill da lv6";
    }
    const SkillOffer& offer = Corvex::HookSlot<SkillOffer>::Get();
    if (skill.skillType == EGameSkillType::BuffSkill &&
        GroupFullWithout(offer.SelectedbuffSKill(), skill.SkillID)) {
        return "buff skill full";
    }
    if (skill.skillType == EGameSkillType::ActiveSkill &&
        GroupFullWithout(offer.SelectedActiveSKill(), skill.SkillID)) {
        return "action skill full";
    }
    return {};
}

bool RoomSkillGrant::CheckCollectGameSkill(const GameSkill& skill) {
    const std::string_view reason = SellReason(skill);
    if (!reason.empty()) {
        SellForCoins(reason);
        return false;
    }
    MyEventManager::OnChooseSkillEvent(skill.SkillID);
    return true;
}

void RoomSkillGrant::SellForCoins(std::string_view reason) {
    rs::DevLog().info("Sell Item Get 100 coin - ({})", reason);
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->AddCoin(kSellCoins);
    }
}
