/*
 * Drives the chapter screen: it shows one card for the selected chapter, lets the player browse,
 * pays chapter rewards and starts the run. Awake gets the authored table and binds the buttons;
 * Start then repairs the saved selection and builds the first card. The table supplies titles and
 * pictures, while the saved profile holds the selection, the unlock state and the reward flags.
 * Methods load the profile, change their copy and save it, and a rebuild loads it again, so saving
 * has to come before rebuilding. currentCard_ and the Pre totals always belong to the newest card.
 */
#include "menu/chapters/StartMenu.h"

#include <algorithm>

#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "menu/chapters/ChapterTable.h"
#include "menu/chapters/RewardChaterItem.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/MySpriteHub.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/SceneManager.h"
#include "platform/runtime/Shown.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "run/request/PlayModeControl.h"
#include "run/story/TutorialControl.h"

RS_REGISTER_COMPONENT(StartMenu);

namespace {

// Limits both the reward items on a card and the rewards summed for earlier chapters.
constexpr int kRewardsPerChapter = 3;

// Gives the Wallet id for a reward kind. Coins, and any value outside the enum, reach the return
// at the end.
const char* CurrencyOf(ERewardChapterType type) {
    switch (type) {
        case ERewardChapterType::gems:
            return "gems";
        case ERewardChapterType::keynomal:
            return "keynomal";
        case ERewardChapterType::keyvip:
            return "keyvip";
        case ERewardChapterType::coins:
            break;
    }
    return "coins";
}

// Frame picture index of a reward: a card made when the screen comes up and one made by browsing
// (or a rebuilt reward row) use different frames for the same kind.
size_t FrameIndex(ERewardChapterType type, bool fromInit) {
    switch (type) {
        case ERewardChapterType::coins:
            return 1;
        case ERewardChapterType::gems:
        case ERewardChapterType::keynomal:
            return fromInit ? 0 : 2;
        case ERewardChapterType::keyvip:
            // Index 3 is the highest one used, which is why FrameSprite needs four entries;
            // AddRewards leaves the frame alone when the list is too short.
            return fromInit ? 2 : 3;
    }
    return 1;
}

// Falls back to the currency id as the sprite name while there is no sprite hub.
std::string KeySprite(ETagMoney key) {
    if (const MySpriteHub* hub = MySpriteHub::_instant.get()) {
        return hub->MoneySpriteName(key);
    }
    return CurrencyId(key);
}

// Call it after the wallet has changed; it does nothing in a scene without the bar.
void RefreshTopBar() {
    if (MenuInfoManager* bar = MenuInfoManager::_instance.get()) {
        bar->IntitInfo();
    }
}

// May be null, so callers test it and pay the reward whether or not an effect can play.
CollectGemFx* Effects() {
    return CollectGemFx::_instant.get();
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Some titles occur twice, such as "Fading Horizons", so a title does not identify a
// chapter. It must not become empty, because GenerateLevelInfo takes a remainder by its size.
const std::vector<std::string>& StartMenu::chapterNames() {
    static const std::vector<std::string> names = {"Apocalypse Unleashed",
                                                   "Wasteland Wanderers",
                                                   "Desolation Rising",
                                                   "Ruins of Civilization",
                                                   "Beyond the Collapse",
                                                   "Last Hope Chronicles",
                                                   "Post-Apocalyptic Odyssey",
                                                   "Fading Horizons",
                                                   "Ashen Reckoning",
                                                   "Aftermath Chronicles",
                                                   "Dystopian Dreams",
                                                   "Eclipsed Future",
                                                   "Resurgence in Ruins",
                                                   "Fractured Realities",
                                                   "Ashen Redemption",
                                                   "Broken World Saga",
                                                   "End of Days",
                                                   "Fallout Fables",
                                                   "Shadows of Annihilation",
                                                   "Remnants of Tomorrow",
                                                   "Radiant Ruination",
                                                   "Echoes of Extinction",
                                                   "Rebuilding from Ashes",
                                                   "Desperate Survival",
                                                   "Embers of Hope",
                                                   "Forgotten Rebirth",
                                                   "Hollowed Echoes",
                                                   "New Dawn Chronicles",
                                                   "Twilight's Descent",
                                                   "Post-Collapse Chronicles",
                                                   "Endless Exodus",
                                                   "Decaying Horizons",
                                                   "Ruined Redemption",
                                                   "Beyond Ruins",
                                                   "Shattered Realms",
                                                   "Dawn of Desolation",
                                                   "Ashen Legacy",
                                                   "Reclaimed Ruins",
                                                   "Eclipsed Resurgence",
                                                   "Aftermath Odyssey",
                                                   "Fading Horizons",
                                                   "Remnants of Hope",
                                                   "Last Refuge",
                                                   "Echoes of Catastrophe",
                                                   "Fractured Futures",
                                                   "Shadows of Renewal",
                                                   "Resilient Reckoning",
                                                   "Endless Twilight",
                                                   "Radiant Resurgence",
                                                   "Rebuilding the Void",
                                                   "Rekindled Horizons",
                                                   "Reclaimed Destinies",
                                                   "Hollowed Redemption",
                                                   "Desolate Dreams",
                                                   "Echoes of Salvation",
                                                   "Ashen Echoes",
                                                   "Forgotten Futures",
                                                   "Beyond Desolation",
                                                   "Wasteland Chronicles",
                                                   "Rebirth in Ruins",
                                                   "Endless Remnants",
                                                   "Twilight's Embrace",
                                                   "Echoes of Survival",
                                                   "Reclaimed Legacy",
                                                   "Resilient Realms",
                                                   "Rekindled Hope",
                                                   "Aftermath Reckoning",
                                                   "Dawn of Decay",
                                                   "Shadows of Renewal",
                                                   "Fractured Horizons",
                                                   "Fading Echoes",
                                                   "Radiant Redemption",
                                                   "Hollowed Horizons",
                                                   "Reclaimed Futures",
                                                   "Eclipsed Echoes",
                                                   "Ashen Revival",
                                                   "Desolate Destinies",
                                                   "Beyond Salvation",
                                                   "Remnants Reborn",
                                                   "Endless Desolation",
                                                   "Ruins Revisited",
                                                   "Twilight Reckoning",
                                                   "Echoes of Rebirth",
                                                   "Resilient Realities",
                                                   "Rekindled Echoes",
                                                   "Ashen Odyssey",
                                                   "Reclaimed Resurgence",
                                                   "Forgotten Echoes",
                                                   "Shattered Redemption",
                                                   "Rebirth Resonance",
                                                   "Endless Renewal",
                                                   "Radiant Ruins",
                                                   "Hollowed Horizons",
                                                   "Resilient Rebirth",
                                                   "Fading Resurgence",
                                                   "Remnants of Tomorrow",
                                                   "Beyond Desolation",
                                                   "Echoes of Salvation",
                                                   "Rekindled Realities",
                                                   "Ashen Resilience"};
    return names;
}

// Titles and pictures are random, but numbers and rewards follow from the position: i = 0 gives
// chapter 1 with 3000 coins and 50 gems, i = 9 gives chapter 10 with 7500 coins and 95 gems. A
// total of 0 or less returns an empty table.
std::vector<ChapterInfo> StartMenu::GenerateLevelInfo(rs::RandomSource& random, int totalLevelNum,
                                                      int pictures) {
    std::vector<ChapterInfo> table;
    const std::vector<std::string>& names = chapterNames();
    for (int i = 0; i < totalLevelNum; ++i) {
        ChapterInfo chapter;
        chapter.chapterID = i + 1;
        // The title is drawn before the picture. Swapping the draws would give a different table
        // for the same random sequence.
        chapter.ChapterName = names[random.NextU32() % names.size()];
        // With no pictures the id is 0 and no number is drawn, which also avoids a remainder by
        // zero.
        chapter.LevelSpriteID =
            pictures > 0 ? static_cast<int>(random.NextU32() % static_cast<uint32_t>(pictures)) : 0;
        RewardChapterInfo coins;
        coins.RewardType = ERewardChapterType::coins;
        coins.RewardValue = 3000 + 500 * i;
        RewardChapterInfo gems;
        gems.RewardType = ERewardChapterType::gems;
        gems.RewardValue = 50 + 5 * i;
        RewardChapterInfo key;
        key.RewardType = ERewardChapterType::keyvip;
        key.RewardValue = 1;
        // The order matters: CheckPreChapterReward counts the first entry as coins and the second
        // as gems by position, and ChapterTableCheck expects this order too.
        chapter.ListReward = {coins, gems, key};
        table.push_back(chapter);
    }
    return table;
}

// Puts time back to normal speed in case the scene before left it changed. The table is read only
// when the list is empty, so chapters already set on the component win, and it has to be ready
// before Start builds a card.
void StartMenu::Awake() {
    rs::Time::SetTimeScale(1);
    if (ListChapterInfoData.empty()) {
        if (const ChapterTable* table = ChapterTable::Load()) {
            ListChapterInfoData = table->ListChapterInfoData;
        }
    }
    BindButtons();
}

void StartMenu::BindButtons() {
    if (NextBtn) {
        NextBtn->onClick.Add(this, [this] { NextBack(true); });
    }
    if (BackBtn) {
        BackBtn->onClick.Add(this, [this] { NextBack(false); });
    }
    if (CurrentBtn) {
        CurrentBtn->onClick.Add(this, &StartMenu::BackToCurrent);
    }
    if (PlayBtn) {
        PlayBtn->onClick.Add(this, &StartMenu::GotoScreen);
    }
}

void StartMenu::Start() {
    InitCurrentChapter();
    CheckfirstGift();
}

// Brings any chapter number into the table: with 10 chapters, 0 becomes 1 and 14 becomes 10. The
// inner max gives 1 for an empty table, since std::clamp is undefined when the upper bound is
// below the lower.
int StartMenu::InTable(int chapter) const {
    return std::clamp(chapter, 1, std::max(1, chapterCount()));
}

// Repairs the saved profile step by step, then builds the card from the result. Each step saves
// only when it changed something. It also runs after the earlier rewards are collected, so it must
// work on a screen already in use.
void StartMenu::InitCurrentChapter() {
    UserData profile = MyUserData::LoadUserData();
    // Browsing saves the selection even for a locked chapter, so a return to the screen brings it
    // back to the last unlocked one.
    if (profile.LastUnlockChapter < profile.CurrentSelectChapter) {
        profile.CurrentSelectChapter = profile.LastUnlockChapter;
        MyUserData::SaveUsetData(profile);
    }
    // The flag works once: it is cleared as the new chapter is selected, and later visits keep the
    // player's own choice.
    if (profile.NewUnlockChapter) {
        profile.NewUnlockChapter = false;
        profile.CurrentSelectChapter = profile.LastUnlockChapter;
        MyUserData::SaveUsetData(profile);
    }
    // A selection past the table (the last chapter won, an older profile) shows its last chapter.
    if (InTable(profile.CurrentSelectChapter) != profile.CurrentSelectChapter) {
        profile.CurrentSelectChapter = InTable(profile.CurrentSelectChapter);
        MyUserData::SaveUsetData(profile);
    }
    // A new profile takes a copy of the whole table, and from then on the reward flags live in
    // that copy.
    if (profile.listChapter.empty()) {
        profile.listChapter = ListChapterInfoData;
        MyUserData::SaveUsetData(profile);
    }
    // Appends just the chapters the profile lacks: with 10 records and a table of 12, entries 10
    // and 11 are added and the first ten keep their reward flags. A profile with more than
    // kExtendUpTo records is not extended.
    if (profile.listChapter.size() <= kExtendUpTo &&
        profile.listChapter.size() < ListChapterInfoData.size()) {
        profile.listChapter.insert(
            profile.listChapter.end(),
            ListChapterInfoData.begin() + static_cast<long>(profile.listChapter.size()),
            ListChapterInfoData.end());
        MyUserData::SaveUsetData(profile);
    }
    // Passing false for browsing leaves CurrentBtn as it is and selects the first set of reward
    // frames. The card is centred directly, with no slide.
    ButtonChapter* card = BuildCard(profile, profile.CurrentSelectChapter, false);
    if (card != nullptr) {
        if (auto* place = card->GetComponent<rs::RectTransform>()) {
            place->SetAnchoredPosition({0, 0});
        }
    }
    // The first chapter has nothing before it, so going back is hidden.
    if (profile.CurrentSelectChapter == 1) {
        rs::SetShown(BackBtn, false);
        rs::SetShown(NextBtn, true);
    }
}

// Makes a card from the table's title and picture and the profile's unlock state, and returns it
// for the caller to place. The result is nullptr when the prefab, its holder or the table is
// missing, or when the prefab has no ButtonChapter.
ButtonChapter* StartMenu::BuildCard(const UserData& profile, int chapter, bool browsing) {
    if (!ChapterPrefab || !WarpBtnChapter || chapterCount() == 0) {
        return nullptr;
    }
    const int k = InTable(chapter);
    const ChapterInfo& authored = ListChapterInfoData[static_cast<size_t>(k - 1)];
    rs::GameObject* object = rs::Instantiate(ChapterPrefab.get(), WarpBtnChapter->transform());
    object->SetActive(true);
    ButtonChapter* card = object->GetComponent<ButtonChapter>();
    if (card == nullptr) {
        return nullptr;
    }
    // Must be set before CheckPreChapterReward, which writes its button and totals to
    // currentCard_. The previous card has to be sliding away or deleted by now, since this drops
    // the menu's hold on it.
    currentCard_ = card;
    card->Parrent = gameObject();
    // A negative id counts as picture 0; an id past the list keeps the picture of the prefab.
    const size_t picture = static_cast<size_t>(std::max(0, authored.LevelSpriteID));
    if (card->ImageChapter && picture < ChapterSprite.size()) {
        card->ImageChapter->SetSprite(ChapterSprite[picture]);
    }
    CheckPreChapterReward(profile);
    if (card->ChapterTxt) {
        card->ChapterTxt->text = std::to_string(k) + ". " + authored.ChapterName;
    }
    card->CurrentChapter = k;
    // The last unlocked chapter itself is playable: with LastUnlockChapter at 3, chapter 3 is open
    // and 4 is locked.
    const bool locked = k > profile.LastUnlockChapter;
    rs::SetShown(card->LockItem, locked);
    if (card->FrameBg) {
        card->FrameBg->SetSprite(locked ? card->LockSprite : card->ActiveSprite);
    }
    rs::SetShown(card->MaskEffect, !locked);
    rs::SetShown(card->WarpChapterReward, !locked);
    rs::SetShown(PlayBtn, !locked);
    // The button back to the current chapter appears only when browsing reaches a locked chapter,
    // where PlayBtn is hidden.
    if (browsing) {
        rs::SetShown(CurrentBtn, locked);
    }
    if (!locked) {
        AddRewards(*card, profile, k, !browsing);
    }
    return card;
}

// Fills the card's reward row from the profile rather than the table, because the profile knows
// what was won and collected. A chapter without a record in the profile gets an empty row.
void StartMenu::AddRewards(ButtonChapter& card, const UserData& profile, int chapter, bool fromInit) {
    const size_t record = static_cast<size_t>(chapter - 1);
    if (!RewardItemPrefab || !card.ListrewardPos || record >= profile.listChapter.size()) {
        return;
    }
    const std::vector<RewardChapterInfo>& rewards = profile.listChapter[record].ListReward;
    for (size_t i = 0; i < rewards.size() && i < kRewardsPerChapter; ++i) {
        const RewardChapterInfo& reward = rewards[i];
        rs::GameObject* object = rs::Instantiate(RewardItemPrefab.get(), card.ListrewardPos->transform());
        object->SetActive(true);
        RewardChaterItem* item = object->GetComponent<RewardChaterItem>();
        if (item == nullptr) {
            continue;
        }
        if (item->TxtValue) {
            item->TxtValue->text = "x" + std::to_string(reward.RewardValue);
        }
        item->parrent = gameObject();
        item->NumValue = reward.RewardValue;
        // RewardClick sends these two back to ClickGetRewardChapter. ChapterID counts from 1 and
        // RewardID from 0, so the second reward of chapter 3 is the pair 3 and 1.
        item->ChapterID = chapter;
        item->RewardID = static_cast<int>(i);
        if (item->BossName) {
            item->BossName->text = "Boss " + std::to_string(i + 1);
        }
        // A reward shows one mark at most: the check once collected, or the notice while it is
        // available and not yet collected.
        rs::SetShown(item->CheckIcon, reward.IsCollected);
        rs::SetShown(item->Noti, reward.isAvaliable && !reward.IsCollected);
        if (rs::Button* button = object->GetComponent<rs::Button>()) {
            // A collected reward can still be pressed; ClickGetRewardChapter ignores that press.
            button->interactable = reward.isAvaliable;
        }
        item->Etype = reward.RewardType;
        if (item->IconImage) {
            switch (reward.RewardType) {
                case ERewardChapterType::coins:
                    item->IconImage->SetSprite(item->CoinSprite);
                    break;
                case ERewardChapterType::gems:
                    item->IconImage->SetSprite(item->GemSprite);
                    break;
                case ERewardChapterType::keynomal:
                    item->IconImage->SetSprite(KeySprite(ETagMoney::keynomal));
                    break;
                case ERewardChapterType::keyvip:
                    item->IconImage->SetSprite(KeySprite(ETagMoney::keyvip));
                    break;
            }
        }
        const size_t frame = FrameIndex(reward.RewardType, fromInit);
        if (item->imageFrame && frame < item->FrameSprite.size()) {
            item->imageFrame->SetSprite(item->FrameSprite[frame]);
        }
    }
}

// Sums the rewards won but not collected in chapters before the selected one, and shows the
// collect button on the newest card when there are any. The totals start from zero each time
// because BtnCollectPreReward pays exactly what these fields hold.
void StartMenu::CheckPreChapterReward(const UserData& profile) {
    PreGold = 0;
    PreGem = 0;
    PreKeyN = 0;
    PreKeyVip = 0;
    ButtonChapter* newest = currentCard_.get();
    if (newest != nullptr) {
        rs::SetShown(newest->BtnPreReward, false);
    }
    if (profile.CurrentSelectChapter == 1) {
        return;
    }
    bool found = false;
    // With chapter 4 selected and 10 records this is min(10, 3) = 3, so records 0 to 2, chapters 1
    // to 3, are searched. The max keeps a selection below 1 from turning into a huge unsigned
    // number.
    const size_t before = std::min(profile.listChapter.size(),
                                   static_cast<size_t>(std::max(0, profile.CurrentSelectChapter - 1)));
    for (size_t chapter = 0; chapter < before; ++chapter) {
        const std::vector<RewardChapterInfo>& rewards = profile.listChapter[chapter].ListReward;
        for (size_t j = 0; j < rewards.size() && j < kRewardsPerChapter; ++j) {
            const RewardChapterInfo& reward = rewards[j];
            if (!reward.isAvaliable || reward.IsCollected) {
                continue;
            }
            found = true;
            // The first two places count as coins and gems whatever their type says; the type is
            // looked at only for the third, to tell the two key kinds apart.
            if (j == 0) {
                PreGold += reward.RewardValue;
            } else if (j == 1) {
                PreGem += reward.RewardValue;
            } else if (reward.RewardType == ERewardChapterType::keynomal) {
                PreKeyN += reward.RewardValue;
            } else {
                PreKeyVip += reward.RewardValue;
            }
        }
    }
    if (!found || newest == nullptr) {
        return;
    }
    rs::SetShown(newest->BtnPreReward, true);
    if (newest->TxtPreReward1) {
        newest->TxtPreReward1->text = std::to_string(PreGold);
    }
    if (newest->TxtPreReward2) {
        newest->TxtPreReward2->text = std::to_string(PreGem);
    }
    if (newest->TxtPreReward3) {
        // Both key kinds share one text but stay separate in the fields, since they are paid into
        // different currencies.
        newest->TxtPreReward3->text = std::to_string(PreKeyN + PreKeyVip);
    }
}

// Pays the totals stored when the card was built, marks those rewards as collected, then replaces
// the card. The chapter argument is unused because the range comes from the saved selection.
void StartMenu::BtnCollectPreReward(int /*ChapterID*/) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Wallet::AddCurrency("coins", PreGold);
    Wallet::AddCurrency("gems", PreGem);
    Wallet::AddCurrency("keynomal", PreKeyN);
    Wallet::AddCurrency("keyvip", PreKeyVip);
    if (CollectGemFx* effects = Effects()) {
        effects->ShowAllFx();
    }
    if (ButtonChapter* card = currentCard_.get()) {
        rs::SetShown(card->BtnPreReward, false);
    }
    UserData profile = MyUserData::LoadUserData();
    // Must stay the same range as in CheckPreChapterReward, or rewards would be marked without
    // being paid, or paid and left open to be paid again.
    const size_t before = std::min(profile.listChapter.size(),
                                   static_cast<size_t>(std::max(0, profile.CurrentSelectChapter - 1)));
    for (size_t chapter = 0; chapter < before; ++chapter) {
        for (RewardChapterInfo& reward : profile.listChapter[chapter].ListReward) {
            if (reward.isAvaliable && !reward.IsCollected) {
                reward.IsCollected = true;
            }
        }
    }
    MyUserData::SaveUsetData(profile);
    if (ButtonChapter* card = currentCard_.get()) {
        // The old card goes first, because InitCurrentChapter puts a new one in the same holder
        // and takes over currentCard_.
        deleteChapter(card->gameObject());
    }
    InitCurrentChapter();
    RefreshTopBar();
}

// Pays a single reward. The ids come from the pressed item, so both are checked against the
// profile before they are used as indices; ChapterID 3 reads record 2.
void StartMenu::ClickGetRewardChapter(int ChapterID, int RewardID) {
    UserData profile = MyUserData::LoadUserData();
    if (ChapterID < 1 || static_cast<size_t>(ChapterID) > profile.listChapter.size()) {
        return;
    }
    std::vector<RewardChapterInfo>& rewards =
        profile.listChapter[static_cast<size_t>(ChapterID - 1)].ListReward;
    if (RewardID < 0 || static_cast<size_t>(RewardID) >= rewards.size()) {
        return;
    }
    // A reference into the loaded profile, so setting IsCollected below changes the copy that is
    // saved.
    RewardChapterInfo& reward = rewards[static_cast<size_t>(RewardID)];
    // A reward no boss has made available yet cannot be paid, whoever calls.
    if (reward.IsCollected || !reward.isAvaliable) {
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Wallet::AddCurrency(CurrencyOf(reward.RewardType), reward.RewardValue);
    reward.IsCollected = true;
    const ERewardChapterType type = reward.RewardType;
    MyUserData::SaveUsetData(profile);
    RefreshTopBar();
    if (CollectGemFx* effects = Effects()) {
        switch (type) {
            case ERewardChapterType::coins:
                effects->ShowGoldFx();
                break;
            case ERewardChapterType::gems:
                effects->ShowGemFx();
                break;
            case ERewardChapterType::keynomal:
                effects->ShowKeyNFx();
                break;
            case ERewardChapterType::keyvip:
                effects->ShowKeyVipFx();
                break;
        }
    }
    // Comes after the save, because the row is rebuilt from a freshly loaded profile and would
    // otherwise still show the reward as waiting.
    ResetListReward();
}

// Rebuilds only the reward row and leaves the rest of the card in place.
void StartMenu::ResetListReward() {
    ButtonChapter* card = currentCard_.get();
    if (card == nullptr || !card->ListrewardPos) {
        return;
    }
    rs::Transform* holder = card->ListrewardPos->transform();
    // The loop ends because deleteChapter takes each child out of the holder at once, which lowers
    // childCount on every pass.
    while (holder->childCount() > 0) {
        deleteChapter(holder->GetChild(0)->gameObject());
    }
    const UserData profile = MyUserData::LoadUserData();
    AddRewards(*card, profile, InTable(profile.CurrentSelectChapter), false);
}

// Removes cards and reward items alike; a null argument is ignored.
void StartMenu::deleteChapter(rs::GameObject* card) {
    if (card == nullptr) {
        return;
    }
    // Out of its holder at once, so the holder's children are the live ones for the rest of the frame.
    card->SetActive(false);
    card->transform()->SetParent(nullptr, false);
    rs::Destroy(card);
}

// Moves a card out sideways and deletes it on arrival. A card without a RectTransform cannot slide
// and is deleted at once.
void StartMenu::SlideAway(ButtonChapter* card, float toX) {
    if (card == nullptr) {
        return;
    }
    rs::RectTransform* place = card->GetComponent<rs::RectTransform>();
    if (place == nullptr) {
        deleteChapter(card->gameObject());
        return;
    }
    // The Ref lets the callback notice that the card has been destroyed before the slide ends.
    const rs::Ref<ButtonChapter> leaving(card);
    // Stops a slide still running on this card, so that two tweens do not pull its position in
    // different directions.
    rs::Tweens::Kill(place);
    rs::Tweens::AnchorPos(place, {toX, place->anchoredPosition().y}, kSlideSeconds)
        .OnComplete([this, leaving] {
            if (leaving) {
                deleteChapter(leaving->gameObject());
            }
        });
}

// Sets the arrows for the new chapter and makes them unpressable for a short time, so quick
// presses cannot pile up cards that are still sliding.
void StartMenu::LockBrowsing(int chapter) {
    rs::SetShown(BackBtn, chapter != 1);
    rs::SetShown(NextBtn, true);
    for (const rs::Ref<rs::Button>* button : {&NextBtn, &BackBtn}) {
        if (*button) {
            (*button)->interactable = false;
        }
    }
    StartRoutine(EnableBtnNextBack());
}

rs::Routine StartMenu::EnableBtnNextBack() {
    // The routine pauses here without blocking the game, and the arrows respond again
    // kBrowseLockSeconds later.
    co_await rs::WaitForSeconds{kBrowseLockSeconds};
    for (const rs::Ref<rs::Button>* button : {&NextBtn, &BackBtn}) {
        if (*button) {
            (*button)->interactable = true;
        }
    }
}

// Moves the selection one chapter on or back and swaps the cards. Locked chapters can be selected
// too; their card then shows the lock.
void StartMenu::NextBack(bool IsNext) {
    UserData profile = MyUserData::LoadUserData();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    const int count = std::max(1, chapterCount());
    int chapter = InTable(profile.CurrentSelectChapter) + (IsNext ? 1 : -1);
    // Browsing wraps round: with 10 chapters, next from 10 gives 11 and becomes 1, and back from 1
    // gives 0 and becomes 10.
    if (chapter > count) {
        chapter = 1;
    } else if (chapter < 1) {
        chapter = count;
    }
    profile.CurrentSelectChapter = chapter;
    // The old card has to start leaving before NextBackChapter replaces currentCard_. Going
    // forward moves it left while the new one comes in from the right.
    SlideAway(currentCard_.get(), IsNext ? -kSlideDistance : kSlideDistance);
    LockBrowsing(chapter);
    // Saved before the next call, which reads the selection from the stored profile and would
    // otherwise build the old chapter again.
    MyUserData::SaveUsetData(profile);
    NextBackChapter(IsNext);
}

// Jumps from any browsed chapter to the last unlocked one, with the same order of sliding, saving
// and building as NextBack.
void StartMenu::BackToCurrent() {
    UserData profile = MyUserData::LoadUserData();
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    rs::SetShown(CurrentBtn, false);
    // An unlock value of 0 or less selects the last chapter of the table; a value past the end is
    // clamped to it.
    profile.CurrentSelectChapter =
        InTable(profile.LastUnlockChapter <= 0 ? chapterCount() : profile.LastUnlockChapter);
    SlideAway(currentCard_.get(), kSlideDistance);
    LockBrowsing(profile.CurrentSelectChapter);
    MyUserData::SaveUsetData(profile);
    NextBackChapter(false);
}

// Builds the card of the saved selection, places it off centre on the side it comes from and
// slides it to the middle. A card without a RectTransform stays where the prefab puts it.
void StartMenu::NextBackChapter(bool IsNext) {
    const UserData profile = MyUserData::LoadUserData();
    ButtonChapter* card = BuildCard(profile, profile.CurrentSelectChapter, true);
    rs::RectTransform* place = card ? card->GetComponent<rs::RectTransform>() : nullptr;
    if (place == nullptr) {
        return;
    }
    // Opposite in sign to the target SlideAway got, so both cards travel the same way: for next,
    // the old one goes to -kSlideDistance and the new one starts at +kSlideDistance.
    place->SetAnchoredPosition({IsNext ? kSlideDistance : -kSlideDistance, 0});
    rs::Tweens::AnchorPos(place, {0, 0}, kSlideSeconds).SetEase(rs::Ease::OutBack);
}

void StartMenu::GotoScreen() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_StartGame);
    rs::SceneManager::LoadScene(kRunScene);
    UserData profile = MyUserData::LoadUserData();
    const int chapter = InTable(profile.CurrentSelectChapter);
    // PlayModeControl carries the mode and the chapter to the run; without an instance the request
    // is skipped and the run is still counted.
    if (PlayModeControl* request = PlayModeControl::_instance.get()) {
        request->_PlayMode = MyPlayMode::NomalMode;
        request->LevelSelect = chapter;
    }
    // Counts started runs, not time; PopupLevelSelect::PopupStartGame compares it with
    // kPlaysBeforeFx.
    profile.PlayTime += 1;
    rs::Analytics::LogEvent("LevelPlay", "LevelPlayParam", "LevelPlay: " + std::to_string(chapter));
    rs::Analytics::LogEvent("PlayGame", "NomalMode", "PlayTime: " + std::to_string(profile.PlayTime));
    MyUserData::SaveUsetData(profile);
    rs::Time::SetTimeScale(1);
}

// A press on the card only makes a sound; the selection stays as it is.
void StartMenu::BtnChapterClick(int /*ChapterID*/) {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
}

// Shows the first gift popup to a player who is past the first play and has not collected the
// gift. On the first visit the stored key does not exist yet, so the flag is set to false in both
// the profile and the store, and the gift cannot have been collected.
void StartMenu::CheckfirstGift() {
    UserData profile = MyUserData::LoadUserData();
    rs::SaveStore& store = rs::SaveStore::Default();
    if (store.HasKey(KeySave::FirstGift)) {
        const bool collected = GetFirstGift();
        if (profile.IsFirstPlay || collected) {
            return;
        }
    } else {
        profile.FirstGift = false;
        MyUserData::SaveUsetData(profile);
        store.SetBool(KeySave::FirstGift, false);
        if (profile.IsFirstPlay) {
            return;
        }
    }
    rs::SetShown(PopupFirstGift.get(), true);
}

bool StartMenu::GetFirstGift() const {
    return TutorialControl::GetFirstGift();
}

// Clears the profile, the owned items and the balances in the store. Copies of the profile held in
// memory are not touched, so saving one afterwards would bring the old data back.
void StartMenu::ResetSaveData() {
    rs::SaveStore& store = rs::SaveStore::Default();
    store.DeleteKey(KeySave::UserData);
    // The owned items and the balances go with the profile, or the new one would inherit them.
    store.DeleteKey(KeySave::KeyMyListItem);
    // Goes through the declared currencies, so one added to Wallet later is reset as well.
    for (const Wallet::Currency& currency : Wallet::DeclaredCurrencies()) {
        Wallet::SetCurrency(currency.id, 0);
    }
}
