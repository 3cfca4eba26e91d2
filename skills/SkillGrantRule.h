#pragma once

struct GameSkill;
class SelectSkillControler;

// Whether a skill handed out outside the card popup can still be taken: it is below the top
// level, and its group has a free slot or already holds it. Otherwise it is sold.
class SkillGrantRule {
public:
    static constexpr int kSellCoins = 100;

    static bool CanGrant(const GameSkill& skill, const SelectSkillControler& offer);
};
