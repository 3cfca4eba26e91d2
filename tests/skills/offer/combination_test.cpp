/*
 * Follows a pair of skills from the choice that completes it to everything it sets off: the pair's
 * mark, the run's counter, the cheer, the merge sound, the HUD button, the info popup and the list
 * panel. The fixture equips the Cannon, which counts as an owned part, and puts a recording bubble
 * in the avatar's hook slot. Tests raise choose events and then let game time pass, because the
 * HUD button comes later than the rest.
 */
#include <algorithm>
#include <iterator>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "run/EmojiBubble.h"
#include "skills/SkillArena.h"
#include "skills/offer/CheckCloseIngame.h"
#include "skills/offer/CombineListButton.h"

namespace skills_test {
namespace {

// The avatar bubble, noting every cheer.
class HeardCheers : public EmojiBubble {
public:
    std::vector<std::string> texts;
    // Notes the text instead of showing it. Any face but the surprised one fails the running test.
    void ShowEmojiString(EtagEmoji face, const std::string& text) override {
        EXPECT_EQ(face, EtagEmoji::Suprise);
        texts.push_back(text);
    }
};

constexpr int kBlade = 7;
constexpr int kLightning = 13;
constexpr int kAttackUp = 22;
constexpr int kMoveSpeed = 30;
// These are positions in ListCombineSkills, not skill ids like the constants above.
constexpr int kBladePair = 6;       // Blade + Move Speed
constexpr int kCannonPair = 0;      // Cannon + Attack Up
constexpr int kLightningPair = 12;  // Lightning + Attack Up

class CombinationTest : public SkillArena {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        EquipWeapon(EWeaponType::Cannon);
    }
    // The run scene brings its own avatar bubble; the cheers are heard in its place.
    void EnterArena() {
        SkillArena::EnterArena();
        Corvex::HookSlot<EmojiBubble>::Install(&cheers);
    }
    void TearDown() override {
        // The slot holds the address of a fixture member, so it is emptied before the fixture goes
        // away.
        Corvex::HookSlot<EmojiBubble>::Uninstall(&cheers);
        SkillArena::TearDown();
    }
    size_t HudButtons() const {
        size_t count = 0;
        for (const rs::Transform* child : combine->CombineUiRoot->children()) {
            // A child marked for destruction can still be listed under its parent, so it is left
            // out of the count.
            count += child->gameObject()->destroyPending() ? 0 : 1;
        }
        return count;
    }
    HeardCheers cheers;
};

TEST_F(CombinationTest, ThePairIsMadeAtTheChoiceCompletingItOncePerRun) {
    EnterArena();
    MyEventManager::OnChooseSkillEvent(kBlade);
    EXPECT_FALSE(database->ListCombineSkills[kBladePair].IsSpawn);
    EXPECT_EQ(run->CombineSkillTime, 0);
    // The log may already hold merge sounds, so the later check compares against this count.
    const int merges = heard().CountOf("MenuUi_Merge");

    MyEventManager::OnChooseSkillEvent(kMoveSpeed);
    EXPECT_TRUE(database->ListCombineSkills[kBladePair].IsSpawn);
    EXPECT_EQ(run->CombineSkillTime, 1);
    EXPECT_EQ(combine->ListCombineArealy,
              std::vector<CombineSkill*>{&database->ListCombineSkills[kBladePair]});
    ASSERT_EQ(cheers.texts.size(), 1u);
    EXPECT_NE(std::find(std::begin(SkillCombineManager::kCheers), std::end(SkillCombineManager::kCheers),
                        cheers.texts[0]),
              std::end(SkillCombineManager::kCheers));

    // Both parts are chosen again, which raises their levels. The pair is already made, so the
    // counter, the cheers and the merge sound must not move.
    MyEventManager::OnChooseSkillEvent(kBlade);
    MyEventManager::OnChooseSkillEvent(kMoveSpeed);
    EXPECT_EQ(run->CombineSkillTime, 1);
    EXPECT_EQ(cheers.texts.size(), 1u);
    EXPECT_EQ(heard().CountOf("MenuUi_Merge"), merges + 1);
    // Longer than the 2.6 seconds the HUD button takes to come.
    Seconds(3);
    EXPECT_EQ(HudButtons(), 1u);
}

TEST_F(CombinationTest, OneChoiceCanMakeTwoCombinationsEachCounted) {
    EnterArena();
    MyEventManager::OnChooseSkillEvent(kLightning);
    // Attack Up is the missing part of two pairs at once: one with the equipped Cannon, one with
    // the Lightning just chosen. The made list follows the order of ListCombineSkills, so index 0
    // comes before index 12.
    MyEventManager::OnChooseSkillEvent(kAttackUp);
    EXPECT_TRUE(database->ListCombineSkills[kCannonPair].IsSpawn);
    EXPECT_TRUE(database->ListCombineSkills[kLightningPair].IsSpawn);
    EXPECT_EQ(run->CombineSkillTime, 2);
    EXPECT_EQ(cheers.texts.size(), 2u);
    ASSERT_EQ(combine->ListCombineArealy.size(), 2u);
    EXPECT_EQ(combine->ListCombineArealy[0], &database->ListCombineSkills[kCannonPair]) << "list order";
    Seconds(3);
    EXPECT_EQ(HudButtons(), 2u);
}

TEST_F(CombinationTest, ASkillCompletingAPairIsCreatedWithItsCombinationMade) {
    GiveHandler(kBlade, ESkillHolderType::PosFollow, kBladePair);
    EnterArena();
    MyEventManager::OnChooseSkillEvent(kMoveSpeed);
    // Blade comes second on purpose: its choice both creates the handler and completes the pair.
    // The handler's first applied level must already see the combination, so the pair has to be
    // marked before that level is applied.
    MyEventManager::OnChooseSkillEvent(kBlade);
    const TestSkillHandler* handler = Handlers(kBlade).at(0);
    ASSERT_EQ(handler->applied.size(), 1u);
    EXPECT_TRUE(handler->applied[0].combinationMade);
}

TEST_F(CombinationTest, TheHudButtonComesAfterTwoPointSixSecondsOfGameTimeNotCountingPauses) {
    EnterArena();
    MyEventManager::OnChooseSkillEvent(kBlade);
    MyEventManager::OnChooseSkillEvent(kMoveSpeed);
    Seconds(1.5f);
    rs::Time::SetTimeScale(0);
    // 100 frames of 0.05 are 5 seconds, more than the whole delay, so a timer that ran on through
    // the pause would show the button here.
    Frames(100, 0.05f);
    EXPECT_EQ(HudButtons(), 0u);
    rs::Time::SetTimeScale(1);
    // Game time is now 1.5 + 1.0 = 2.5 seconds, just short of 2.6; the next step takes it to 2.7.
    Seconds(1.0f);
    EXPECT_EQ(HudButtons(), 0u);
    Seconds(0.2f);
    EXPECT_EQ(HudButtons(), 1u);
}

TEST_F(CombinationTest, ASecondTapReArmsTheInfoPopupsFiveSeconds) {
    EnterArena();
    MyEventManager::OnChooseSkillEvent(kBlade);
    MyEventManager::OnChooseSkillEvent(kMoveSpeed);
    // The button has to exist before it can be tapped, and it comes after 2.6 seconds.
    Seconds(3);
    auto* button = combine->CombineUiRoot->GetChild(0)->gameObject()->GetComponent<UiSkillCombineBtn>();
    rs::GameObject* popup = combine->popUpDetailCombine->gameObject();
    button->OnClickUiCombine();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(combine->popUpDetailCombine->Title->text, "Great Blade");
    Seconds(3);
    button->OnClickUiCombine();
    // Without the second tap the popup would have closed 5 seconds after the first. Counted from
    // the second, it is still open at 4.5 and closed at 5.1.
    Seconds(4.5f);
    EXPECT_TRUE(popup->activeSelf()) << "7.5 s after the first tap, 4.5 s after the second";
    Seconds(0.6f);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(CombinationTest, TheHudButtonOpensTheListPanelWhichStopsTimeUntilTheBackKeyResumesAtOne) {
    EnterArena();
    auto* panel = engine.world().FindObjectOfType<CheckCloseIngame>(true);
    ASSERT_NE(panel, nullptr);
    // Set to true first, so that the check below proves the panel clears it.
    run->PauseReady = true;
    engine.world().FindObjectOfType<CombineListButton>()->GetComponent<rs::Button>()->Press();
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_FALSE(run->PauseReady);
    EXPECT_TRUE(panel->GuideObj->activeSelf());
    EXPECT_FALSE(panel->ListComboPanel->activeSelf());
    // The press opens the panel on its guide, and this call moves on to the list. Time has to stay
    // stopped through both steps.
    panel->ShowListCombo();
    Frames(2);
    EXPECT_EQ(rs::Time::timeScale(), 0);
    EXPECT_EQ(panel->WarpListCombine->childCount(), 17);
    const auto* row = panel->WarpListCombine->GetChild(3)->gameObject()->GetComponent<ListCombineItem>();
    EXPECT_EQ(row->TitleTxt->text, "Giant Drone");
    script.TapKey(rs::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_TRUE(run->PauseReady);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace skills_test
