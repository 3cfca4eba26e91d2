#include "platform/runtime/Time.h"
#include "progression/PlayerProgression.h"
#include "skills/SkillArena.h"

namespace skills_test {
namespace {

using ThreeLevelsTest = SkillArena;

// Experience worth three levels at once: three popups in turn with the game stopped, each choice
// in the slot rows at its level, and the combination it completes on the HUD.
TEST_F(ThreeLevelsTest, ThreeLevelsGainedAtOnceAreThreePopupsWhoseChoicesLandInTheRows) {
    EquipWeapon(EWeaponType::Cannon);
    EnterArena();
    auto* progression = tank->GetComponent<Corvex_Progression::PlayerProgression>();
    ASSERT_NE(progression, nullptr);
    const size_t threeUp = static_cast<size_t>(progression->level) + 2;
    ASSERT_LT(threeUp, progression->stats.expThresholdList.size());
    tank->GainExp(progression->stats.expThresholdList[threeUp] - progression->exp);
    ASSERT_EQ(run->LevelAvariable, 3);

    std::vector<int> chosen;
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(UntilPopup());
        Frames(5);
        EXPECT_EQ(rs::Time::timeScale(), 0) << "the game is stopped while the cards are up";
        const std::vector<BtnSelectSkill*> cards = Cards();
        ASSERT_EQ(cards.size(), 3u);
        // The first offer is the authored one; take its attack buff, which completes the cannon's pair.
        BtnSelectSkill* card = turn == 0 ? cards[2] : cards[0];
        chosen.push_back(card->BtnID);
        card->ClickBtn();
        EXPECT_FALSE(offer->PopupShown());
        EXPECT_EQ(rs::Time::timeScale(), 1);

        const GameSkill* skill = database->FindSkill(card->BtnID);
        const auto& group = skill->IsActiveGroup() ? offer->SelectedActiveSKill : offer->SelectedbuffSKill;
        const auto& row = skill->IsActiveGroup() ? offer->UIActiveImages : offer->UIBuffImages;
        const auto& hud = skill->IsActiveGroup() ? offer->UIActiveInGame : offer->UIBuffInGame;
        const size_t slot = std::find(group.begin(), group.end(), skill) - group.begin();
        ASSERT_LT(slot, group.size());
        EXPECT_EQ(TextOf(row[slot]->transform()), "Lv." + std::to_string(skill->SkillLevel));
        EXPECT_EQ(TextOf(hud[slot]->GetChild(0)), "Lv." + std::to_string(skill->SkillLevel));
    }
    EXPECT_EQ(chosen[0], 22);
    EXPECT_EQ(run->LevelAvariable, 0);
    EXPECT_TRUE(database->ListCombineSkills[0].IsSpawn);
    Seconds(3);
    EXPECT_GE(combine->CombineUiRoot->childCount(), 1);
    EXPECT_FALSE(offer->PopupShown());
}

}  // namespace
}  // namespace skills_test
