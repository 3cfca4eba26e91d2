/*
 * Checks what the skill-tree screen shows: the level labels, the cells' entrance, the detail popup
 * and the popup's timer. Tests seed a profile, open the screen and step game time, then compare
 * texts, sprites and scales. Showing the screen again rebuilds its cells from the saved profile,
 * so a changed level appears after the screen is switched off and on.
 */
#include "SkillTreeFixture.h"
#include "platform/data/Localization.h"
#include "platform/ui/SpriteAtlas.h"

namespace skills_test {
namespace {

struct LabelCase {
    ESkillTree ability;
    int level;
    const char* label;
};

TEST_F(SkillTreeTest, EachCellShowsItsLevelOrMax) {
    const LabelCase cases[] = {
        {ESkillTree::Damage, 3, "Lv.3"},  {ESkillTree::Revive, 1, "[Max]"},
        {ESkillTree::Revive, 0, "Lv.0"},  {ESkillTree::Lucky, 19, "Lv.19"},
        {ESkillTree::Lucky, 20, "[Max]"}, {ESkillTree::Rerool, 2, "[Max]"},
        {ESkillTree::Hp, 40, "[Max]"},    {ESkillTree::MoveSpeed, 39, "Lv.39"},
    };
    std::vector<int> levels(kSkillTreeCount, 0);
    // Levels set by earlier rows stay in the list, and each row checks just its own cell. Revive
    // shows [Max] at level 1 and Lv.0 on the next row, while Lucky turns to [Max] between 19 and
    // 20.
    for (const LabelCase& row : cases) {
        levels[static_cast<size_t>(row.ability)] = row.level;
        SeedProfile(5, levels);
        OpenScreen();
        Frames(1);
        const SkillTreeItem& cell = *screen->ListSkill[static_cast<size_t>(row.ability)];
        EXPECT_EQ(cell.SkillID, static_cast<int>(row.ability));
        EXPECT_EQ(cell.SkillLevel->text, row.label) << SkillTreeName(cell.SkillID) << " " << row.level;
        EXPECT_EQ(screen->UpgradeValue->text, "5");
        rs::Destroy(canvas);
        Frames(1);
    }
}

TEST_F(SkillTreeTest, EveryShowRebuildsTheCellsWhichScaleInOneAfterAnother) {
    SeedProfile(2);
    OpenScreen();
    Frames(1);
    ASSERT_EQ(screen->ListSkill.size(), static_cast<size_t>(kSkillTreeCount));
    EXPECT_EQ(recorder().CountOf("MenuUi_Game_Start"), 1);
    EXPECT_TRUE(screen->ButtonUpgrade->gameObject()->activeSelf());
    const rs::Transform* last = screen->ListSkill.back()->transform();
    const rs::Transform* first = screen->ListSkill.front()->transform();
    // The first cell has finished by now, but the last one does not start until 0.72 s. The
    // further 0.75 s brings the total to about 1.4 s, enough for both.
    Seconds(0.65f);
    EXPECT_FLOAT_EQ(first->localScale().x, 1);
    EXPECT_LT(last->localScale().x, 0.5f);  // its scale-in starts 9 x 0.08 s late
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(last->localScale().x, 1);
    EXPECT_EQ(screen->ListSkill[3]->ThumpImage->sprite, rs::SpriteAtlas::Find("tree_Hp"));

    UserData profile = MyUserData::LoadUserData();
    profile.ListLevelSkillTree[static_cast<size_t>(ESkillTree::Damage)] = 7;
    MyUserData::SaveUsetData(profile);
    // Switching the object off and on counts as a new show, which plays the opening sound a second
    // time and reads the level saved just above.
    screen->gameObject()->SetActive(false);
    screen->gameObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(recorder().CountOf("MenuUi_Game_Start"), 2);
    EXPECT_EQ(screen->ListSkill[1]->SkillLevel->text, "Lv.7");
    for (const rs::Ref<rs::RectTransform>& position : screen->ListSkillPos) {
        EXPECT_EQ(position->transform()->childCount(), 1);  // the old cells are gone
    }
}

TEST_F(SkillTreeTest, TheDetailNamesTheAbilityAndPutsItsLevelInTheDescription) {
    std::vector<int> levels(kSkillTreeCount, 0);
    levels[static_cast<size_t>(ESkillTree::CritDamage)] = 7;
    SeedProfile(0, levels);
    OpenScreen();
    Frames(1);
    screen->ListSkill[static_cast<size_t>(ESkillTree::CritDamage)]->GetComponent<rs::Button>()->Press();
    const rs::Transform* popup = screen->PopupDetailSkill->transform();
    EXPECT_TRUE(screen->PopupDetailSkill->activeSelf());
    EXPECT_EQ(popup->GetChild(0)->gameObject()->GetComponent<rs::Text>()->text, "CritDamage");
    // Description keys count from 1 while ability ids count from 0, so CritDamage with id 6 uses
    // TankAbility_7.
    const std::string term = rs::Localization::TextIn("TankAbility_7", "en");
    // Must stop the test here, because replace throws when it is given npos as a position.
    ASSERT_NE(term.find("{[Num]}"), std::string::npos);
    std::string expected = term;
    // The first 7 is the length of the placeholder {[Num]}, and the quoted 7 is the seeded level.
    expected.replace(term.find("{[Num]}"), 7, "7");
    EXPECT_EQ(popup->GetChild(1)->gameObject()->GetComponent<rs::Text>()->text, expected);
    EXPECT_EQ(popup->GetChild(2)->gameObject()->GetComponent<rs::UiImage>()->sprite,
              rs::SpriteAtlas::Find("tree_CritDamage"));

    screen->ClickShowDetailSkill(static_cast<int>(ESkillTree::AttackSpeed));
    EXPECT_EQ(popup->GetChild(0)->gameObject()->GetComponent<rs::Text>()->text, "AttackSpeed");
}

TEST_F(SkillTreeTest, AnIdOutsideTheTreeShowsEmptyTexts) {
    SeedProfile(0);
    OpenScreen();
    Frames(1);
    const rs::Transform* popup = screen->PopupDetailSkill->transform();
    for (const int id : {-1, 10, 99}) {
        // Showing a valid ability first fills both texts, so the empty strings below prove that
        // the bad id cleared them. The ids cover a negative value, the first one past the end and
        // one far outside.
        screen->ClickShowDetailSkill(2);
        screen->ClickShowDetailSkill(id);
        EXPECT_EQ(popup->GetChild(0)->gameObject()->GetComponent<rs::Text>()->text, "") << id;
        EXPECT_EQ(popup->GetChild(1)->gameObject()->GetComponent<rs::Text>()->text, "") << id;
        EXPECT_EQ(CheckMaxLevelSkillTree(id), 0);
    }
}

TEST_F(SkillTreeTest, ThePopupHides2Point5SecondsAfterTheLastTap) {
    SeedProfile(0);
    OpenScreen();
    Frames(1);
    screen->ClickShowDetailSkill(1);
    Seconds(2.0f);
    screen->ClickShowDetailSkill(4);  // restarts the timer
    Seconds(2.0f);
    // Four seconds after the first tap but two after the second. Without the restart the popup
    // would have closed at 2.5 s. The next 0.6 s takes the second tap to 2.6 s.
    EXPECT_TRUE(screen->PopupDetailSkill->activeSelf());
    Seconds(0.6f);
    EXPECT_FALSE(screen->PopupDetailSkill->activeSelf());
}

}  // namespace
}  // namespace skills_test
