/*
 * Drives the skill offer popup through a loaded arena and checks its pool, cards, rerolls, slots
 * and hook. A test enters the arena, sets a pending level on the run, steps frames until the popup
 * shows, then reads the cards or raises the choose event. Skill levels live in the shared database
 * records, so tests write them directly to shape the pool before a popup opens. The arena must be
 * entered before the offer or run is touched, and a popup closed before the next is opened.
 */
#include <fstream>
#include <iterator>
#include <set>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "platform/data/Analytics.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/Time.h"
#include "platform/tween/Tweens.h"
#include "skills/SkillArena.h"

namespace skills_test {
namespace {

// Calls the callback inside Show itself, so the result of an ad reroll can be checked right after
// the button click, with no frames stepped.
class ReadyVideo : public rs::RewardedVideoProvider {
public:
    bool IsReady() const override { return true; }
    void Show(std::function<void(const rs::RewardedVideoResult&)> done) override { done({true, "test"}); }
};

class OfferTest : public SkillArena {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        EquipWeapon(EWeaponType::Cannon);
    }
    void TearDown() override {
        // The provider is global to the process and would outlive this test; a later one that
        // expects no video would then see the ad button.
        rs::RewardedVideo::SetProvider(nullptr);
        SkillArena::TearDown();
    }
    // Enters the run past its fixed first offer.
    void EnterPastFirstOffer() {
        EnterArena();
        // Has to follow EnterArena: every arena entry begins again with the authored first offer,
        // as the first-offer test relies on.
        offer->IsFirstSkillSelect = false;
    }
    void OpenOne() {
        // One pending level is what brings the popup up. A failed ASSERT here leaves this helper
        // only, not the test that called it.
        run->LevelAvariable = 1;
        ASSERT_TRUE(UntilPopup());
    }
    void CloseOne() {
        offer->ClosePopup();
        Frames(1);
    }
    std::vector<GameSkill*> Skills(std::initializer_list<int> ids) const {
        std::vector<GameSkill*> out;
        for (const int id : ids) {
            out.push_back(database->FindSkill(id));
        }
        return out;
    }
    // Owns a skill at a level, through the owned lists only.
    void Own(int id, int level) {
        // No choose event is raised, so SkillState is not worked out again: five buffs added this
        // way still leave it at 0.
        GameSkill* skill = database->FindSkill(id);
        skill->SkillLevel = level;
        offer->AddActiveSkill(*skill);
    }
};

// The state picks which group is cut down to its owned skills: 0 neither, 1 the active group, 2
// the buff group, 3 both. In each state a skill at level 6 is left out, owned or not.
TEST_F(OfferTest, ThePoolFollowsTheSlotState) {
    EnterPastFirstOffer();
    for (const int id : {7, 8, 9}) {
        Own(id, 1);
    }
    for (const int id : {22, 23, 24, 25, 26}) {
        Own(id, 2);
    }
    database->FindSkill(8)->SkillLevel = 6;   // owned at level 6: never offered
    database->FindSkill(30)->SkillLevel = 6;  // not owned, but at level 6 all the same
    std::vector<GameSkill*> buffs;
    std::vector<GameSkill*> actives;
    for (GameSkill& skill : database->listGameSkill) {
        if (skill.SkillLevel <= 5 && skill.skillType == EGameSkillType::BuffSkill) {
            buffs.push_back(&skill);
        }
        if (skill.SkillLevel <= 5 && skill.skillType == EGameSkillType::ActiveSkill) {
            actives.push_back(&skill);
        }
    }
    // The equipped gun is put in by hand because its type is neither ActiveSkill nor BuffSkill, so
    // the loop above passes it over. The order is gun, actives, buffs, and the comparison below is
    // order-sensitive.
    std::vector<GameSkill*> all{&database->listGameSkill[0]};
    all.insert(all.end(), actives.begin(), actives.end());
    all.insert(all.end(), buffs.begin(), buffs.end());
    // Skill 8 is owned but missing here because it stands at level 6. State 3 therefore expects
    // three active entries and five buffs, eight in all.
    const std::vector<GameSkill*> ownedActive = Skills({0, 7, 9});
    const std::vector<GameSkill*> ownedBuff = Skills({22, 23, 24, 25, 26});

    struct Case {
        int state;
        std::vector<GameSkill*> expected;
    };
    std::vector<GameSkill*> one = ownedActive;
    one.insert(one.end(), buffs.begin(), buffs.end());
    std::vector<GameSkill*> two{&database->listGameSkill[0]};
    two.insert(two.end(), actives.begin(), actives.end());
    two.insert(two.end(), ownedBuff.begin(), ownedBuff.end());
    std::vector<GameSkill*> three = ownedActive;
    three.insert(three.end(), ownedBuff.begin(), ownedBuff.end());
    for (const Case& c : {Case{0, all}, Case{1, one}, Case{2, two}, Case{3, three}}) {
        EXPECT_EQ(offer->SwitchSkillList(c.state), c.expected) << "state " << c.state;
    }
    EXPECT_EQ(offer->SkillState, 0) << "the buff group filled only through the lists, not a choice";
    // Buffs 22 to 26 are already owned, so 27 is the sixth, and the choice makes the controller
    // work out its state again. The active group holds the gun and three more and is not full,
    // hence 2 and not 3.
    MyEventManager::OnChooseSkillEvent(27);
    EXPECT_EQ(offer->SkillState, 2) << "six buff skills: the buff group is full";
    EXPECT_EQ(offer->GetGameSkillByOrderID(0), &database->listGameSkill[0]);
    EXPECT_EQ(offer->GetGameSkillByOrderID(999), nullptr);
    EXPECT_EQ(offer->GetGameSkillByID(31), nullptr) << "an unowned buff is out of a full buff group's pool";
}

// The cards number the smaller of 3 and 10 minus ListLv6: 7 gives 3, 8 gives 2, 10 gives 0. The
// close button appears from 9 on, so a popup with no card can still be left.
TEST_F(OfferTest, OwnedLevelSixSkillsCutTheCardsAndTheLastOnesBringTheCloseButton) {
    EnterPastFirstOffer();
    struct Case {
        int level6;
        size_t cards;
        bool closeShown;
    };
    for (const Case& c :
         {Case{6, 3, false}, Case{7, 3, false}, Case{8, 2, false}, Case{9, 1, true}, Case{10, 0, true}}) {
        SCOPED_TRACE(c.level6);
        // Written directly while the skills keep their low levels, so the pool stays large and the
        // count alone accounts for the missing cards.
        offer->ListLv6 = c.level6;
        OpenOne();
        EXPECT_EQ(Cards().size(), c.cards);
        EXPECT_EQ(offer->ClosePopupBtn->activeSelf(), c.closeShown);
        CloseOne();
    }
}

TEST_F(OfferTest, CardsAreDistinctAndFewerWhenThePoolIsSmaller) {
    EnterPastFirstOffer();
    // The draw is random, so one popup proves little; twenty make a repeated card likely to show
    // up. The set drops duplicates, so equal sizes mean distinct ids.
    for (int i = 0; i < 20; ++i) {
        OpenOne();
        const std::vector<int> ids = CardIds();
        EXPECT_EQ(ids.size(), 3u);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
        CloseOne();
    }
    for (GameSkill& skill : database->listGameSkill) {
        // The condition groups as (11 or 24) ? 2 : 6, so every other skill, the gun included,
        // reaches level 6 and leaves a pool of two.
        skill.SkillLevel = skill.SkillID == 11 || skill.SkillID == 24 ? 2 : 6;
    }
    OpenOne();
    std::vector<int> ids = CardIds();
    // Sorted because the two cards may be drawn in either order.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{11, 24}));
}

// Below level 5 a card lights one star more than the level owned and blinks that last one: level 4
// lights five and blinks index 4. At level 5 the row goes dark and the separate last star stands
// for level 6.
TEST_F(OfferTest, StarsShowTheLevelAboutToBeGainedBlinking) {
    EnterPastFirstOffer();
    struct Case {
        int level;
        std::vector<bool> stars;
        bool lastStar;
        int blinking;  // -1 none
    };
    const Case cases[] = {{0, {true, false, false, false, false}, false, 0},
                          {4, {true, true, true, true, true}, false, 4},
                          {5, {false, false, false, false, false}, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (GameSkill& skill : database->listGameSkill) {
            // Every skill but 12 is at level 6, so the offer can hold just this one card and
            // Cards()[0] is known to be it.
            skill.SkillLevel = skill.SkillID == 12 ? c.level : 6;
        }
        OpenOne();
        ASSERT_EQ(Cards().size(), 1u);
        const BtnSelectSkill& card = *Cards()[0];
        for (size_t i = 0; i < c.stars.size(); ++i) {
            EXPECT_EQ(card.StarList[i]->gameObject()->activeSelf(), c.stars[i]) << "star " << i;
            // With blinking at -1 no index matches, so the same line also checks that no star
            // blinks at level 5.
            EXPECT_EQ(rs::Tweens::IsTweening(card.StarList[i].get()), static_cast<int>(i) == c.blinking);
        }
        EXPECT_EQ(card.LastStar->activeSelf(), c.lastStar);
        EXPECT_EQ(card.NewText->activeSelf(), c.level == 0);
        EXPECT_EQ(card.Title->text, "Laser Blade");
        CloseOne();
    }
}

TEST_F(OfferTest, FreeRerollsCountDownAndTheButtonGoesAfterTheLast) {
    EnterPastFirstOffer();
    run->Item_REROOL1 = 2;
    OpenOne();
    EXPECT_TRUE(offer->BtnReset->activeSelf());
    EXPECT_EQ(offer->ResetValueTxt->text, "(2)");
    EXPECT_TRUE(offer->ResetIcon->activeSelf());
    EXPECT_FALSE(offer->AdResetIcon->activeSelf());
    offer->ResetBtnClick();
    EXPECT_EQ(offer->ResetValueTxt->text, "(1)");
    EXPECT_TRUE(offer->BtnReset->activeSelf());
    // The replaced cards are gone only after a frame, so counting straight after the click could
    // include them.
    Frames(1);
    EXPECT_EQ(Cards().size(), 3u) << "the old cards went, three new ones came";
    offer->ResetBtnClick();
    EXPECT_FALSE(offer->BtnReset->activeSelf());
    EXPECT_FLOAT_EQ(run->Item_REROOL1, 0);
}

TEST_F(OfferTest, TheAdRerollShowsOnlyWithAReadyVideoAndLogsItsEvent) {
    EnterPastFirstOffer();
    run->Item_REROOL1 = 0;
    OpenOne();
    EXPECT_FALSE(offer->BtnReset->activeSelf()) << "no free reroll and no video";
    CloseOne();

    // Set between two popups, so the next one opens with the video ready. Free rerolls are still
    // 0, which makes the button offer the ad.
    rs::RewardedVideo::SetProvider(std::make_unique<ReadyVideo>());
    OpenOne();
    EXPECT_TRUE(offer->BtnReset->activeSelf());
    EXPECT_EQ(offer->ResetValueTxt->text, "(Ad)");
    EXPECT_FALSE(offer->ResetIcon->activeSelf());
    EXPECT_TRUE(offer->AdResetIcon->activeSelf());
    offer->ResetBtnClick();
    // The provider is still ready here, so the button goes because the ad reroll was used, not for
    // want of a video. Time stays at 0 since the popup is still up.
    EXPECT_FALSE(offer->BtnReset->activeSelf());
    EXPECT_EQ(rs::Time::timeScale(), 0);
    std::ifstream log(rs::Analytics::LogPath());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. If the log can't be opened the string is empty and both finds below fail the
    // test.
    const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(logged.find("Ingame_Ads"), std::string::npos);
    EXPECT_NE(logged.find("Ads_RollSkill"), std::string::npos);
}

// Three runs, each entered anew so that the first offer applies again: all authored skills free,
// the second one at level 6, then all of them at level 6.
TEST_F(OfferTest, TheFirstOfferShowsTheAuthoredSkillsThatCanStillBeTakenElseARandomOne) {
    EnterArena();
    OpenOne();
    EXPECT_EQ(CardIds(), offer->ListFirstPlayerSkill);
    offer->ResetBtnClick();  // a reroll of the first offer draws at random
    Frames(1);
    EXPECT_EQ(Cards().size(), 3u);
    CloseOne();

    EnterArena();
    database->FindSkill(offer->ListFirstPlayerSkill[1])->SkillLevel = 6;
    OpenOne();
    std::vector<int> expected = offer->ListFirstPlayerSkill;
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(CardIds(), expected) << "only those still in the pool";
    CloseOne();

    EnterArena();
    for (const int id : offer->ListFirstPlayerSkill) {
        database->FindSkill(id)->SkillLevel = 6;
    }
    OpenOne();
    const std::vector<int> ids = CardIds();
    EXPECT_EQ(ids.size(), 3u) << "none of them can be taken: a random offer";
    for (const int id : ids) {
        EXPECT_EQ(std::count(offer->ListFirstPlayerSkill.begin(), offer->ListFirstPlayerSkill.end(), id), 0);
    }
    // An id outside the pool would leave the popup open, so its closing shows that the drawn card
    // really belongs to the pool.
    MyEventManager::OnChooseSkillEvent(ids[0]);
    EXPECT_FALSE(offer->PopupShown()) << "every card shown can be chosen";
    EXPECT_EQ(rs::Time::timeScale(), 1);
}

TEST_F(OfferTest, ThreeLevelsAtOnceOpenThreePopupsInTurn) {
    EnterPastFirstOffer();
    run->LevelAvariable = 3;
    int popups = 0;
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(UntilPopup()) << "popup " << turn;
        ++popups;
        EXPECT_EQ(rs::Time::timeScale(), 0);
        // Cards are fetched again each turn because every popup builds its own, and at() throws on
        // an empty list where an index would be undefined behaviour.
        Cards().at(0)->ClickBtn();
        EXPECT_FALSE(offer->PopupShown());
    }
    EXPECT_EQ(popups, 3);
    EXPECT_EQ(run->LevelAvariable, 0);
    EXPECT_FALSE(UntilPopup()) << "no fourth";
}

TEST_F(OfferTest, ChoosingSetsTimeBackPausingAllowedAndSlotsShowTheLevel) {
    EnterPastFirstOffer();
    OpenOne();
    EXPECT_FALSE(run->PauseReady);
    MyEventManager::OnChooseSkillEvent(17);
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_TRUE(run->PauseReady);
    // The popup is already closed by the first choice; the event still applies. Choosing 17 again
    // raises it to level 2 in its slot, so the group holds two skills, the gun in slot 0 and 17 in
    // slot 1.
    MyEventManager::OnChooseSkillEvent(17);
    MyEventManager::OnChooseSkillEvent(29);

    ASSERT_EQ(offer->SelectedActiveSKill.size(), 2u);
    EXPECT_TRUE(offer->UIActiveImages[1]->gameObject()->activeSelf());
    EXPECT_EQ(offer->UIActiveImages[1]->sprite->name, database->FindSkill(17)->ImageThump);
    EXPECT_EQ(TextOf(offer->UIActiveImages[1]->transform()), "Lv.2");
    // In the HUD row the icon is the slot's first child, while in the popup's row the image is the
    // slot entry itself.
    rs::Transform* hudIcon = offer->UIActiveInGame[1]->GetChild(0);
    EXPECT_TRUE(hudIcon->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(hudIcon), "Lv.2");
    EXPECT_EQ(TextOf(offer->UIBuffImages[0]->transform()), "Lv.1");
    EXPECT_EQ(TextOf(offer->UIBuffInGame[0]->GetChild(0)), "Lv.1");
    EXPECT_FALSE(offer->UIBuffImages[1]->gameObject()->activeSelf());
}

// Skill 3 is a gun, and a run's pool holds just the equipped one, here the cannon. The choice must
// change nothing: popup up, level 0, one owned skill.
TEST_F(OfferTest, AnIdOutsideThePoolIsIgnored) {
    EnterPastFirstOffer();
    OpenOne();
    MyEventManager::OnChooseSkillEvent(3);  // another family's gun
    EXPECT_TRUE(offer->PopupShown());
    EXPECT_EQ(database->listGameSkill[3].SkillLevel, 0);
    EXPECT_EQ(offer->ListActiveSkill.size(), 1u);
}

}  // namespace
}  // namespace skills_test

namespace skills_test {
namespace {

using OfferHookTest = SkillArena;

TEST_F(OfferHookTest, TheRunSeesThePoolStateAndOwnedListsThroughItsHookUntilTheSceneGoes) {
    EquipWeapon(EWeaponType::Cannon);
    EnterArena();
    // This reference is not used after the scene change below; from there on the test asks the
    // slot alone.
    SkillOffer& hook = Corvex::HookSlot<SkillOffer>::Get();
    EXPECT_TRUE(Corvex::HookSlot<SkillOffer>::Installed());
    EXPECT_EQ(hook.SwitchSkillList(0), offer->SwitchSkillList(0));
    EXPECT_EQ(hook.SwitchSkillList(0).size(), 28u);
    MyEventManager::OnChooseSkillEvent(25);
    // ListActiveSkill holds owned skills of both groups, so the gun and buff 25 make two, while
    // the buff list holds 25 alone.
    EXPECT_EQ(hook.ListActiveSkill().size(), 2u);
    EXPECT_EQ(hook.SelectedbuffSKill(), std::vector<GameSkill*>{database->FindSkill(25)});
    EXPECT_EQ(hook.SkillState(), 0);
    EXPECT_EQ(hook.GetListSkillGate(3).size(), 3u);

    ASSERT_TRUE(engine.LoadSceneNow("Empty Test Scene"));
    EXPECT_FALSE(Corvex::HookSlot<SkillOffer>::Installed());
}

TEST_F(OfferHookTest, ACollectedSkillClosesWithTimeAtOneAndNoPopupShown) {
    EquipWeapon(EWeaponType::Cannon);
    EnterArena();
    // Time is stopped first so that the value of 1 below must come from the choice, made here with
    // no popup ever opened.
    rs::Time::SetTimeScale(0);
    MyEventManager::OnChooseSkillEvent(18);
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_FALSE(offer->PopupShown());
    EXPECT_EQ(database->FindSkill(18)->SkillLevel, 1);
    EXPECT_TRUE(run->PauseReady);
}

}  // namespace
}  // namespace skills_test
