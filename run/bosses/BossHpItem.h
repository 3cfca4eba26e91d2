#pragma once

#include "core/framework/UnitAI.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One boss bar of the HUD: the boss's name and its remaining share of hit points, refreshed every
// frame; the bar removes itself once its boss no longer exists.
class BossHpItem : public rs::Component {
    RS_COMPONENT(BossHpItem, rs::Component)
public:
    rs::Ref<rs::Text> bossNameText;
    rs::Ref<rs::UiImage> BossHpBar;
    rs::Ref<Corvex::UnitAI> BossAI;
    bool IsStart = false;
    rs::Ref<rs::UiImage> BossImg;
    rs::Ref<rs::UiImage> DuelAvata;
    RS_FIELDS(RS_F(bossNameText), RS_F(BossHpBar), RS_F(BossAI), RS_F(IsStart), RS_F(BossImg),
              RS_F(DuelAvata))

protected:
    void Update() override;
};
