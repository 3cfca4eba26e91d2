#pragma once

#include "core/framework/Trigger.h"
#include "core/services/GameSkill.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Ref.h"
#include "run/CollectType.h"

// The record every in-run pickup carries: its kind and what it gives. Only the tank's magnet
// collects pickups, so the trigger base's own contact handling stays unused.
class CollectibleItem : public Corvex::Trigger {
    RS_COMPONENT(CollectibleItem, Corvex::Trigger)
public:
    CollectType _collectType = CollectType::Exp;
    float HealValue = 0.15f;                   // a heart's heal as a fraction of the tank's base hit points
    int CollectValue = 1;                      // experience of an orb, coins of a coin, gems of a gem
    int StartExp = 1;                          // the value of one drop, which a reused pickup returns to
    bool IsCollect = false;                    // the magnet is pulling it in
    rs::Ref<rs::SpriteRenderer> _SkillSprite;  // shows a skill orb's icon
    GameSkill _gameSkill;                      // the skill of a skill orb
    int ItemID = 0;
    RS_FIELDS(RS_F(_collectType), RS_F(HealValue), RS_F(CollectValue), RS_F(StartExp), RS_F(IsCollect),
              RS_F(_SkillSprite), RS_F(_gameSkill), RS_F(ItemID))

    // The heal this pickup was authored with.
    float AuthoredHealValue() const { return authoredHealValue_; }

protected:
    void Awake() override;
    // A pickup handed out again by the pool is free to be pulled and heals as authored, whatever
    // the last hand-out was told to heal.
    void OnEnable() override;

private:
    float authoredHealValue_ = 0.15f;
};
