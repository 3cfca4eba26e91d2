/*
 * Holds the sprite names of the menu's shared pictures in one component that screens reach through
 * _instant. Callers pass a currency or resource tag and get either the atlas sprite or its name.
 * The rarity frames have no lookup by tag here; their names are read straight from the fields.
 */
#pragma once

#include <string>

#include "core/services/CurrencyTags.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace rs {
// A forward declaration is enough, because the header only returns pointers to sprites.
struct Sprite;
}

// The currency, resource and rarity-frame pictures every menu screen (and the run's results)
// asks for, by atlas sprite name.
class MySpriteHub : public rs::Component {
    RS_COMPONENT(MySpriteHub, rs::Component)
public:
    // Set in Awake and cleared in OnDestroy, so it is empty before the hub wakes and callers must
    // allow for that.
    static inline rs::Ref<MySpriteHub> _instant;

    // These names are atlas keys, so renaming a sprite in the atlas means changing the name here
    // too.
    std::string GemSprite = "gems";
    std::string GoldSprite = "coins";
    std::string NomalKeySprite = "keynomal";
    std::string VipkeySprite = "keyvip";
    std::string QueenkeySprite = "queenkey";
    std::string ResGunSprite = "resgun";
    std::string ResCoreSprite = "rescore";
    std::string ResGearSprite = "resgear";
    std::string ResShieldSprite = "resshield";
    std::string ResEnergySprite = "resenergy";
    std::string ResAcceleratorSprite = "resaccelerator";
    std::string NomalFrameSprite = "frame_NOMAL";
    std::string RareFrameSprite = "frame_GOOD";
    std::string EpicFrameSprite = "frame_EPIC";
    std::string LegendFrameSprite = "frame_LEGENDARY";
    std::string MythFrameSprite = "frame_MYTHIC";
    std::string DivineFrameSprite = "frame_DIVINE";
    // Lists the members by identifier, so a renamed or removed field has to be changed here as
    // well.
    RS_FIELDS(RS_F(GemSprite), RS_F(GoldSprite), RS_F(NomalKeySprite), RS_F(VipkeySprite),
              RS_F(QueenkeySprite), RS_F(ResGunSprite), RS_F(ResCoreSprite), RS_F(ResGearSprite),
              RS_F(ResShieldSprite), RS_F(ResEnergySprite), RS_F(ResAcceleratorSprite),
              RS_F(NomalFrameSprite), RS_F(RareFrameSprite), RS_F(EpicFrameSprite), RS_F(LegendFrameSprite),
              RS_F(MythFrameSprite), RS_F(DivineFrameSprite))

    const rs::Sprite* GetMoneySpriteByEnum(ETagMoney id) const;
    const rs::Sprite* GetResSpriteByEnum(EtagResource id) const;
    // The sprite names behind the two lookups.
    const std::string& MoneySpriteName(ETagMoney id) const;
    // The reference points into this hub; copy the string if it must outlast the component.
    const std::string& ResSpriteName(EtagResource id) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
