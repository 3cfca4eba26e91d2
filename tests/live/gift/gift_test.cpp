/*
 * Tests the gift bar through its rules, its saved progress and its clicks: hearts fill a bar, a
 * full bar raises the level and reveals a reward, and a separate come-back popup pays by the hours
 * since the last collect. Two tests call static rules directly; the others use a fixture that
 * replaces the clock and the rewarded video provider. State is usually stored first and the menu
 * opened afterwards, so that the widget starts from it. Open can be called repeatedly in one test
 * and then refreshes the entry and gift pointers.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/services/Wallet.h"
#include "live/LiveHome.h"
#include "live/gift/CheckZezaNoti.h"
#include "live/gift/ZezaGiftControl.h"
#include "live/gift/ZezaRewardItem.h"
#include "menu/MenuSceneFixture.h"
#include "platform/data/DateTime.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/LocalRewardedVideo.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"

namespace menu_test {
namespace {

// All elapsed times are measured from this instant, so results do not depend on when the tests
// run.
const rs::DateTime kNow(2026, 5, 4, 12, 0, 0);

class GiftBarTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // The clock reads the member at each call, so a test moves time by assigning to now,
        // without installing a new clock.
        rs::DateTime::SetClock([this] { return now; });
        VideoReady(true);
    }
    // The provider and the clock are global, and the clock's lambda holds this fixture's address.
    // Both are reset here, or a later test would call into a destroyed fixture.
    void TearDown() override {
        rs::RewardedVideo::SetProvider(nullptr);
        rs::DateTime::ResetClock();
        MenuSceneTest::TearDown();
    }
    // Replaces the current provider. A test that wants no video calls this with false before Open,
    // since SetUp has already installed one that completes.
    static void VideoReady(bool ready) {
        rs::RewardedVideo::SetProvider(std::make_unique<rs::LocalRewardedVideo>(
            ready ? rs::LocalRewardedVideo::Outcome::Complete : rs::LocalRewardedVideo::Outcome::None));
    }
    void Open() {
        ReturningProfile(live_test::ClearHomeTab);
        live_test::ClearHomeTabStore();
        // Removes the menu left by an earlier Open in the same test, so the lookup below finds the
        // new entry. Pointers taken before this call must not be used afterwards.
        engine.world().DestroyAll();
        OpenMenu();
        entry = rs::FindObjectOfType<CheckZezaNoti>();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->parrent);
        gift = entry->parrent.get();
        ClickOn(*entry->gameObject());
        ASSERT_TRUE(gift->gameObject()->activeInHierarchy());
    }
    static void Store(int level, int exp, bool rated = false) {
        // Loads before saving, so fields not set here keep their stored values. Open does not wipe
        // this record, which is why tests can call Store first and then see its level and hearts
        // on screen.
        ZezaGiftValue value = ZezaGiftControl::LoadZezaGift();
        value.GiftLevel = level;
        value.CurrentGiftExp = exp;
        value.IsRate = rated;
        ZezaGiftControl::SaveZezaGift(value);
    }
    void Tap() {
        ClickOn(*gift->GiftBtn);
        // Waits out the cooldown, so consecutive Taps all count. Tests of the cooldown itself, or
        // of the moment right after a heart, click the button directly.
        Seconds(0.4f);
    }
    // A null part counts as not shown, and so does an active part under an inactive parent.
    static bool Shown(const rs::Component* part) {
        return part != nullptr && part->gameObject()->activeInHierarchy();
    }
    // Tiles come in child order, so index 5 is the sixth one in the popup.
    std::vector<ZezaRewardItem*> Tiles() const {
        std::vector<ZezaRewardItem*> tiles;
        rs::Transform* holder = gift->RewardWarp->transform();
        for (int i = 0; i < holder->childCount(); ++i) {
            tiles.push_back(holder->GetChild(i)->gameObject()->GetComponent<ZezaRewardItem>());
        }
        return tiles;
    }
    // A come-back collect happened at that time.
    static void CollectedAt(const rs::DateTime& when) {
        // Clearing the first-visit flag matters as much as the time: while it is set, the count
        // stays at the first gift of 6 whatever the clock says.
        rs::SaveStore::Default().SetBool(ZezaGiftControl::KeyFirst, false);
        rs::SaveStore::Default().SetDateTime(ZezaGiftControl::KeyTime, when);
    }

    rs::DateTime now = kNow;
    CheckZezaNoti* entry = nullptr;
    ZezaGiftControl* gift = nullptr;
};

TEST(GiftBarRules, BarLengthGrowsWithTheLevel) {
    // The cases sit on both sides of each step. Up to level 10 they fit 4 + 3 * level (10 gives
    // 34), from 11 to 20 they fit 18 + 3 * level (20 gives 78), and from 21 on the length stays at
    // 100.
    const std::vector<std::pair<int, int>> cases = {{0, 4},   {1, 7},    {10, 34}, {11, 51},
                                                    {20, 78}, {21, 100}, {40, 100}};
    for (const auto& [level, hearts] : cases) {
        EXPECT_EQ(ZezaGiftControl::GetMaxGift(level), hearts) << "level " << level;
    }
}

TEST(GiftBarRules, RollsFallIntoTheFourKinds) {
    // Both ends of each band are listed: 0 to 5, 6 to 20, 21 to 60 and 61 to 99. Out of 100 rolls
    // that makes 6, 15, 40 and 39 for kinds 0 to 3.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {5, 0},  {6, 1},  {20, 1},
                                                    {21, 2}, {60, 2}, {61, 3}, {99, 3}};
    for (const auto& [roll, kind] : cases) {
        EXPECT_EQ(ZezaGiftControl::RewardKind(roll), kind) << "roll " << roll;
    }
}

TEST_F(GiftBarTest, ANewPlayersFourthHeartRaisesTheLevelAndRevealsAReward) {
    Open();
    EXPECT_EQ(gift->HeathLvTxt->text, "0");
    for (int heart = 1; heart <= 3; ++heart) {
        Tap();
        EXPECT_EQ(ZezaGiftControl::LoadZezaGift().CurrentGiftExp, heart);
    }
    // Three hearts of the four needed at level 0: 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(gift->SliderImage->fillAmount, 0.75f);
    // Clicked without Tap's wait, so the state before the reveal can be read: level and hearts are
    // already saved, and the heart button stays locked until the reward is collected.
    ClickOn(*gift->GiftBtn);
    const ZezaGiftValue value = ZezaGiftControl::LoadZezaGift();
    EXPECT_EQ(value.GiftLevel, 1);
    EXPECT_EQ(value.CurrentGiftExp, 0);
    EXPECT_FALSE(gift->GiftBtn->interactable);
    EXPECT_EQ(ZezaGiftControl::GetMaxGift(value.GiftLevel), 7);
    Seconds(0.6f);
    ASSERT_TRUE(gift->rewardPanel->activeInHierarchy());
    EXPECT_FALSE(gift->SliderGift->activeSelf());
    ASSERT_TRUE(Shown(gift->BtnCollect.get()));

    const int kind = gift->ItemType;
    // The order matters in both lists, as they are indexed by the widget's ids. Kinds 0 to 2 pick
    // a currency; kind 3 pays a resource chosen by resTypeID.
    const std::vector<std::string> currencies = {"keynomal", "gems", "coins"};
    const std::vector<std::string> resources = {"resgun",    "rescore",   "resgear",
                                                "resshield", "resenergy", "resaccelerator"};
    const std::string paid =
        kind < 3 ? currencies[static_cast<size_t>(kind)] : resources[static_cast<size_t>(gift->resTypeID)];
    // The reward is random, so the test compares the change in balance with the amount the widget
    // announced.
    const int before = Wallet::GetCurrency(paid);
    ClickOn(*gift->BtnCollect);
    EXPECT_EQ(Wallet::GetCurrency(paid) - before, gift->ItemValueNum);
    EXPECT_TRUE(gift->GiftBtn->interactable);
    EXPECT_FALSE(gift->rewardPanel->activeSelf());
}

TEST_F(GiftBarTest, ATapInsideTheCooldownIsIgnored) {
    Open();
    ClickOn(*gift->GiftBtn);
    // No wait separates this click from the one before, so it falls in the cooldown and the count
    // stays at 1. After 0.4 s the next click counts again.
    ClickOn(*gift->GiftBtn);
    EXPECT_EQ(ZezaGiftControl::LoadZezaGift().CurrentGiftExp, 1);
    Seconds(0.4f);
    ClickOn(*gift->GiftBtn);
    EXPECT_EQ(ZezaGiftControl::LoadZezaGift().CurrentGiftExp, 2);
}

TEST_F(GiftBarTest, TheRatingPromptComesFromLevelThreeAtTwoHeartsUntilRated) {
    struct Case {
        int level;
        int exp;
        bool rated;
        bool prompt;
    };
    // The first case meets all the conditions; each of the others breaks one: level 2 is too low,
    // one heart is too few, and a rated player is not asked again.
    for (const Case& c : {Case{3, 2, false, true}, Case{2, 2, false, false}, Case{3, 1, false, false},
                          Case{5, 2, true, false}}) {
        Store(c.level, c.exp, c.rated);
        Open();
        ClickOn(*gift->GiftBtn);
        EXPECT_EQ(gift->ratewarp->activeSelf(), c.prompt) << "level " << c.level << " hearts " << c.exp;
    }
    Store(3, 2);
    Open();
    ClickOn(*gift->GiftBtn);
    ClickOn(*gift->RateBtn);
    EXPECT_TRUE(ZezaGiftControl::LoadZezaGift().IsRate);
    EXPECT_FALSE(gift->ratewarp->activeSelf());
}

TEST_F(GiftBarTest, TheComeBackCountIsTheHoursPartSinceTheLastCollect) {
    EXPECT_EQ(ZezaGiftControl::PlayDateNum(), 6) << "a first visit";
    // Moving the clock changes nothing while no collect has been recorded.
    now = kNow.AddHours(-30);
    EXPECT_EQ(ZezaGiftControl::PlayDateNum(), 6) << "still the first gift";
    // The count is the hours component of the elapsed time, not the total, capped at 6. So 23 h
    // gives 6, 24 h is one day and 0 hours and gives 0, and 30 h gives 6 again. A collect one hour
    // in the future gives -1.
    const std::vector<std::pair<double, int>> cases = {{59.0 / 60, 0}, {1, 1},  {5, 5},  {6, 6},  {23, 6},
                                                       {24, 0},        {25, 1}, {30, 6}, {-1, -1}};
    for (const auto& [hours, count] : cases) {
        // The clock was moved back 30 hours above; without this reset the first case would be
        // measured from the wrong instant.
        now = kNow;
        CollectedAt(kNow.AddHours(-hours));
        EXPECT_EQ(ZezaGiftControl::PlayDateNum(), count) << hours << " h";
    }
    for (const auto& [hours, count] :
         std::vector<std::pair<double, int>>{{59.0 / 60, 0}, {5, 5}, {24, 0}, {-1, -1}}) {
        CollectedAt(kNow.AddHours(-hours));
        Open();
        // Zero and negative counts both hide the button; a count of 5 shows it with the text x5.
        EXPECT_EQ(Shown(gift->ButtonShowReward.get()), count > 0) << hours << " h";
        if (count > 0) {
            EXPECT_EQ(gift->RewardNumberTxt->text, "x" + std::to_string(count));
        }
    }
}

TEST_F(GiftBarTest, CollectX2DoublesEveryTileAndRestartsTheCount) {
    Open();
    ClickOn(*gift->ButtonShowReward);
    std::vector<ZezaRewardItem*> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 6u);
    // The rolled contents are overwritten to make the payout predictable. Four tiles keep a value
    // of 0 and so add nothing; one key becomes 2 and 300 coins become 600. This works because
    // collecting reads the tiles at the click.
    for (ZezaRewardItem* tile : tiles) {
        tile->RewardTypeID = 3;
        tile->RewardValue = 0;
    }
    tiles[0]->RewardTypeID = 0;
    tiles[0]->RewardValue = 1;
    tiles[1]->RewardTypeID = 2;
    tiles[1]->RewardValue = 300;
    const int keys = Wallet::GetCurrency("keynomal");
    const int coins = Wallet::GetCurrency("coins");
    ASSERT_TRUE(Shown(gift->Buttonx2.get()));
    ClickOn(*gift->Buttonx2);
    EXPECT_EQ(Wallet::GetCurrency("keynomal") - keys, 2);
    EXPECT_EQ(Wallet::GetCurrency("coins") - coins, 600);
    // The fallback passed here is true, so a missing key fails the check as well as an unchanged
    // one.
    EXPECT_FALSE(rs::SaveStore::Default().GetBool(ZezaGiftControl::KeyFirst, true));
    EXPECT_EQ(rs::SaveStore::Default().GetDateTime(ZezaGiftControl::KeyTime), kNow);
    EXPECT_FALSE(Shown(gift->ButtonShowReward.get())) << "nothing due right after a collect";
    EXPECT_FALSE(gift->popupBackReward->activeSelf());
}

TEST_F(GiftBarTest, OpeningThePopupAgainRollsNewTiles) {
    Open();
    ClickOn(*gift->ButtonShowReward);
    const std::vector<ZezaRewardItem*> first = Tiles();
    gift->InitPopupReward();
    // A frame passes before counting; exactly six tiles then shows that the old ones were removed
    // and not added to. The old pointers are only compared, never followed.
    Frames(1);
    const std::vector<ZezaRewardItem*> second = Tiles();
    ASSERT_EQ(second.size(), 6u);
    for (const ZezaRewardItem* tile : second) {
        EXPECT_EQ(std::find(first.begin(), first.end(), tile), first.end());
    }
    EXPECT_EQ(second[5]->IDBtn, 5);
}

TEST_F(GiftBarTest, WithoutAVideoThereIsNoDoubleCollectAndNoReset) {
    VideoReady(false);
    // Level 12 is past the level 10 threshold, so the missing video is what hides the reset
    // button.
    Store(12, 0);
    Open();
    EXPECT_FALSE(Shown(gift->BtnReset.get()));
    ClickOn(*gift->ButtonShowReward);
    EXPECT_FALSE(Shown(gift->Buttonx2.get()));
    EXPECT_TRUE(Shown(gift->Buttonx1.get()));
    const int gems = Wallet::GetCurrency("gems");
    // Calls the handler directly, since its button is hidden: it must pay nothing even when
    // reached another way.
    gift->CollectX2Click();
    EXPECT_EQ(Wallet::GetCurrency("gems"), gems);
}

TEST_F(GiftBarTest, TheResetComesAtLevelTenWithAVideoAndStartsAgainFromZero) {
    // The hearts are the same in both halves, so only the step from level 9 to 10 can bring up the
    // button.
    Store(9, 3);
    Open();
    EXPECT_FALSE(Shown(gift->BtnReset.get()));
    Store(10, 3);
    Open();
    ASSERT_TRUE(Shown(gift->BtnReset.get()));
    ClickOn(*gift->BtnReset);
    const ZezaGiftValue value = ZezaGiftControl::LoadZezaGift();
    EXPECT_EQ(value.GiftLevel, 0);
    EXPECT_EQ(value.CurrentGiftExp, 0);
    EXPECT_EQ(rs::SaveStore::Default().GetInt(ZezaGiftControl::KeyReset), 1);
    // The event carries the same running number that was just saved under KeyReset.
    EXPECT_EQ(AnalyticsValues("ZezaReset"), std::vector<std::string>{"ResetNum1"});
}

TEST_F(GiftBarTest, ZezaGreetsHalfASecondAfterTheScreenOpensAndTheBubbleGoesLater) {
    Open();
    EXPECT_FALSE(gift->ChatBubble->activeSelf());
    // Checkpoints fall at about 0.6 s, 2.6 s and 5.6 s after opening: bubble shown, text present,
    // bubble gone. When it closes, the text is left as a single space, not an empty string.
    Seconds(0.6f);
    ASSERT_TRUE(gift->ChatBubble->activeSelf());
    Seconds(2);
    EXPECT_FALSE(gift->chatTxt->text.empty());
    Seconds(3);
    EXPECT_FALSE(gift->ChatBubble->activeSelf());
    EXPECT_EQ(gift->chatTxt->text, " ");
}

}  // namespace
}  // namespace menu_test
