#include <string>
#include <utility>
#include <vector>

#include "StoreFixture.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/KeyTxt.h"
#include "platform/data/Localization.h"

namespace core_test {
namespace {

class KeyTxtTest : public SaveDirTest {};

TEST_F(KeyTxtTest, EveryItemScreenTermHasAnEnglishText) {
    rs::Localization::Reload();
    rs::Localization::SetLanguageByCode("en");
    const std::vector<std::pair<const char*, const char*>> terms = {
        {KeyTxt::Txt_Max, "Max"},
        {KeyTxt::Txt_Equip, "Equip"},
        {KeyTxt::Txt_Current, "Current"},
        {KeyTxt::Txt_Unquip, "Unequip"},
        {KeyTxt::Txt_Change, "Change"},
        {KeyTxt::Txt_Level, "Level"},
        {KeyTxt::Txt_CONTINUE, "CONTINUE"},
        {KeyTxt::Txt_NOMAL, "Normal"},
        {KeyTxt::Txt_GOOD, "Good"},
        {KeyTxt::Txt_EPIC, "Epic"},
        {KeyTxt::Txt_LEGENDARY, "Legendary"},
        {KeyTxt::Txt_MYTHIC, "Mythic"},
        {KeyTxt::Txt_DIVINE, "Divine"},
    };
    for (const auto& [term, english] : terms) {
        SCOPED_TRACE(term);
        EXPECT_TRUE(rs::Localization::HasTerm(term));
        EXPECT_EQ(rs::Localization::Get(term), english);
    }
}

TEST(KeyNames, ValuesAreTheSystemsOwnNames) {
    EXPECT_STREQ(KeySave::KeyMyListItem, "KeyMyListItem");
    EXPECT_STREQ(KeySave::UserData, "UserData");
    EXPECT_STREQ(KeyAudio::MenuUi_levelup, "MenuUi_level up");
    EXPECT_STREQ(KeyAudio::GateOpen, "Gate");
    EXPECT_STREQ(KeyAudio::SkillHeal, "Skill_Heal");
    EXPECT_STREQ(KeyAudio::MenuUi_StartGame, "MenuUi_StartGame");
}

}  // namespace
}  // namespace core_test
