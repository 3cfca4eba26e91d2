/*
 * Opens the offer popups from the home group and checks their texts, their reaction to a delivered
 * purchase and the timed attention effect. Purchases go through the fixture's local store, which
 * is set to complete them, and the popups' announcements land in the fixture's message list. A
 * popup opened by a direct call gets one frame before it is read.
 */
#include <string>
#include <vector>

#include "menu/offers/FxIapFirst.h"
#include "menu/offers/OffersFixture.h"
#include "menu/offers/PopupFirstPurchase.h"
#include "menu/offers/PopupLimmitedPackCotrol.h"
#include "menu/offers/PopupMonthCard.h"
#include "platform/data/Localization.h"

namespace menu_test {
namespace {

using OfferPopupsTest = OffersTest;

TEST_F(OfferPopupsTest, TheMonthCardsShowTheirAmountsAsOwnedAndAnnounceADeliveredCard) {
    OpenOffers();
    ClickOn(*group->BtnMonthCard);
    auto* popup = group->popupChest->GetComponent<PopupMonthCard>();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->SliverPurchaseValue->text, "x650");
    EXPECT_EQ(popup->SliverDailyPurchaseValue->text, "x180");
    EXPECT_EQ(popup->GoldPurchaseValue->text, "x1500");
    EXPECT_EQ(popup->GoldDailyPurchaseValue->text, "x400");
    EXPECT_FALSE(popup->GoldPriceTxt->text.empty());
    // The test has bought nothing yet, but the silver card already carries its check mark and the
    // gold card has no buy button.
    EXPECT_TRUE(popup->SliverCheck->activeSelf());
    EXPECT_FALSE(popup->PurchaseBtnGold->gameObject()->activeSelf());
    // With the gold buy button hidden, the purchase goes straight to the store; the open popup
    // must still announce it and close.
    rs::Store::Buy("gold_month_card");
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test; the rest of the message is left open.
    EXPECT_EQ(messages[0].rfind("1500 Gems ", 0), 0u) << messages[0];
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(OfferPopupsTest, TheFirstPurchaseAnnouncesItsEquipmentAndClosesWhenDelivered) {
    OpenOffers();
    group->OpenFirstPurchase();
    Frames(1);
    auto* popup = group->popupFirstPurchase->GetComponent<PopupFirstPurchase>();
    EXPECT_FALSE(popup->PriceTxt->text.empty());
    ClickOn(*popup->BuyBtn);
    // The expected text comes from the same localisation key, so the check does not depend on the
    // language. Comparing the whole list also rules out a second message.
    EXPECT_EQ(messages, std::vector<std::string>{rs::Localization::Get("Txt_AddedEquipment")});
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(OfferPopupsTest, TheLimitedPackShowsItsItemsAbilitiesAndAttackAtLevelTwenty) {
    OpenOffers();
    group->OpenLimmitedPack();
    Frames(1);
    auto* popup = group->PopupLimmitedPack->GetComponent<PopupLimmitedPackCotrol>();
    ASSERT_EQ(popup->ItemAbilityTxtTexts.size(), 3u);
    for (const rs::Ref<rs::Text>& line : popup->ItemAbilityTxtTexts) {
        EXPECT_FALSE(line->text.empty());
    }
    EXPECT_EQ(popup->AtkTxt->text.rfind("Atk: ", 0), 0u);
    // The prefix alone would also pass for an attack of zero.
    EXPECT_NE(popup->AtkTxt->text, "Atk: 0");
    // One digit is padded to two, while 12 already has two and stays as it is.
    EXPECT_EQ(PopupLimmitedPackCotrol::GetNumberstring(7), "07");
    EXPECT_EQ(PopupLimmitedPackCotrol::GetNumberstring(12), "12");
    ClickOn(*popup->BuyBtn);
    // This popup closes in two steps: the purchase brings up the completion view, and only
    // collecting closes the whole popup.
    EXPECT_TRUE(popup->popupComplete->activeSelf());
    ClickOn(*popup->CollectBtn);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// A profile and whether the effect should play for it. The still picture is expected both for a
// first play and for too few runs.
struct FxCase {
    bool firstPlay;
    int playTime;
    bool animated;
};

class AttentionEffectTest : public OffersTest, public testing::WithParamInterface<FxCase> {};

TEST_P(AttentionEffectTest, AReturningPlayerPastTwoRunsSeesTheShieldBuildUpInTurn) {
    const FxCase& c = GetParam();
    OpenOffers([&c](UserData& profile) {
        profile.IsFirstPlay = c.firstPlay;
        profile.PlayTime = c.playTime;
    });
    FxIapFirst* fx = group->IapFirst.get();
    ASSERT_NE(fx, nullptr);
    Frames(1);
    EXPECT_FALSE(fx->IsRunAnimationFx);
    // The plain shield picture stands in for the effect, so it shows exactly when nothing is
    // animated.
    EXPECT_EQ(fx->ShieldImage->activeSelf(), !c.animated);
    if (!c.animated) {
        EXPECT_FALSE(fx->gateFx->activeSelf());
        EXPECT_FALSE(fx->ShieldObj->activeSelf());
        EXPECT_TRUE(fx->Notiobj->activeSelf());
        return;
    }
    // The waits add up: the gate shows by 1.2 seconds, the shield and gem hit by 1.9, and the
    // shield's own effect and the notification by 3.0. The negative checks in between pin the
    // order.
    Seconds(1.2f);
    EXPECT_TRUE(fx->gateFx->activeSelf());
    EXPECT_FALSE(fx->ShieldSpawnFx->activeSelf());
    Seconds(0.7f);
    EXPECT_TRUE(fx->ShieldObj->activeSelf());
    EXPECT_TRUE(fx->GemHitFx->activeSelf());
    EXPECT_FALSE(fx->ShieldFxObject->activeSelf());
    EXPECT_FALSE(fx->Notiobj->activeSelf());
    Seconds(1.1f);
    EXPECT_TRUE(fx->ShieldFxObject->activeSelf());
    EXPECT_TRUE(fx->Notiobj->activeSelf());
}

// Runs 3 and 2 sit on either side of the limit; the last case has runs enough but is a first play.
INSTANTIATE_TEST_SUITE_P(Profiles, AttentionEffectTest,
                         testing::Values(FxCase{false, 3, true}, FxCase{false, 2, false},
                                         FxCase{true, 5, false}));

}  // namespace
}  // namespace menu_test
