/*
 * Checks the rescue event in the menu: keys fill seven locks in turn, Play starts a run that can
 * drop more keys, and a reward waits once the locks are open. Progress is held in three places
 * that have to agree: the save store, the user profile and the wallet, which counts both keys and
 * open locks. A test sets the stage with Open, changes the saved state or the clock, and calls
 * Reopen where the menu has to start from the change. Only then does it press buttons and read the
 * results back.
 */
#include <string>
#include <vector>

#include "core/services/CurrencyTags.h"
#include "core/services/KeySave.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/service/MyItemManager.h"
#include "items/totals/TankTotals.h"
#include "live/rescue/QueenEventStore.h"
#include "live/rescue/SaveQueenControl.h"
#include "live/rescue/TheQueenBtn.h"
#include "menu/MenuSceneFixture.h"
#include "menu/topbar/QueenMessage.h"
#include "platform/data/DateTime.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "run/waves/SpawnControler.h"

namespace menu_test {
namespace {

// Tests that need another day count from this fixed moment, so the real date has no influence.
const rs::DateTime kStart(2026, 3, 2, 10, 0, 0);

class RescueEventTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        // The clock reads the member at each call, so a test moves time just by assigning to now.
        rs::DateTime::SetClock([this] { return now; });
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture and must be gone before the fixture
        // is destroyed.
        rs::DateTime::ResetClock();
        MenuSceneTest::TearDown();
    }
    // A negative selected chapter means the same as the newest: Open(3) selects 3, while Open(4,
    // 2) has 4 as the newest and 2 selected.
    void Open(int newest = 4, int selected = -1) {
        ReturningProfile([&](UserData& profile) {
            profile.LastUnlockChapter = newest;
            profile.CurrentSelectChapter = selected < 0 ? newest : selected;
            profile.TutUi = true;  // the menu tutorial's backdrop would cover the home tab
            profile.IsNewTutUi = true;
        });
        rs::SaveStore::Default().SetBool(KeySave::TutUi, true);
        // Marked as already shown, the introduction stays away; otherwise it would cover the home
        // tab and catch the clicks.
        if (!showIntro) {
            rs::SaveStore::Default().SetBool(KeySave::IsQueenShow, true);
        }
        Reopen();
    }
    // Builds the menu anew from what is saved, like a later visit. The old control and entry
    // pointers die with the world, so both are fetched again. The search includes inactive
    // objects, because the entry is hidden once the reward has been collected.
    void Reopen() {
        engine.world().DestroyAll();
        OpenMenu();
        control = SaveQueenControl::_instance.get();
        entry = rs::FindObjectOfType<TheQueenBtn>(true);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(entry, nullptr);
    }
    void OpenWindow() {
        ClickOn(*entry->OpenBtn);
        if (!entry->windowShown()) {
            // When the click misses, this prints what lies at the button's centre, to show what
            // covered it. The centre is the middle of two opposite corners: (0, 0) and (100, 40)
            // give (50, 20).
            const auto corners = entry->OpenBtn->GetComponent<rs::RectTransform>()->ScreenCorners();
            for (const auto& hit : rs::EventSystem::Current().RaycastAll((corners[0] + corners[2]) * 0.5f)) {
                std::printf("hit %s\n", hit.object->name().c_str());
            }
        }
        ASSERT_TRUE(entry->windowShown());
    }
    static void SetKeys(int keys) { Wallet::SetCurrency(CurrencyId(ETagQueen::queenkey), keys); }
    static int Keys() { return Wallet::GetCurrency(CurrencyId(ETagQueen::queenkey)); }
    // The number of open locks is itself kept as a wallet currency, so it is also the index of the
    // lock that takes keys next.
    static int OpenLocks() { return Wallet::GetCurrency(CurrencyId(ETagQueen::lockslot)); }
    void PressLock(int lock) { ClickOn(*control->ListQueenLock[static_cast<size_t>(lock)]->ItemBtn); }
    // The text of the newest message bubble, empty when none is up.
    std::string LastMessage() const {
        rs::Transform* holder = control->messParrent->transform();
        if (holder->childCount() == 0) {
            return {};
        }
        // New bubbles are added at the end, so the last child is the newest.
        const QueenMessage* bubble =
            holder->GetChild(holder->childCount() - 1)->gameObject()->GetComponent<QueenMessage>();
        return bubble && bubble->IMessage ? bubble->IMessage->text : std::string();
    }
    bool PlayShown() const { return control->Playbtn->gameObject()->activeSelf(); }

    rs::DateTime now = kStart;
    bool showIntro = false;
    SaveQueenControl* control = nullptr;
    TheQueenBtn* entry = nullptr;
};

TEST_F(RescueEventTest, AFirstVisitSetsUpSevenEmptyLocksFourDropsPerChapterAndTheStartDate) {
    Open();
    const rs::SaveStore& store = rs::SaveStore::Default();
    EXPECT_EQ(store.GetIntList(KeySave::KeySlot), std::vector<int>(7, 0));
    // The list is indexed by chapter number, so 129 entries reach from 0 to chapter 128.
    EXPECT_EQ(store.GetIntList(KeySave::ListPices), std::vector<int>(129, 4));
    EXPECT_EQ(store.GetDateTime(KeySave::QueenDateTime), kStart);
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.ListKeySlots, std::vector<int>(7, 0));
    EXPECT_EQ(profile.ListPice, std::vector<int>(129, 4));
    EXPECT_EQ(profile.QueenDateTime, kStart);
    EXPECT_FALSE(profile.CompleteQueen);
    EXPECT_FALSE(profile.QueenReward);
    OpenWindow();
    EXPECT_EQ(control->TimeTxt->text, rs::Localization::Get("Queen_TimeLeft") + "\n\xE2\x88\x9E");
    EXPECT_TRUE(control->ListQueenLock[0]->IsActive);
}

TEST_F(RescueEventTest, TheIntroductionShowsOncePastChapterTwoAndItsButtonClosesIt) {
    showIntro = true;
    Open(3);
    rs::GameObject* intro = nav->PopupQueenQuest.get();
    ASSERT_NE(intro, nullptr);
    ASSERT_TRUE(intro->activeInHierarchy());
    // Only active buttons are searched, and at(0) throws if there is none, so a missing button
    // fails the test here.
    const rs::Button* ok = intro->GetComponentsInChildren<rs::Button>(false).at(0);
    ClickOn(*ok);
    ClickOn(*entry->OpenBtn);
    EXPECT_TRUE(entry->windowShown()) << "the introduction no longer covers the home tab";
    Reopen();
    EXPECT_FALSE(nav->PopupQueenQuest->activeSelf());
}

TEST_F(RescueEventTest, LocksOpenAtFourToTenKeysAndTakeFortyNineInAll) {
    Open();
    SetKeys(49);
    OpenWindow();
    int spent = 0;
    for (int lock = 0; lock < 7; ++lock) {
        // The lock at index n takes n + 4 keys: 4 for the first, 10 for the last, and 4 + 5 + 6 +
        // 7 + 8 + 9 + 10 = 49. The count of open locks is checked before each press, so a lock
        // that opens a key too early is noticed.
        for (int key = 1; key <= lock + 4; ++key) {
            ASSERT_EQ(OpenLocks(), lock) << "lock " << lock << " key " << key;
            PressLock(lock);
            ++spent;
        }
        EXPECT_EQ(OpenLocks(), lock + 1) << "lock " << lock << " opens with key " << lock + 4;
        EXPECT_FALSE(control->ListQueenLock[static_cast<size_t>(lock)]->gameObject()->activeSelf());
    }
    EXPECT_EQ(spent, 49);
    EXPECT_EQ(Keys(), 0);
    EXPECT_TRUE(MyUserData::LoadUserData().CompleteQueen);
    EXPECT_TRUE(rs::SaveStore::Default().GetBool(KeySave::CompleteQueen));
    EXPECT_TRUE(control->CollectBtn->gameObject()->activeSelf());
    EXPECT_FALSE(PlayShown());
    EXPECT_EQ(AnalyticsValues("QueenUnlock"), std::vector<std::string>{"QUnlockLv1"});
    EXPECT_EQ(AnalyticsValues("QueenKeyUp").size(), 7u);
}

TEST_F(RescueEventTest, RefusalsNameTheLockAndTheMissingKeys) {
    struct Case {
        int keys;
        int lock;
        const char* term;
    };
    // The first case has keys but presses the third lock while the first is still closed; the
    // second presses the right lock with no key. Each must get its own message.
    for (const Case& c : {Case{3, 2, "Queen_Notactive"}, Case{0, 0, "Queen_notenough"}}) {
        Open();
        SetKeys(c.keys);
        Reopen();
        OpenWindow();
        PressLock(c.lock);
        EXPECT_EQ(LastMessage(), rs::Localization::Get(c.term)) << c.term;
        // A refused press must cost nothing: the keys stay in the wallet and no lock gains one.
        EXPECT_EQ(Keys(), c.keys) << c.term;
        EXPECT_EQ(MyUserData::LoadUserData().ListKeySlots, std::vector<int>(7, 0)) << c.term;
    }
    // This looks at the menu left by the last case, the one with zero keys.
    EXPECT_FALSE(control->NotiIcon->activeSelf()) << "no key: the badge goes";
}

TEST_F(RescueEventTest, ThreeDaysAfterTheStartPlayGoesWhileLocksStillTakeKeys) {
    Open();
    EXPECT_TRUE(PlayShown());
    // Exactly three days, not a moment more, is already too late to play. The start date was saved
    // by the first visit above.
    now = kStart.AddDays(3);
    SetKeys(1);
    Reopen();
    EXPECT_FALSE(PlayShown());
    OpenWindow();
    // A key earned in time can still be used after Play has gone.
    PressLock(0);
    EXPECT_EQ(MyUserData::LoadUserData().ListKeySlots[0], 1);
    EXPECT_EQ(Keys(), 0);
}

TEST_F(RescueEventTest, PlayRefusesWhereTheNewestChapterHasNoDropsLeft) {
    struct Case {
        int newest;
        std::vector<int> pieces;  // empty: as set up
        const char* shown;
    };
    std::vector<int> spent(129, 4);
    spent[5] = 0;
    // Three different grounds for refusal: chapter 1 is too early, chapter 5 has its drops used
    // up, and 130 lies past the end of the 129-entry list, which must not be read there. The
    // button names the chapter after the newest, so 5 shows "6".
    for (const Case& c : {Case{1, {}, "2"}, Case{5, spent, "6"}, Case{130, {}, "131"}}) {
        Open(c.newest);
        if (!c.pieces.empty()) {
            UserData profile = MyUserData::LoadUserData();
            profile.ListPice = c.pieces;
            MyUserData::SaveUsetData(profile);
            // The store and the profile each hold a copy of the drops; both get the same list, so
            // that neither brings back the old one.
            rs::SaveStore::Default().SetIntList(KeySave::ListPices, c.pieces);
            Reopen();
        }
        EXPECT_EQ(control->PlayBtnTxt->text, rs::Localization::Get("Queen_Play", {{"ChapterNum", c.shown}}));
        OpenWindow();
        ClickOn(*control->Playbtn);
        EXPECT_TRUE(runStarts.empty()) << "newest " << c.newest;
        EXPECT_EQ(LastMessage(), rs::Localization::Get("Queen_NeedComplete") + " !");
    }
}

TEST_F(RescueEventTest, PlayRunsAndSelectsTheNewestChapterSoItsBossWavesDropKeys) {
    // Chapter 4 is the newest but 2 is selected, so Play has to move the saved selection; the drop
    // further down is then taken from chapter 4.
    Open(4, 2);
    OpenWindow();
    ClickOn(*control->Playbtn);
    ASSERT_EQ(runStarts.size(), 1u);
    EXPECT_EQ(runStarts[0].mode, MyPlayMode::NomalMode);
    EXPECT_EQ(runStarts[0].level, 4);
    EXPECT_EQ(MyUserData::LoadUserData().CurrentSelectChapter, 4);
    EXPECT_EQ(AnalyticsValues("LevelPlay").back(), "LevelPlay: 4");

    rs::GameObject* holder = rs::GameObject::Create("wave director");
    // A director on its own is enough to drop a key, as the run itself is only recorded here and
    // not loaded.
    SpawnControler* director = holder->AddComponent<SpawnControler>();
    director->spawnKeyqueenBoss(1);
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(MyUserData::LoadUserData().ListPice[4], 3);
}

TEST_F(RescueEventTest, TheRewardIsCollectedOnceAndTheEntryGoesOnTheNextVisit) {
    Open();
    // Seven open locks complete the event without pressing in 49 keys; the following Reopen lets
    // the menu notice it.
    Wallet::SetCurrency(CurrencyId(ETagQueen::lockslot), 7);
    Reopen();
    // Balances are taken after the menu is up, so the differences below measure the collecting
    // alone.
    const int coins = Wallet::GetCurrency("coins");
    const int gems = Wallet::GetCurrency("gems");
    const size_t items = MyUserData::LoadUserData().ListAllItem.size();
    OpenWindow();
    ASSERT_TRUE(control->CollectBtn->gameObject()->activeInHierarchy());
    ClickOn(*control->CollectBtn);
    // Calling the handler directly makes a second attempt even if the button can no longer be
    // clicked. It must add nothing: coins rise by 50000, not 100000.
    control->CollectBtnClick();
    EXPECT_EQ(Wallet::GetCurrency("coins") - coins, 50000);
    EXPECT_EQ(Wallet::GetCurrency("gems") - gems, 1500);
    EXPECT_EQ(MyUserData::LoadUserData().ListAllItem.size(), items + 1);
    EXPECT_TRUE(MyUserData::LoadUserData().QueenReward);
    EXPECT_TRUE(rs::SaveStore::Default().GetBool(KeySave::QueenReward));
    ASSERT_TRUE(TankTotals::QueenRewardHeld());
    const UserData profile = MyUserData::LoadUserData();
    const MyGameData* data = MyGameData::Load();
    ASSERT_NE(data, nullptr);
    // Both totals use the same items and differ only in the reward flag, so subtracting leaves
    // just the bonus.
    const TankTotals::Totals with = TankTotals::Compute(profile.ListAllItem, *data, true);
    const TankTotals::Totals without = TankTotals::Compute(profile.ListAllItem, *data, false);
    EXPECT_FLOAT_EQ(with.damage - without.damage, 50);
    EXPECT_FLOAT_EQ(with.hitPoints - without.hitPoints, 300);
    Reopen();
    EXPECT_FALSE(entry->gameObject()->activeSelf());
}

TEST_F(RescueEventTest, ARestoredProfileOnAFreshStoreKeepsItsProgress) {
    Open();
    UserData profile = MyUserData::LoadUserData();
    // The first two locks are full with 4 and 5 keys, and the third holds 2 of its 6. The wallet's
    // count of two open locks below has to match this.
    profile.ListKeySlots = {4, 5, 2, 0, 0, 0, 0};
    profile.ListPice[3] = 1;
    // One day before the current time, so a restored start date can be told from one newly set to
    // today.
    profile.QueenDateTime = kStart.AddDays(-1);
    MyUserData::SaveUsetData(profile);
    Wallet::SetCurrency(CurrencyId(ETagQueen::lockslot), 2);
    rs::SaveStore& store = rs::SaveStore::Default();
    for (const char* key : {KeySave::KeySlot, KeySave::ListPices, KeySave::QueenDateTime,
                            KeySave::CompleteQueen, KeySave::QueenReward}) {
        // With these entries gone the store looks like a first visit. The menu must fill it from
        // the profile, and not overwrite the profile with empty locks and full drops.
        store.DeleteKey(key);
    }
    Reopen();
    EXPECT_EQ(MyUserData::LoadUserData().ListKeySlots, (std::vector<int>{4, 5, 2, 0, 0, 0, 0}));
    EXPECT_EQ(store.GetIntList(KeySave::KeySlot), (std::vector<int>{4, 5, 2, 0, 0, 0, 0}));
    EXPECT_EQ(store.GetIntList(KeySave::ListPices)[3], 1);
    EXPECT_EQ(store.GetDateTime(KeySave::QueenDateTime), kStart.AddDays(-1));
    // Two locks are open, so the one at index 2 is next to take keys.
    EXPECT_TRUE(control->ListQueenLock[2]->IsActive);
}

TEST_F(RescueEventTest, StoreEntriesWrittenAnewAreReadAgain) {
    Open();
    // Only the store changes here; the profile and the running control still hold empty locks. The
    // reread has to bring the new list to both without the menu being opened again.
    rs::SaveStore::Default().SetIntList(KeySave::KeySlot, {3, 0, 0, 0, 0, 0, 0});
    SaveQueenControl::RereadStoreEntries();
    EXPECT_EQ(MyUserData::LoadUserData().ListKeySlots, (std::vector<int>{3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(control->ListKeySlots[0], 3);
}

}  // namespace
}  // namespace menu_test
