/*
 * Displays the level the screen hands in and passes taps back to that screen through Parrent, with
 * SkillID naming the ability both ways.
 */
#include "skills/tree/SkillTreeItem.h"

#include "core/services/ESkillTree.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "skills/tree/SkillTreeControler.h"

RS_REGISTER_COMPONENT(SkillTreeItem);

void SkillTreeItem::Awake() {
    if (rs::Button* button = GetComponent<rs::Button>()) {
        button->onClick.Add(this, &SkillTreeItem::OnClickBtn);
    }
}

std::string SkillTreeItem::LevelLabel(int skillID, int level) {
    // Levels above the maximum also read "[Max]": with a maximum of 5, level 4 gives "Lv.4" and 5
    // or 6 "[Max]".
    return level < CheckMaxLevelSkillTree(skillID) ? "Lv." + std::to_string(level) : "[Max]";
}

void SkillTreeItem::ShowLevel(int level) {
    if (SkillLevel) {
        SkillLevel->text = LevelLabel(SkillID, level);
    }
}

void SkillTreeItem::OnClickBtn() {
    if (!Parrent) {
        return;
    }
    if (SkillTreeControler* screen = Parrent->GetComponent<SkillTreeControler>()) {
        screen->ClickShowDetailSkill(SkillID);
    }
}
