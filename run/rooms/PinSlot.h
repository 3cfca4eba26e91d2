#pragma once

#include <cstdint>

#include "core/services/GameSkill.h"
#include "platform/physics2d/ContactReceiver2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// One landing slot of the drop-pin board and the prize it pays.
class PinSlot : public rs::Component, public rs::ContactReceiver2D {
    RS_COMPONENT(PinSlot, rs::Component)
public:
    enum Kind : int32_t { kSkill = 0, kCoins = 1, kGems = 2 };

    int32_t SlotID = 0;  // index in the board's slot list
    rs::Ref<rs::SpriteRenderer> ThumpImage;
    rs::Ref<rs::GameObject> parrent;  // the board's root
    GameSkill PinSkill;
    int32_t Pintype = kCoins;
    int32_t Pinvalue = 0;
    RS_FIELDS(RS_F(SlotID), RS_F(ThumpImage), RS_F(parrent), RS_F(PinSkill), RS_F(Pintype), RS_F(Pinvalue))

    GameSkill* pinSkillLive = nullptr;  // the run's own record of a skill slot's skill

    void SetSkill(GameSkill& skill);
    void SetPrize(int32_t type, int32_t value, const std::string& picture);
    bool HasSkill() const { return Pintype == kSkill; }
    const GameSkill& Skill() const { return pinSkillLive != nullptr ? *pinSkillLive : PinSkill; }

    void OnTriggerEnter2D(rs::Collider2D& other) override;

protected:
    void Awake() override;
};
