/*
 * Plays a whole chapter with a scripted driver and a scripted room visitor, then checks what the
 * rooms and the results screen paid. Play loads the scene, installs the chosen skill offer and
 * steps the engine until a win or loss event lands in the shared results list. The visitor's
 * records then feed the payment and skill checks, and CollectEachRow comes after them because it
 * changes the wallet and the profile. The three tests differ in their skill offer: six fixed
 * skills, the scene's own, or none. That choice is made through standIn and has to be settled
 * before Play.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RoomFixture.h"
#include "core/services/CurrencyTags.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/RewardedVideo.h"
#include "run/results/PanelVicLose.h"
#include "run/results/RewardItem.h"
#include "run/results/VictoryPopupControl.h"
#include "support/ChapterProfile.h"
#include "support/ScriptedRoomVisitor.h"
#include "support/ScriptedRunDriver.h"

namespace run_test {
namespace {

using Record = test_support::ScriptedRoomVisitor::RoomRecord;

// Every video is watched to the end at once.
class CompletedVideo : public rs::RewardedVideoProvider {
public:
    bool IsReady() const override { return true; }
    // The callback runs before Show returns, so a reward that waits for a video needs no extra
    // frames.
    void Show(std::function<void(const rs::RewardedVideoResult&)> done) override { done({true, "scripted"}); }
};

// Chapter 1 of "Main Game" from its start to the collected results, the rooms played on the way.
class RoomsScenarioTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        // The engine is handed a pointer to a member of this fixture, so TearDown has to remove it
        // before the fixture is destroyed.
        engine.AddSystem(&tweens);
        // The menu builder is replaced by a counter, which lets the tests check that the menu was
        // asked for exactly once.
        buildMenu = [this] { ++menuLoads; };
        // Both listeners capture this and are registered under it as key; TearDown removes them
        // with the same key.
        MyEventManager::EvtWinLose.Add(this, [this](bool won) { results.push_back(won); });
        MyEventManager::ChooseSkillEvent.Add(this, [this](int id) { chosen.push_back(id); });
        rs::RewardedVideo::SetProvider(std::make_unique<CompletedVideo>());
        test_support::SaveChapterProfile(1);
    }
    void TearDown() override {
        // Null means the scene's own offer was used, so this fixture has nothing to take out of
        // the slot.
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Uninstall(standIn);
        }
        rs::RewardedVideo::SetProvider(nullptr);
        // The listeners go before the world is destroyed, so an event raised during destruction
        // can no longer reach the fixture's vectors.
        MyEventManager::EvtWinLose.Remove(this);
        MyEventManager::ChooseSkillEvent.Remove(this);
        // Objects are destroyed while the tween system is still registered, and both steps come
        // before the base class tears down.
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    void Play(float limitSeconds) {
        // A failed ASSERT returns only from Play, not from the test. Results then stays empty and
        // the caller's own ASSERT on it ends the test.
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        if (standIn != nullptr) {
            Corvex::HookSlot<SkillOffer>::Install(standIn);  // in place of the scene's own offer
        }
        // The limit is game time at 30 frames a second: 1800 s gives 54000 frames. The loop
        // normally ends earlier, on the first result; if the limit runs out, results is still
        // empty and the caller's comparison fails.
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && results.empty(); ++frame) {
            // The engine ticks first, so the driver and the visitor act on the state of the frame
            // just finished, and the next tick takes up what they did.
            engine.Tick(1.0f / 30.0f);
            driver.Step();
            visitor.Step();
        }
        // One more second runs without driver or visitor, which gives the results popup time to
        // appear. A second win or loss event in this time would also be caught, as callers expect
        // exactly one entry.
        Frames(30);
    }
    // Collects the results and checks that each reward row reached the wallet or the profile.
    void CollectEachRow() {
        std::vector<VictoryPopupControl*> popups = rs::FindObjectsOfType<VictoryPopupControl>();
        ASSERT_EQ(popups.size(), 1u);
        ASSERT_TRUE(popups[0]->VictoryPanel);
        // Copied before the button is pressed, so the expected sums do not depend on what
        // collecting does to the popup's list.
        const std::vector<RewardItem::Reward> rows = popups[0]->MyListReward;
        ASSERT_FALSE(rows.empty());
        // Rows are summed by currency because the wallet shows only totals: coin rows of 50 and 30
        // become one expected gain of 80. A missing key starts at zero.
        std::map<std::string, int> expected;
        int expectedExp = 0;
        for (const RewardItem::Reward& row : rows) {
            switch (row.ItemType) {
                case RewardItem::kCoins:
                    expected["coins"] += row.ItemValue;
                    break;
                case RewardItem::kExperience:
                    expectedExp += row.ItemValue;
                    break;
                case RewardItem::kResource:
                    expected[CurrencyId(static_cast<EtagResource>(row.ResType))] += row.ItemValue;
                    break;
                default:
                    // Records a failure but lets the loop go on, so the known rows are still
                    // checked.
                    ADD_FAILURE() << "a win pays no row of kind " << row.ItemType;
            }
        }
        // Balances are read just before the press, so what the rooms paid earlier is not mistaken
        // for a results reward.
        std::map<std::string, int> before;
        for (const auto& [currency, amount] : expected) {
            before[currency] = Wallet::GetCurrency(currency);
        }
        const int expBefore = MyUserData::LoadUserData().PlayerExp;
        popups[0]->VictoryPanel->CollectBtn->Press();
        // The wallet and the profile are read only after these five frames, which leaves the
        // collection time to be carried out.
        Frames(5);
        for (const auto& [currency, amount] : expected) {
            EXPECT_EQ(Wallet::GetCurrency(currency) - before[currency], amount) << currency;
        }
        EXPECT_EQ(MyUserData::LoadUserData().PlayerExp - expBefore, expectedExp);
    }
    // The member pointer selects the column to add up. With &Record::gemRows, two drop-pin records
    // of 3 and 5 give 8, and records of another kind add zero.
    static int Sum(const std::vector<Record>& records, Record::Kind kind, int Record::*field) {
        int total = 0;
        for (const Record& record : records) {
            total += record.kind == kind ? record.*field : 0;
        }
        return total;
    }
    // Each room's payments: the drop-pin rows' coins and gems, every stall's price taken on the
    // frame it was bought (a heal 100, a skill stall its price less the 100 a sold skill returns).
    // The tank may also drive over pickups in a room, so the rooms' totals are not compared.
    static void ExpectRoomPayments(const std::vector<Record>& records,
                                   const std::vector<int>& expectedPrices) {
        for (const Record& record : records) {
            // One room that was never closed ends the whole check, since its closing amounts could
            // not be compared.
            ASSERT_TRUE(record.closed);
            switch (record.kind) {
                case Record::kSkill:
                    EXPECT_EQ(record.gemsAtClose, record.gemsAtOpen);
                    break;
                case Record::kMerchant: {
                    // Prices are compared as a list in buying order, so a missing, extra or
                    // swapped purchase fails: {150, 100} does not match {100, 150}.
                    std::vector<int> prices;
                    for (const Record::Purchase& purchase : record.purchases) {
                        prices.push_back(purchase.price);
                        EXPECT_EQ(purchase.tallyChange, -static_cast<float>(purchase.price))
                            << "stall of kind " << static_cast<int>(purchase.type);
                    }
                    EXPECT_EQ(prices, expectedPrices);
                    EXPECT_EQ(record.gemsAtClose, record.gemsAtOpen);
                    break;
                }
                case Record::kDropPin:
                    EXPECT_EQ(record.coinsAtClose - record.coinsAtOpen, static_cast<float>(record.coinRows));
                    EXPECT_EQ(record.gemsAtClose - record.gemsAtOpen, record.gemRows)
                        << "gems are paid at once";
                    // Only the sum has to be positive, so a room that paid gems and no coins
                    // passes.
                    EXPECT_GT(record.coinRows + record.gemRows, 0) << "the balls landed and paid";
                    break;
            }
        }
    }
    // Every skill a room handed over was chosen (level-ups of orbs driven over choose others too).
    void ExpectRoomSkillsChosen(const std::vector<Record>& records, size_t expected) const {
        // Counts every skill handed over, repeats included, while the search asks only that each
        // id occurs somewhere in chosen. Order is not checked.
        size_t taken = 0;
        for (const Record& record : records) {
            for (const int id : record.skillsTaken) {
                ++taken;
                EXPECT_NE(std::find(chosen.begin(), chosen.end(), id), chosen.end()) << "skill " << id;
            }
        }
        EXPECT_EQ(taken, expected);
    }

    rs::TweenSystem tweens;
    // Built on the engine of the base class, which is constructed before this member and destroyed
    // after it.
    rs::PhysicsWorld physics{engine};  // the rooms see the tank through their trigger volumes
    SixSkillOffer offer;
    SkillOffer noOffer;              // the neutral offer: an empty pool
    // Points at one of the two offers above, or is null to keep the scene's own. It is read by
    // Play after loading and by TearDown, so a test must not change it once Play has run.
    SkillOffer* standIn = &noOffer;  // installed once the scene is built
    test_support::ScriptedRunDriver driver{test_support::ScriptedRunDriver::Settings{0.5f, 5.0f, 0.25f}};
    test_support::ScriptedRoomVisitor visitor;
    // Filled by the win or loss listener; the first entry also ends the loop in Play.
    std::vector<bool> results;
    std::vector<int> chosen;
    int menuLoads = 0;
};

TEST_F(RoomsScenarioTest, WithSixOfferedSkillsEveryRoomIsPlayedAndPaysThroughToTheResults) {
    standIn = &offer;
    // Read before the run, so the later difference covers exactly what was earned in it.
    const int gemsBefore = Wallet::GetCurrency("gems");
    Play(1800);
    ASSERT_EQ(results, std::vector<bool>{true});
    const std::vector<std::pair<int, ENextWaveType>> rooms{{1, ENextWaveType::x3Skill},
                                                           {6, ENextWaveType::plinko},
                                                           {9, ENextWaveType::x3Skill},
                                                           {12, ENextWaveType::plinko},
                                                           {15, ENextWaveType::BlackMarket}};
    EXPECT_EQ(driver.rooms, rooms);
    ASSERT_EQ(visitor.records.size(), 5u);
    // Two skill rooms with three pairs each give six, as taking one pedestal closes its partner.
    EXPECT_EQ(visitor.pedestalsTaken, 6);
    EXPECT_EQ(visitor.drops, 4);
    EXPECT_EQ(visitor.stallsBought, 2);
    // Pedestal A of each pair in both rooms, then the merchant's first skill stall.
    ExpectRoomSkillsChosen(visitor.records, 7);
    ExpectRoomPayments(visitor.records, {100, 150});
    EXPECT_EQ(Sum(visitor.records, Record::kDropPin, &Record::skillRows), 0) << "no owned skill can go up";
    // Compared before CollectEachRow, because a resource row of the results may add to the same
    // wallet.
    EXPECT_EQ(Wallet::GetCurrency("gems") - gemsBefore,
              Sum(visitor.records, Record::kDropPin, &Record::gemRows));

    CollectEachRow();
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(RoomsScenarioTest, WithTheScenesOwnOfferEveryRoomIsPlayedAndPaysThroughToTheResults) {
    // With null, Play installs nothing and TearDown removes nothing.
    standIn = nullptr;
    Play(1800);
    ASSERT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(visitor.records.size(), 5u);
    EXPECT_EQ(visitor.pedestalsTaken, 6);
    EXPECT_EQ(visitor.drops, 4);
    EXPECT_EQ(visitor.stallsBought, 2);
    // The scene's skills are not fixed here, so only a lower bound is checked: six pedestals and
    // one skill stall, with level-ups possibly adding more.
    EXPECT_GE(chosen.size(), 7u);
    CollectEachRow();
    EXPECT_EQ(MyUserData::LoadUserData().LastUnlockChapter, 2);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(RoomsScenarioTest, WithoutASkillOfferTheRoomsPayOnlyCoinsAndGems) {
    // standIn keeps its default, the empty offer, so no pedestal stands and the merchant's
    // expected price list shrinks to the single heal at 100.
    const int gemsBefore = Wallet::GetCurrency("gems");
    Play(1800);
    ASSERT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(visitor.records.size(), 5u);
    EXPECT_EQ(visitor.pedestalsTaken, 0);
    EXPECT_EQ(visitor.drops, 4);
    EXPECT_EQ(visitor.stallsBought, 1) << "only the heal stall stands";
    ExpectRoomSkillsChosen(visitor.records, 0);
    ExpectRoomPayments(visitor.records, {100});
    EXPECT_EQ(Wallet::GetCurrency("gems") - gemsBefore,
              Sum(visitor.records, Record::kDropPin, &Record::gemRows));
    CollectEachRow();
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
}  // namespace run_test
