#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One card of the level-up offer: a tap chooses its skill.
class BtnSelectSkill : public rs::Component {
    RS_COMPONENT(BtnSelectSkill, rs::Component)
public:
    int BtnID = 0;  // the card's SkillID
    rs::Ref<rs::Text> Title;
    rs::Ref<rs::UiImage> ImageSkill;
    rs::Ref<rs::Text> Description;
    std::vector<rs::Ref<rs::UiImage>> StarList;  // one star per level
    rs::Ref<rs::GameObject> LastStar;            // the maximum-level mark
    rs::Ref<rs::GameObject> NewText;             // a skill not owned yet
    rs::Ref<rs::UiImage> CompreSkill;            // the partner skill's icon
    std::string bgSprite;
    std::string bgSpriteBlue;  // background of a buff skill's card
    rs::Ref<rs::UiImage> BgImage;
    RS_FIELDS(RS_F(BtnID), RS_F(Title), RS_F(ImageSkill), RS_F(Description), RS_F(StarList), RS_F(LastStar),
              RS_F(NewText), RS_F(CompreSkill), RS_F(bgSprite), RS_F(bgSpriteBlue), RS_F(BgImage))

    void ClickBtn();

protected:
    void Awake() override;
};
