#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// One cell of the skill-tree screen: the ability's icon and level label, the highlight the
// roulette flashes over it and the mark of the ability just raised. A tap opens its detail.
class SkillTreeItem : public rs::Component {
    RS_COMPONENT(SkillTreeItem, rs::Component)
public:
    std::vector<std::string> ListSkillSprite;  // not used: the screen hands the icon in
    rs::Ref<rs::GameObject> Parrent;           // the screen's object
    rs::Ref<rs::UiImage> ThumpImage;
    int SkillID = 0;
    int SkillLv = 0;  // not used: the profile holds the level
    rs::Ref<rs::Text> SkillLevel;
    rs::Ref<rs::UiImage> ActiveImage;
    rs::Ref<rs::UiImage> SelectImage;
    RS_FIELDS(RS_F(ListSkillSprite), RS_F(Parrent), RS_F(ThumpImage), RS_F(SkillID), RS_F(SkillLv),
              RS_F(SkillLevel), RS_F(ActiveImage), RS_F(SelectImage))

    // "Lv." and the level below the ability's maximum, "[Max]" at it.
    static std::string LevelLabel(int skillID, int level);
    void ShowLevel(int level);
    void OnClickBtn();

protected:
    void Awake() override;
};
