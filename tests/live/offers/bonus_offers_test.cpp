/*
 * Takes each bonus offer in a running fight and follows it: the timed buffs through later fights,
 * the heal and the gem bonus at once. A buff is taken in two presses, the offer's button and then
 * its popup's button. Timed tests use k for the fight in which the offer was taken and compare
 * later fights with a value measured before the take. Other tests cover declining an offer with
 * the Escape key and the pausing of the run while a popup shows.
 */
#include <set>
#include <string>

#include "core/services/CurrencyTags.h"
#include "core/services/Wallet.h"
#include "live/offers/OffersFixture.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Text.h"

namespace live_test {
namespace {

TEST_F(OffersTest, DoubleDamageLastsThreeFightsItsIconReadsZeroInTheFourthThenGoes) {
    EnterRun();
    NextFight();
    // Measured in the same fight, before the offer is taken; every factor below refers to it.
    const float normal = EnemyLoss();
    offers->X2DamageAdsBtn->Press();
    offers->PopupX2DmgBtn->Press();
    ASSERT_TRUE(ads->Is_X2DamageNum);
    struct Wave {
        int after;  // fights started since the take
        float factor;
        bool icon;
        const char* counter;
    };
    // The rows depend on their order, as each one after the first starts one more fight. The icon
    // outlasts the effect: at k + 3 it still reads 0 while damage is back to normal. The last
    // row's text is not compared, because its icon is off.
    for (const Wave& w : {Wave{0, 2, true, "3"}, Wave{1, 2, true, "2"}, Wave{2, 2, true, "1"},
                          Wave{3, 1, true, "0"}, Wave{4, 1, false, "-1"}}) {
        SCOPED_TRACE("fight k + " + std::to_string(w.after));
        if (w.after > 0) {
            NextFight();
        }
        EXPECT_FLOAT_EQ(EnemyLoss(), normal * w.factor);
        EXPECT_EQ(offers->IconEffectx2Dmg->activeSelf(), w.icon);
        if (w.icon) {
            EXPECT_EQ(offers->Txtx2Dmg->text, w.counter);
        }
    }
}

TEST_F(OffersTest, ShieldHalvesTheTanksDamageForFourFights) {
    EnterRun();
    NextFight();
    const float normal = TankLoss();
    offers->Off50DamageAdsBtn->Press();
    offers->PopupOff50Btn->Press();
    for (int after = 0; after <= 4; ++after) {
        SCOPED_TRACE("fight k + " + std::to_string(after));
        if (after > 0) {
            NextFight();
        }
        EXPECT_FLOAT_EQ(TankLoss(), after <= 3 ? normal / 2 : normal);
        // The icon must be on in all five passes, including k + 4, where the expected loss is
        // already the normal one.
        EXPECT_EQ(offers->IconEffectShield->activeSelf(), after <= 4);
    }
}

TEST_F(OffersTest, FireRoadShowsForSixFightsAndStaysWithTheRunsOwnAbility) {
    for (const bool ownAbility : {false, true}) {
        SCOPED_TRACE(ownAbility ? "with the run's own fire road" : "offer only");
        EnterRun();
        NextFight();
        // Set before the offer is taken, so the offer's end has an ability of the run to respect.
        run->IsItemFireRoad = ownAbility;
        offers->OnFireAdsBtn->Press();
        offers->PopupOnFireBtn->Press();
        for (int after = 0; after <= 6; ++after) {
            if (after > 0) {
                NextFight();
            }
            // Passes 0 to 5 are the six fights of the offer. At k + 6 the icon goes off in both
            // runs, but the fire road itself stays on when ownAbility is true.
            const bool offerRuns = after <= 5;
            EXPECT_EQ(offers->IconEffectFire->activeSelf(), offerRuns) << "fight k + " << after;
            EXPECT_EQ(run->ItemSkill_FireRoad->activeSelf(), offerRuns || ownAbility)
                << "fight k + " << after;
        }
    }
}

TEST_F(OffersTest, FullHealFillsTheTank) {
    EnterRun();
    // EnterRun has filled the tank, so it is drained here to give the heal something to do; the
    // assertion below confirms that 25 is less than full.
    tank->hitPoint = 25;
    const float full = tank->GetFullHitPoint();
    ASSERT_GT(full, 25);
    offers->Hp100AdsBtn->Press();
    offers->PopupHpBtn->Press();
    EXPECT_FLOAT_EQ(tank->hitPoint, full);
    EXPECT_FALSE(offers->warpBtnHp->activeSelf()) << "taken once per run";
}

TEST_F(OffersTest, EveryBuffPopupStopsTheRunWhileShownAndGoingBackDeclinesItForTheRun) {
    EnterRun();
    struct Offer {
        const char* name;
        rs::Button* button;
        rs::GameObject* holder;
        rs::GameObject* popup;
    };
    // Each row pairs a button with the holder that disappears and the popup that opens. The rows
    // share one run, so each decline must leave it running for the next.
    for (const Offer& o :
         {Offer{"double damage", offers->X2DamageAdsBtn.get(), offers->warpBtnX2.get(),
                offers->PopupX2Damage.get()},
          Offer{"heal", offers->Hp100AdsBtn.get(), offers->warpBtnHp.get(), offers->PopupHp.get()},
          Offer{"shield", offers->Off50DamageAdsBtn.get(), offers->warpBtnShield.get(),
                offers->Popup50Damage.get()},
          Offer{"fire road", offers->OnFireAdsBtn.get(), offers->warpBtnFire.get(),
                offers->PopupOnfire.get()}}) {
        SCOPED_TRACE(o.name);
        ASSERT_TRUE(Running());
        ASSERT_TRUE(o.holder->activeSelf());
        o.button->Press();
        Frames(2);
        EXPECT_TRUE(o.popup->activeSelf());
        EXPECT_TRUE(Paused());
        script.TapKey(rs::KeyCode::Escape);
        Frames(2);
        EXPECT_FALSE(o.popup->activeSelf());
        EXPECT_FALSE(o.holder->activeSelf()) << "declined: the button is gone for the run";
        EXPECT_FALSE(PauseShown()) << "going back closed the offer, not the run";
        EXPECT_TRUE(Running());
    }
    // Declining must not count as taking: none of the three take flags may be set after all four
    // popups were closed.
    EXPECT_FALSE(ads->Is_X2DamageNum || ads->Is_ShieldNum || ads->Is_OnfireNum);
}

TEST_F(OffersTest, GemBonusDrawsThirtyToFortyFour) {
    EnterRun();
    std::set<int> seen;
    // 30 to 44 inclusive makes 44 - 30 + 1 = 15 values. With even odds, 1000 draws are practically
    // certain to hit each one, so the smallest, the largest and the number of distinct values can
    // all be checked.
    for (int i = 0; i < 1000; ++i) {
        gem->Showx2GemPopup();
        seen.insert(gem->RewardGemValue);
        gem->checkCloseGemx2();
    }
    EXPECT_EQ(*seen.begin(), GemBonusOffer::kLeastGems);
    EXPECT_EQ(*seen.rbegin(), GemBonusOffer::kMostGems);
    EXPECT_EQ(seen.size(), 15u);
}

TEST_F(OffersTest, GemBonusPaysOnceOrTwiceAndTheBackKeyLeavesItOpen) {
    EnterRun();
    const std::string gems = CurrencyId(ETagMoney::gems);
    struct Case {
        const char* name;
        bool twice;
        int expected;
    };
    for (const Case& c : {Case{"x1", false, 44}, Case{"x2", true, 88}}) {
        SCOPED_TRACE(c.name);
        Wallet::SetCurrency(gems, 0);
        // The x2 button sets this flag, so it is cleared for each case to start from the same
        // state.
        ads->Is_SpawnGemNum = false;
        gem->Showx2GemPopup();
        // Overwrites the random draw, so it has to follow Showx2GemPopup. The buttons pay from
        // this field when pressed: 44 once, or 88 for the double.
        gem->RewardGemValue = 44;
        Frames(1);
        EXPECT_TRUE(Paused());
        script.TapKey(rs::KeyCode::Escape);
        Frames(2);
        EXPECT_TRUE(gem->popupX2Gem->activeSelf()) << "only its own buttons close it";
        EXPECT_FALSE(PauseShown());
        EXPECT_EQ(Wallet::GetCurrency(gems), 0);
        (c.twice ? gem->GetX2GemBtn : gem->GetX1GemBtn)->Press();
        EXPECT_EQ(Wallet::GetCurrency(gems), c.expected);
        EXPECT_EQ(ads->Is_SpawnGemNum, c.twice);
        EXPECT_FALSE(gem->popupX2Gem->activeSelf());
        EXPECT_TRUE(Running());
    }
}

}  // namespace
}  // namespace live_test
