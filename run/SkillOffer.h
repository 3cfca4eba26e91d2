#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "core/services/GameSkill.h"

// What the run's wave director, rooms and merchant ask of the in-run skill controller
// (SelectSkillControler): the offer pool for a slot state, gate draws, skill orbs and the lists of
// owned skills. The controller installs itself in Corvex::HookSlot<SkillOffer>; without one the
// pool is empty, so every gate pays gold and no skill orb is ever dropped.
class SkillOffer {
public:
    virtual ~SkillOffer() = default;

    // The current slot state, as passed to SwitchSkillList.
    virtual int SkillState() const { return 0; }
    // A fresh list, the caller's to change: the skills that may be offered in that slot state.
    virtual std::vector<GameSkill*> SwitchSkillList(int /*slotState*/) { return {}; }
    // Up to count different skills of the current pool; a short pool gives fewer.
    virtual std::vector<GameSkill*> GetListSkillGate(int /*count*/) { return {}; }
    // Drops count skill orbs near the build point, each of a different skill of the pool.
    virtual void GetCollectSkill(int /*count*/) {}
    // Drops one orb of that skill near the build point.
    virtual void ReleaseGameSkillItem(GameSkill* /*skill*/) {}
    // Places one orb of that skill at a position, under the opening pick's orb root.
    virtual void SpawnSkillByPos(GameSkill* /*skill*/, const glm::vec3& /*position*/) {}
    // Hides the opening pick's orb root and every orb still under it.
    virtual void UnspawnListChallengeSkill() {}

    // The skills owned in this run, and those in the active and buff slots.
    virtual const std::vector<GameSkill*>& ListActiveSkill() const { return none_; }
    virtual const std::vector<GameSkill*>& SelectedActiveSKill() const { return none_; }
    virtual const std::vector<GameSkill*>& SelectedbuffSKill() const { return none_; }

private:
    std::vector<GameSkill*> none_;
};
