/*
 * Drives the chapter screen through the real menu scene: a test stores a profile, opens the menu,
 * presses buttons or calls the screen's methods, lets frames or seconds pass, then checks the
 * card, the wallet and the profile read back from the save. The order matters, since Profile has
 * to be written before OpenMenu for the screen to start from it. Slides take simulated time, so a
 * check on the new card alone comes after a wait. Chapter numbers count from 1, while the stored
 * lists they index count from 0.
 */
#include "core/services/KeySave.h"
#include "core/services/Wallet.h"
#include "menu/MenuSceneFixture.h"
#include "menu/chapters/ButtonChapter.h"
#include "menu/chapters/ChapterTable.h"
#include "menu/chapters/RewardChaterItem.h"
#include "platform/data/SaveStore.h"

namespace menu_test {
namespace {

// The helpers look up the current card, its rewards and the stored profile on each call instead of
// caching them. Sliding and collecting replace these objects, so a pointer taken before such a
// step must be fetched again after it.
class ChapterCardTest : public MenuSceneTest {
protected:
    // A returning profile with chapters up to lastUnlocked open and selected shown.
    void Profile(int selected, int lastUnlocked, const std::function<void(UserData&)>& change = {}) {
        // The optional change runs last inside the callback, so it can override the two chapter
        // numbers as well as add to them.
        ReturningProfile([&](UserData& profile) {
            profile.CurrentSelectChapter = selected;
            profile.LastUnlockChapter = lastUnlocked;
            if (change) {
                change(profile);
            }
        });
        // Past chapter 2 the rescue introduction shows once; seen already, it covers nothing here.
        rs::SaveStore::Default().SetBool(KeySave::IsQueenShow, true);
    }
    ButtonChapter& Card() const { return *chapters->currentCard(); }
    // Follows child order, so index 1 is the second reward of the row. Children without the
    // component are skipped, and a card that shows no rewards gives an empty vector.
    std::vector<RewardChaterItem*> Rewards() const {
        std::vector<RewardChaterItem*> rewards;
        for (rs::Transform* child : Card().ListrewardPos->transform()->children()) {
            if (auto* reward = child->gameObject()->GetComponent<RewardChaterItem>()) {
                rewards.push_back(reward);
            }
        }
        return rewards;
    }
    // Reads the stored profile and not the screen, so it shows whether browsing was saved.
    int Selected() const { return MyUserData::LoadUserData().CurrentSelectChapter; }
    int CardsShown() const { return chapters->WarpBtnChapter->transform()->childCount(); }
    bool Locked() const { return Card().LockItem->activeSelf(); }
    bool PlayShown() const { return chapters->PlayBtn->gameObject()->activeSelf(); }
    // Builds the title the card should show: chapter 3 reads table entry 2 and gives "3. " and its
    // name. The number must lie within the table, as the index is not checked.
    static std::string Name(int chapter) {
        return std::to_string(chapter) + ". " +
               ChapterTable::Load()->ListChapterInfoData[chapter - 1].ChapterName;
    }
    // Takes a chapter counted from 1 and a reward counted from 0, so (2, 0) is the first reward of
    // the second chapter.
    void SetReward(UserData& profile, int chapter, int reward, bool available, bool collected = false) {
        // The list is filled from the table before it is indexed. Later calls find it filled and
        // keep the flags set by earlier ones, so several rewards can be prepared in one profile.
        if (profile.listChapter.empty()) {
            profile.listChapter = ChapterTable::Load()->ListChapterInfoData;
        }
        RewardChapterInfo& record = profile.listChapter[chapter - 1].ListReward[reward];
        record.isAvaliable = available;
        record.IsCollected = collected;
    }
};

TEST_F(ChapterCardTest, TheCardOpensOnTheChapterTheProfileMayShow) {
    struct Case {
        int selected;
        int lastUnlocked;
        bool newUnlock;
        int shown;
    };
    // Selected 5 with 3 unlocked falls back to 3; a fresh unlock moves 2 on to 4; 21 is cut to 20,
    // the table's last chapter; 3 with 9 unlocked stays at 3, since an open earlier chapter is a
    // valid choice.
    const Case cases[] = {{5, 3, false, 3}, {2, 4, true, 4}, {21, 21, false, 20}, {3, 9, false, 3}};
    for (const Case& c : cases) {
        Profile(c.selected, c.lastUnlocked,
                [&](UserData& profile) { profile.NewUnlockChapter = c.newUnlock; });
        OpenMenu();
        EXPECT_EQ(Card().CurrentChapter, c.shown) << c.selected << "/" << c.lastUnlocked;
        EXPECT_EQ(Card().ChapterTxt->text, Name(c.shown));
        EXPECT_EQ(Selected(), c.shown);
        // Opening the screen uses the flag up. Were it to stay set, the next opening would jump to
        // the newest chapter again and ignore the player's choice.
        EXPECT_FALSE(MyUserData::LoadUserData().NewUnlockChapter);
        EXPECT_FALSE(Locked()) << "the newest unlocked chapter and those before it are open";
        EXPECT_TRUE(PlayShown());
    }
}

// Stored lists of 0 and 20 records grow to the 25 chapters of the screen, 25 stays as it is, and
// 31 is neither cut nor extended.
TEST_F(ChapterCardTest, AnOlderProfileGainsNewChaptersUpToThirtyStoredRecords) {
    const std::pair<size_t, size_t> cases[] = {{0, 25}, {20, 25}, {25, 25}, {31, 31}};
    for (const auto& [stored, expected] : cases) {
        Profile(1, 1, [&](UserData& profile) {
            profile.listChapter.assign(ChapterTable::Load()->ListChapterInfoData.begin(),
                                       ChapterTable::Load()->ListChapterInfoData.end());
            // Cuts the copied list to the wanted length, or pads it with default records when the
            // table is shorter.
            profile.listChapter.resize(stored);
        });
        OpenMenu(false);
        // The screen's own list is lengthened before Frames(1), because the stored profile is
        // brought up to its length when that frame runs.
        while (chapters->ListChapterInfoData.size() < 25) {
            ChapterInfo added = chapters->ListChapterInfoData.back();
            // The size is read before the push, so with 20 entries the first added chapter gets
            // number 21 and the last one 25.
            added.chapterID = static_cast<int>(chapters->ListChapterInfoData.size()) + 1;
            chapters->ListChapterInfoData.push_back(added);
        }
        Frames(1);
        const UserData profile = MyUserData::LoadUserData();
        EXPECT_EQ(profile.listChapter.size(), expected) << stored;
        if (stored == 20) {
            // Index 24 has to carry chapter number 25, which shows that the missing records were
            // filled from the screen's list and are not blank padding.
            EXPECT_EQ(profile.listChapter[24].chapterID, 25);
        }
    }
}

TEST_F(ChapterCardTest, BrowsingWrapsAtBothEndsAndLockedChaptersHidePlay) {
    Profile(1, 1);
    OpenMenu();
    EXPECT_FALSE(chapters->BackBtn->gameObject()->activeSelf()) << "chapter 1 has no Back";
    // False steps backwards, so chapter 1 wraps round to 20.
    chapters->NextBack(false);
    // Long enough for the slide to finish; until then the outgoing card is still a child and would
    // be counted.
    Seconds(0.8f);
    EXPECT_EQ(Card().CurrentChapter, 20);
    // Browsing saves the selection even for a locked chapter: 20 is stored although only chapter 1
    // is open.
    EXPECT_EQ(Selected(), 20);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(PlayShown());
    EXPECT_TRUE(chapters->CurrentBtn->gameObject()->activeSelf());
    EXPECT_EQ(Rewards().size(), 0u) << "a locked card shows no rewards";
    EXPECT_EQ(CardsShown(), 1) << "the old card went when its slide ended";

    ClickOn(*chapters->NextBtn);
    Seconds(0.8f);
    EXPECT_EQ(Card().CurrentChapter, 1);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(PlayShown());
    EXPECT_FALSE(chapters->CurrentBtn->gameObject()->activeSelf());
    EXPECT_EQ(Rewards().size(), 3u);
}

TEST_F(ChapterCardTest, NextAndBackWaitWhileACardSlides) {
    Profile(2, 5);
    OpenMenu();
    ClickOn(*chapters->NextBtn);
    // This check and the next ones rely on no time passing after the click, so that the slide is
    // still running.
    EXPECT_EQ(CardsShown(), 2) << "both cards during the slide";
    EXPECT_FALSE(chapters->NextBtn->interactable);
    ClickOn(*chapters->NextBtn);
    // The selection moves from 2 to 3 as soon as the first press is taken, not when the slide
    // ends. A second accepted press would have made it 4.
    EXPECT_EQ(Selected(), 3) << "a press during the slide does nothing";
    Seconds(0.7f);
    EXPECT_TRUE(chapters->NextBtn->interactable);
    EXPECT_TRUE(chapters->BackBtn->interactable);
    EXPECT_EQ(CardsShown(), 1);
    // The new card has to come to rest at the centre; the tolerance leaves room for the last step
    // of the animation.
    EXPECT_NEAR(Card().GetComponent<rs::RectTransform>()->anchoredPosition().x, 0, 0.5f);
}

TEST_F(ChapterCardTest, CurrentReturnsToTheNewestUnlockedChapter) {
    Profile(2, 6);
    OpenMenu();
    chapters->NextBack(true);
    Seconds(0.8f);
    // One step and five more lead from chapter 2 to 8, two past the newest open chapter, and each
    // is given time for its slide to end.
    for (int i = 0; i < 5; ++i) {
        chapters->NextBack(true);
        Seconds(0.8f);
    }
    ASSERT_EQ(Card().CurrentChapter, 8);
    ASSERT_TRUE(chapters->CurrentBtn->gameObject()->activeSelf());
    ClickOn(*chapters->CurrentBtn);
    Seconds(0.8f);
    EXPECT_EQ(Card().CurrentChapter, 6);
    EXPECT_FALSE(chapters->CurrentBtn->gameObject()->activeSelf());
}

TEST_F(ChapterCardTest, TheEarlierRewardsButtonPaysEveryWaitingRewardOnce) {
    // Three rewards wait here. The 50 gems come from chapter 1, so the two from chapter 2 make up
    // the 3500 coins and the VIP key between them. The one already collected must stay out of the
    // totals.
    Profile(3, 3, [&](UserData& profile) {
        SetReward(profile, 1, 1, true);
        SetReward(profile, 2, 0, true);
        SetReward(profile, 2, 2, true);
        SetReward(profile, 2, 1, true, true);  // already paid
    });
    OpenMenu();
    // The totals are worked out when the menu opens, before any press, and the button's three
    // texts show the same numbers.
    EXPECT_EQ(chapters->PreGold, 3500);
    EXPECT_EQ(chapters->PreGem, 50);
    EXPECT_EQ(chapters->PreKeyVip, 1);
    ASSERT_TRUE(Card().BtnPreReward->gameObject()->activeSelf());
    EXPECT_EQ(Card().TxtPreReward1->text, "3500");
    EXPECT_EQ(Card().TxtPreReward2->text, "50");
    EXPECT_EQ(Card().TxtPreReward3->text, "1");
    ClickOn(*Card().BtnPreReward);
    EXPECT_EQ(Wallet::GetCurrency("coins"), 3500);
    EXPECT_EQ(Wallet::GetCurrency("gems"), 50);
    EXPECT_EQ(Wallet::GetCurrency("keyvip"), 1);
    const UserData profile = MyUserData::LoadUserData();
    EXPECT_TRUE(profile.listChapter[0].ListReward[1].IsCollected);
    EXPECT_TRUE(profile.listChapter[1].ListReward[0].IsCollected);
    EXPECT_TRUE(profile.listChapter[1].ListReward[2].IsCollected);
    EXPECT_FALSE(Card().BtnPreReward->gameObject()->activeSelf());
    EXPECT_EQ(profile.coins, 3500) << "the top bar copied the new balances";
    Frames(2);
    // Paying out must leave exactly one card on the same chapter, with no second card left beside
    // it.
    EXPECT_EQ(CardsShown(), 1);
    EXPECT_EQ(Card().CurrentChapter, 3);
}

TEST_F(ChapterCardTest, AGemRewardPaysOnceAndTheRowIsRebuilt) {
    Profile(1, 2, [&](UserData& profile) { SetReward(profile, 1, 1, true); });
    OpenMenu();
    std::vector<RewardChaterItem*> rewards = Rewards();
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_TRUE(rewards[1]->Noti->activeSelf());
    EXPECT_FALSE(rewards[0]->GetComponent<rs::Button>()->interactable) << "not yet won";
    ClickOn(*rewards[1]);
    EXPECT_EQ(Wallet::GetCurrency("gems"), 50);
    EXPECT_TRUE(MyUserData::LoadUserData().listChapter[0].ListReward[1].IsCollected);
    EXPECT_EQ(topBar->GemText->text, "50");
    // Collecting rebuilds the row, so the pointers fetched before the click must not be used any
    // more.
    rewards = Rewards();
    ASSERT_EQ(rewards.size(), 3u);
    // Three items named in order show that the rebuild neither added to the old row nor shuffled
    // it.
    for (size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(rewards[i]->BossName->text, "Boss " + std::to_string(i + 1));
    }
    EXPECT_TRUE(rewards[1]->CheckIcon->activeSelf());
    EXPECT_FALSE(rewards[1]->Noti->activeSelf());
    // Calls the handler directly, past the button's own state, so the refusal to pay twice has to
    // come from the claim itself: gems stay at 50.
    rewards[1]->RewardClick();
    chapters->ClickGetRewardChapter(1, 0);  // not available: refused whoever calls
    EXPECT_EQ(Wallet::GetCurrency("gems"), 50);
    EXPECT_EQ(Wallet::GetCurrency("coins"), 0);
}

TEST_F(ChapterCardTest, RewardFramesDependOnHowTheCardWasBuilt) {
    Profile(2, 3);
    OpenMenu();
    const auto frames = [&] {
        std::vector<std::string> names;
        for (const RewardChaterItem* reward : Rewards()) {
            // A frame without a sprite becomes an empty name, so it fails the comparison instead
            // of dereferencing null.
            names.push_back(reward->imageFrame->sprite ? reward->imageFrame->sprite->name : "");
        }
        return names;
    };
    // The card built on opening uses frames 1, 0, 2, while one reached by browsing uses 1, 2, 3.
    // The two orders differ on purpose in these checks, so sharing one build path would change
    // what is shown.
    EXPECT_EQ(frames(), (std::vector<std::string>{"reward_frame_1", "reward_frame_0", "reward_frame_2"}));
    chapters->NextBack(true);
    Seconds(0.8f);
    EXPECT_EQ(frames(), (std::vector<std::string>{"reward_frame_1", "reward_frame_2", "reward_frame_3"}));
}

TEST_F(ChapterCardTest, PlayStartsTheShownChapterAndLogsItsTwoEvents) {
    Profile(7, 7, [](UserData& profile) { profile.PlayTime = 4; });
    OpenMenu();
    ClickOn(*chapters->PlayBtn);
    Frames(1);
    // Stops the test here if no run was started, since the next lines index the first entry.
    ASSERT_EQ(runStarts.size(), 1u);
    EXPECT_EQ(runStarts[0].mode, MyPlayMode::NomalMode);
    EXPECT_EQ(runStarts[0].level, 7);
    EXPECT_EQ(MyUserData::LoadUserData().PlayTime, 5);
    EXPECT_EQ(AnalyticsValues("LevelPlay"), std::vector<std::string>{"LevelPlay: 7"});
    // The logged value is 5 and not 4, so the play count is raised before the event is sent.
    EXPECT_EQ(AnalyticsValues("PlayGame"), std::vector<std::string>{"PlayTime: 5"});
}

TEST_F(ChapterCardTest, TheWelcomeGiftShowsAfterTheFirstRunUntilCollected) {
    welcomeGiftCollected = false;
    struct Case {
        bool stored;
        bool collected;
        bool firstPlay;
        bool shown;
    };
    // The columns are stored, collected, firstPlay and shown. A first play hides the gift whatever
    // is stored; afterwards it shows unless the key holds true, and a missing key counts as not
    // collected.
    const Case cases[] = {{false, false, false, true},
                          {false, false, true, false},
                          {true, false, false, true},
                          {true, true, false, false},
                          {true, false, true, false}};
    for (const Case& c : cases) {
        rs::SaveStore& store = rs::SaveStore::Default();
        // Clears what the previous case left, as opening the menu writes this key even when it was
        // absent.
        store.DeleteKey(KeySave::FirstGift);
        if (c.stored) {
            store.SetBool(KeySave::FirstGift, c.collected);
        }
        Profile(1, 1, [&](UserData& profile) {
            profile.IsFirstPlay = c.firstPlay;
            profile.IsNewTutFirstGift = false;
        });
        OpenMenu(false);
        rs::GameObject* gift = rs::GameObject::Create("FirstGift");
        gift->SetActive(false);
        // The popup is replaced by a plain inactive object before the first frame, because that
        // frame decides whether to show it.
        chapters->PopupFirstGift = gift;
        Frames(1);
        EXPECT_EQ(gift->activeSelf(), c.shown) << c.stored << c.collected << c.firstPlay;
        EXPECT_TRUE(store.HasKey(KeySave::FirstGift));
        runStarts.clear();
    }
}

TEST_F(ChapterCardTest, ResettingTheSaveStartsAFreshProfileWithoutTheOldItemsOrBalances) {
    Profile(3, 3);
    OpenMenu();
    rs::SaveStore& store = rs::SaveStore::Default();
    // Without this the later check that the key is gone would prove nothing.
    ASSERT_TRUE(store.HasKey(KeySave::KeyMyListItem)) << "the starter equipment was written";
    Wallet::SetCurrency("coins", 900);
    Wallet::SetCurrency("keyvip", 2);
    chapters->ResetSaveData();
    EXPECT_FALSE(store.HasKey(KeySave::UserData));
    EXPECT_FALSE(store.HasKey(KeySave::KeyMyListItem));
    // Walks the declared currencies rather than a fixed list, so a newly declared one is covered
    // too.
    for (const Wallet::Currency& currency : Wallet::DeclaredCurrencies()) {
        EXPECT_EQ(Wallet::GetCurrency(currency.id), 0) << currency.id;
    }
    // With its key deleted, loading gives a default profile: first play, chapter 1 open, no coins.
    const UserData fresh = MyUserData::LoadUserData();
    EXPECT_TRUE(fresh.IsFirstPlay);
    EXPECT_EQ(fresh.LastUnlockChapter, 1);
    EXPECT_EQ(fresh.coins, 0);
}

TEST_F(ChapterCardTest, ChapterNumbersPastTheTableShowItsLastChapterWithoutFailing) {
    Profile(21, 21);
    OpenMenu();
    EXPECT_EQ(Card().CurrentChapter, 20);
    EXPECT_EQ(Card().ChapterTxt->text, Name(20));
    // The step starts from the shown chapter 20 and not the stored 21, so it wraps to 1.
    chapters->NextBack(true);
    Seconds(0.8f);
    EXPECT_EQ(Card().CurrentChapter, 1);
    // The newest unlocked number is 21, yet the return has to stop at 20, the last chapter with a
    // table entry.
    chapters->BackToCurrent();
    Seconds(0.8f);
    EXPECT_EQ(Card().CurrentChapter, 20);
    ClickOn(*chapters->PlayBtn);
    Frames(1);
    ASSERT_EQ(runStarts.size(), 1u);
    EXPECT_EQ(runStarts[0].level, 20) << "Play starts the chapter the card shows";
}

}  // namespace
}  // namespace menu_test
