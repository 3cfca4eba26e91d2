/*
 * Holds the references through which ItemRollOffer shows a roll; the panel itself runs no logic.
 * Names ending in 1 or without a number serve the first roll, those ending in 2 the second.
 */
#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The item roll panel's screen parts: two item cards with their placeholders, names, stat texts
// and stat icons, the three buttons and the rolling and finish effects.
class ItemRollControl : public rs::Component {
    RS_COMPONENT(ItemRollControl, rs::Component)
public:
    rs::Ref<rs::GameObject> ItemObj1;
    // Hidden when the popup opens and shown once the first roll has ended.
    rs::Ref<rs::GameObject> ItemObj2;
    rs::Ref<rs::GameObject> FirstRollBtn;
    rs::Ref<rs::GameObject> ReRollBtn;
    // Appears only after a delay that follows the first roll.
    rs::Ref<rs::GameObject> CollectBtn;
    rs::Ref<rs::GameObject> Framebg;
    rs::Ref<rs::UiImage> ThumpImage1;
    rs::Ref<rs::UiImage> ThumpImage2;
    // Hidden when the first roll starts, as ThumpImage1 takes over.
    rs::Ref<rs::GameObject> quote1;
    rs::Ref<rs::GameObject> quote2;
    rs::Ref<rs::Text> ItemNameObj1;
    rs::Ref<rs::Text> ItemNameObj2;
    rs::Ref<rs::Text> TxtDamage1;
    rs::Ref<rs::Text> TxtDamage2;
    // For each card either the attack or the HP icon is shown, never both.
    rs::Ref<rs::GameObject> AtkImg;
    rs::Ref<rs::GameObject> AtkImg2;
    rs::Ref<rs::GameObject> HpImg;
    rs::Ref<rs::GameObject> HpImg2;
    rs::Ref<rs::GameObject> FxRolling;
    rs::Ref<rs::GameObject> FxDone;
    rs::Ref<rs::GameObject> FxDone2;
    float RollTime = 2;
    RS_FIELDS(RS_F(ItemObj1), RS_F(ItemObj2), RS_F(FirstRollBtn), RS_F(ReRollBtn), RS_F(CollectBtn),
              RS_F(Framebg), RS_F(ThumpImage1), RS_F(ThumpImage2), RS_F(quote1), RS_F(quote2),
              RS_F(ItemNameObj1), RS_F(ItemNameObj2), RS_F(TxtDamage1), RS_F(TxtDamage2), RS_F(AtkImg),
              RS_F(AtkImg2), RS_F(HpImg), RS_F(HpImg2), RS_F(FxRolling), RS_F(FxDone), RS_F(FxDone2),
              RS_F(RollTime))
};
