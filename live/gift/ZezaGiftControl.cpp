/*
 * Runs a tap-to-fill gift bar and a timed come-back gift, keeping the progress of both in
 * SaveStore. GiftBtnClick adds a point per accepted tap; a full level starts Reveal, which rolls a
 * reward into ItemType, ItemValueNum and resTypeID for CollectBtnClick to pay. InitPopupReward
 * rolls the come-back tiles, and the two collect buttons pay what those tiles hold through
 * CollectTiles. InitZezaGift redraws the bar from the store, so a change must be saved before it
 * runs. Messages go through ShowChatTxt, which keeps one typing routine and one hide timer.
 */
#include "live/gift/ZezaGiftControl.h"

#include <array>

#include "core/services/CurrencyTags.h"
#include "core/services/KeyAudio.h"
#include "core/services/Wallet.h"
#include "live/gift/ZezaRewardItem.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Utf8.h"

RS_REGISTER_COMPONENT(ZezaGiftControl);

namespace {

// The first three kinds are also indexes into ListSpriteReward, so renumbering them means
// reordering that list too.
constexpr int kKeyKind = 0;
constexpr int kGemKind = 1;
constexpr int kCoinKind = 2;
constexpr int kResourceKind = 3;
// Bounds both the roll in RollReward and the check in PayReward, which keeps the two in step.
constexpr int kResourceCount = 6;
constexpr int kFallbackResource = 2;  // gear

void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void ShowPart(const rs::Ref<T>& part, bool shown) {
    if (part) {
        part->gameObject()->SetActive(shown);
    }
}

// Range leaves out its upper end, so 13 popup lines give the keys ZezaPopup_0 to ZezaPopup_12.
// Raising a line count needs a text for each new key.
std::string Line(const char* prefix, int lines) {
    return rs::Localization::Get(std::string(prefix) + std::to_string(rs::Random::Range(0, lines)));
}

}  // namespace

// The first load writes the defaults back, so later loads find a record. Callers get a copy and
// must save it to keep a change.
ZezaGiftValue ZezaGiftControl::LoadZezaGift() {
    if (std::optional<ZezaGiftValue> stored = rs::SaveStore::Default().GetRecord<ZezaGiftValue>(KeyGift)) {
        return *stored;
    }
    const ZezaGiftValue fresh;
    SaveZezaGift(fresh);
    return fresh;
}

void ZezaGiftControl::SaveZezaGift(const ZezaGiftValue& value) {
    rs::SaveStore::Default().SetRecord(KeyGift, value);
}

// Level 0 needs 4, level 1 needs 7 and level 10 needs 34; level 11 jumps to 51, level 20 needs 78,
// and from 21 on it stays at 100. No level gives 0, which InitZezaGift relies on when it divides
// by this.
int ZezaGiftControl::GetMaxGift(int level) {
    if (level == 0) {
        return 4;
    }
    if (level >= 1 && level <= 10) {
        return 3 * level + 4;
    }
    if (level >= 11 && level <= 20) {
        return 3 * level + 18;
    }
    return 100;
}

// Of 100 rolls, 0 to 5 give a key (6), 6 to 20 gems (15), 21 to 60 coins (40) and 61 to 99 a
// resource (39). The first bound is exclusive and the other two inclusive, so mind the edges when
// changing the odds.
int ZezaGiftControl::RewardKind(int roll) {
    if (roll < 6) {
        return kKeyKind;
    }
    if (roll <= 20) {
        return kGemKind;
    }
    if (roll <= 60) {
        return kCoinKind;
    }
    return kResourceKind;
}

ZezaGiftControl::Reward ZezaGiftControl::RollReward() {
    Reward reward;
    reward.kind = RewardKind(rs::Random::Range(0, 100));
    // With the upper ends left out, this gives 2 to 7 gems, 300 to 1499 coins, or 1 to 2 of a
    // resource. For the other kinds resource stays 0 and PayReward ignores it.
    switch (reward.kind) {
        case kKeyKind:
            reward.amount = 1;
            break;
        case kGemKind:
            reward.amount = rs::Random::Range(2, 8);
            break;
        case kCoinKind:
            reward.amount = rs::Random::Range(300, 1500);
            break;
        default:
            reward.amount = rs::Random::Range(1, 3);
            reward.resource = rs::Random::Range(0, kResourceCount);
            break;
    }
    return reward;
}

// An unknown kind pays nothing.
void ZezaGiftControl::PayReward(int kind, int amount, int resource) {
    switch (kind) {
        case kKeyKind:
            Wallet::AddCurrency(CurrencyId(ETagMoney::keynomal), amount);
            break;
        case kGemKind:
            Wallet::AddCurrency(CurrencyId(ETagMoney::gems), amount);
            break;
        case kCoinKind:
            Wallet::AddCurrency(CurrencyId(ETagMoney::coins), amount);
            break;
        case kResourceKind: {
            // The id is checked before the cast, so no value outside the six reaches EtagResource.
            const int paid = resource >= 0 && resource < kResourceCount ? resource : kFallbackResource;
            Wallet::AddCurrency(CurrencyId(static_cast<EtagResource>(paid)), amount);
            break;
        }
        default:
            break;
    }
}

// Also prepares the save: a missing KeyTime is stamped with the current time and a missing
// KeyFirst becomes true. KeyFirst overrides the hours, so a new player gets 6 at once although no
// time has passed. Once CollectTiles has cleared it, a collect three hours ago gives 3.
int ZezaGiftControl::PlayDateNum() {
    rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeyTime)) {
        store.SetDateTime(KeyTime, rs::DateTime::Now());
    }
    const rs::DateTime since = store.GetDateTime(KeyTime);
    int count = std::min((rs::DateTime::Now() - since).hours(), kMaxComeback);
    if (!store.HasKey(KeyFirst)) {
        store.SetBool(KeyFirst, true);
    }
    if (store.GetBool(KeyFirst, true)) {
        count = kMaxComeback;
    }
    return count;
}

void ZezaGiftControl::Start() {
    TimeClick = ClickStep;
    rs::RewardedVideo::Initialize();
    if (chatTxt) {
        chatTxt->text.clear();
    }
    Show(ChatBubble, false);
    BindButtons();
    InitZezaGift();
    checkReward();
}

void ZezaGiftControl::BindButtons() {
    // Without this guard a second call could add each handler again, and one press would then run
    // it twice.
    if (bound_) {
        return;
    }
    bound_ = true;
    const std::array<std::pair<rs::Button*, void (ZezaGiftControl::*)()>, 7> bindings{{
        {GiftBtn.get(), &ZezaGiftControl::GiftBtnClick},
        {BtnCollect.get(), &ZezaGiftControl::CollectBtnClick},
        {RateBtn.get(), &ZezaGiftControl::rateClick},
        {BtnReset.get(), &ZezaGiftControl::ResetClick},
        {Buttonx1.get(), &ZezaGiftControl::CollectX1Click},
        {Buttonx2.get(), &ZezaGiftControl::CollectX2Click},
        {ButtonShowReward.get(), &ZezaGiftControl::InitPopupReward},
    }};
    for (const auto& [button, handler] : bindings) {
        if (button != nullptr) {
            button->onClick.Add(this, handler);
        }
    }
}

void ZezaGiftControl::OnEnable() {
    // Runs at each enabling, so reopening the screen greets the player again.
    StartRoutine(Greeting());
    // The screen takes the back key while it is shown.
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { gameObject()->SetActive(false); });
}

// The back action deactivates the object and so ends up here too, which takes the panel off the
// event system.
void ZezaGiftControl::OnDisable() {
    rs::EventSystem::Current().RemovePanel(*this);
}

rs::Routine ZezaGiftControl::Greeting() {
    co_await rs::WaitForSeconds{kGreetingDelay};
    ShowChatTxt(Line("ZezaPopup_", kPopupLines), kGreetingSeconds);
}

// TimeClick runs down from ClickStep, 0.32 seconds, before the next tap counts. Buttonx2 is
// refreshed each frame because a video can become ready while the popup is open.
void ZezaGiftControl::Update() {
    if (isGiftClick) {
        TimeClick -= rs::Time::deltaTime();
        if (TimeClick <= 0) {
            isGiftClick = false;
        }
    }
    ShowPart(Buttonx2, rs::RewardedVideo::IsReady());
}

void ZezaGiftControl::InitZezaGift() {
    const ZezaGiftValue value = LoadZezaGift();
    if (HeathLvTxt) {
        HeathLvTxt->text = std::to_string(value.GiftLevel);
    }
    // Unlike Buttonx2, this is decided just when the bar is redrawn.
    ShowPart(BtnReset, rs::RewardedVideo::IsReady() && value.GiftLevel >= kResetLevel);
    if (SliderImage) {
        // The casts keep the fraction that integer division would drop: 3 points at level 1 fill 3
        // / 7, about 0.43 of the bar.
        SliderImage->fillAmount =
            static_cast<float>(value.CurrentGiftExp) / static_cast<float>(GetMaxGift(value.GiftLevel));
    }
}

// Runs at Start and after a come-back collect, not each frame. Once tiles are paid, KeyFirst is
// false and KeyTime is new, so the count is 0 and the button hides.
void ZezaGiftControl::checkReward() {
    const int count = PlayDateNum();
    ShowPart(ButtonShowReward, count > 0);
    if (count > 0 && RewardNumberTxt) {
        RewardNumberTxt->text = "x" + std::to_string(count);
    }
}

void ZezaGiftControl::GiftBtnClick() {
    if (isGiftClick) {
        return;
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_selectTik);
    ZezaGiftValue value = LoadZezaGift();
    // Tests the points before this tap is added, so the prompt comes on the third tap of a level,
    // from level 3 on, until rateClick sets IsRate. ShowChatTxt hides ratewarp, so the panel has
    // to be shown after that call.
    if (value.CurrentGiftExp == kRateExp && value.GiftLevel >= kRateFromLevel && !value.IsRate) {
        ShowChatTxt(Line("ZezaRate_", kRateLines), kRateSeconds);
        Show(ratewarp, true);
    }
    isGiftClick = true;
    TimeClick = ClickStep;
    value.CurrentGiftExp += 1;
    // At level 0 the fourth tap takes the points from 3 to 4, which meets the 4 needed: the level
    // becomes 1 and the points restart at 0. GiftBtn then stays locked until CollectBtnClick, so
    // another tap can't start a second Reveal over an uncollected reward.
    if (value.CurrentGiftExp >= GetMaxGift(value.GiftLevel)) {
        value.GiftLevel += 1;
        value.CurrentGiftExp = 0;
        ShowChatTxt(Line("ZezaThank_", kThanksLines), kThanksSeconds);
        StartRoutine(Reveal());
        if (GiftBtn) {
            GiftBtn->interactable = false;
        }
    }
    if (HeathIcon) {
        rs::Transform* heart = HeathIcon->transform();
        // Two loops of 0.15 seconds take 0.30, just inside the 0.32 second tap lock, so the heart
        // is normally back at its own scale when the next pulse starts.
        rs::Tweens::Kill(heart);
        rs::Tweens::Scale(heart, kPulseScale, kPulseSeconds).SetLoops(2, rs::LoopType::Yoyo);
    }
    SaveZezaGift(value);
    InitZezaGift();
}

rs::Routine ZezaGiftControl::Reveal() {
    co_await rs::WaitForSeconds{kRevealDelay};
    Show(SliderGift, false);
    Show(rewardPanel, true);
    Show(EffectGift, true);
    Show(ItemName, false);
    // These fields carry the roll over to CollectBtnClick. BtnCollect is shown after they are set,
    // so a press pays the reward on display.
    const Reward reward = RollReward();
    ItemType = reward.kind;
    ItemValueNum = reward.amount;
    resTypeID = reward.resource;
    if (IconThump) {
        IconThump->SetSprite(RewardSprite(reward.kind, reward.resource));
    }
    if (ItemValue) {
        ItemValue->text = "x" + std::to_string(reward.amount);
    }
    ShowPart(BtnCollect, true);
    Show(FrameIcon, true);
}

// Resources have their own list, indexed by resource id; the other kinds index ListSpriteReward by
// kind. An index outside the list gives an empty name instead of reading past its end.
std::string ZezaGiftControl::RewardSprite(int kind, int resource) const {
    const std::vector<std::string>& list = kind == kResourceKind ? ListResReward : ListSpriteReward;
    const int index = kind == kResourceKind ? resource : kind;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : std::string();
}

// Pays what Reveal stored, then undoes its panel changes and unlocks GiftBtn for the next level.
void ZezaGiftControl::CollectBtnClick() {
    PayReward(ItemType, ItemValueNum, resTypeID);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Show(SliderGift, true);
    Show(rewardPanel, false);
    Show(EffectGift, false);
    ShowPart(BtnCollect, false);
    Show(FrameIcon, false);
    Show(ItemName, false);
    if (GiftBtn) {
        GiftBtn->interactable = true;
    }
    // Called after the payment, so a balance read here already includes it.
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
}

void ZezaGiftControl::ClearTiles() {
    if (!RewardWarp) {
        return;
    }
    rs::Transform* holder = RewardWarp->transform();
    // Goes backwards because detaching a child moves the later ones down. Detaching takes the tile
    // out of the holder at once, whenever the destroy itself happens, so CollectTiles can't pay an
    // old tile along with the new ones.
    for (int i = holder->childCount() - 1; i >= 0; --i) {
        rs::GameObject* tile = holder->GetChild(i)->gameObject();
        tile->transform()->SetParent(nullptr);
        rs::Destroy(tile);
    }
}

// Each opening drops the old tiles and rolls new ones, with the count worked out again at that
// moment.
void ZezaGiftControl::InitPopupReward() {
    ClearTiles();
    const int count = PlayDateNum();
    Show(popupBackReward, true);
    if (!RewardItem || !RewardWarp) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        rs::GameObject* made = rs::Instantiate(RewardItem.get(), RewardWarp->transform());
        made->SetActive(true);
        ZezaRewardItem* tile = made->GetComponent<ZezaRewardItem>();
        if (tile == nullptr) {
            continue;
        }
        // The roll is kept on the tile itself, and CollectTiles reads it back from there, so the
        // amount shown is the amount paid before any factor.
        const Reward reward = RollReward();
        tile->parrent = gameObject();
        tile->IDBtn = i;
        tile->RewardTypeID = reward.kind;
        tile->RewardValue = reward.amount;
        tile->resID = reward.resource;
        if (tile->ValueTxt) {
            tile->ValueTxt->text = "x" + std::to_string(reward.amount);
        }
        if (tile->ImageThump) {
            tile->ImageThump->SetSprite(RewardSprite(reward.kind, reward.resource));
        }
    }
}

// A tile of 5 gems pays 5 with factor 1 and 10 with factor 2. Children without a ZezaRewardItem
// are passed over.
void ZezaGiftControl::CollectTiles(int factor) {
    if (!RewardWarp) {
        return;
    }
    rs::SaveStore& store = rs::SaveStore::Default();
    rs::Transform* holder = RewardWarp->transform();
    for (int i = 0; i < holder->childCount(); ++i) {
        const ZezaRewardItem* tile = holder->GetChild(i)->gameObject()->GetComponent<ZezaRewardItem>();
        if (tile == nullptr) {
            continue;
        }
        // Ends the first-time gift of six. It is cleared just when a tile is there to pay, so an
        // empty popup does not use it up.
        store.SetBool(KeyFirst, false);
        PayReward(tile->RewardTypeID, tile->RewardValue * factor, tile->resID);
    }
}

void ZezaGiftControl::CollectX1Click() {
    CollectTiles(1);
    rs::Analytics::LogEvent("ZezaCollectX1", "x1", "x1");
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowAllFx();
    }
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    Show(popupBackReward, false);
    // Restarts the hour count. This must come before checkReward, which measures from KeyTime and
    // would otherwise still count the hours just collected.
    rs::SaveStore::Default().SetDateTime(KeyTime, rs::DateTime::Now());
    checkReward();
}

void ZezaGiftControl::CollectX2Click() {
    // Only a ready video offers the doubled collect.
    if (!rs::RewardedVideo::IsReady()) {
        return;
    }
    rs::Analytics::LogEvent("ZezaCollectX2", "x2", "x2");
    CollectTiles(2);
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowAllFx();
    }
    Show(popupBackReward, false);
    rs::SaveStore::Default().SetDateTime(KeyTime, rs::DateTime::Now());
    checkReward();
}

void ZezaGiftControl::ResetClick() {
    rs::SaveStore& store = rs::SaveStore::Default();
    const int presses = store.GetInt(KeyReset, 0) + 1;
    store.SetInt(KeyReset, presses);
    rs::Analytics::LogEvent("ZezaReset", "ZezaResetTime", "ResetNum" + std::to_string(presses));
    // Changes two fields of the loaded record, so IsRate and the rest survive the reset. At level
    // 0 InitZezaGift then hides BtnReset again.
    ZezaGiftValue value = LoadZezaGift();
    value.GiftLevel = 0;
    value.CurrentGiftExp = 0;
    SaveZezaGift(value);
    InitZezaGift();
}

// With no store address the page is skipped, but IsRate is still saved and the prompt does not
// return.
void ZezaGiftControl::rateClick() {
    if (!StorePageAddress.empty()) {
        rs::Application::OpenURL(StorePageAddress);
    }
    ZezaGiftValue value = LoadZezaGift();
    value.IsRate = true;
    Show(ratewarp, false);
    SaveZezaGift(value);
}

// Any new message closes the rate prompt. The old routines are stopped first; otherwise two texts
// would be typed into one another, and an earlier timer would hide the new bubble too soon.
void ZezaGiftControl::ShowChatTxt(const std::string& text, float seconds) {
    Show(ratewarp, false);
    Show(ChatBubble, true);
    if (chatTxt) {
        chatTxt->text.clear();
    }
    if (typing_.IsRunning()) {
        StopRoutine(typing_);
    }
    typing_ = StartRoutine(TypeChat(text));
    if (hideTimer_.IsRunning()) {
        StopRoutine(hideTimer_);
    }
    hideTimer_ = StartRoutine(HideChat(seconds));
}

// Takes the text by value because the routine outlives the caller's string, which is often a
// temporary from Line.
rs::Routine ZezaGiftControl::TypeChat(std::string text) {
    size_t at = 0;
    while (at < text.size()) {
        // Steps by whole code points so a multi-byte letter is never shown half written; the
        // minimum of 1 keeps the loop moving.
        const size_t length = std::max<size_t>(1, rs::Utf8::CodepointLength(text, at));
        if (chatTxt) {
            chatTxt->text.append(text, at, length);
        }
        at += length;
        co_await rs::WaitForSecondsRealtime{chatTxtSpeed};
    }
}

// Waits on game time while TypeChat runs on real time, so a stopped time scale holds the bubble
// open but not the typing.
rs::Routine ZezaGiftControl::HideChat(float seconds) {
    co_await rs::WaitForSeconds{seconds};
    Show(ChatBubble, false);
    if (chatTxt) {
        chatTxt->text = " ";
    }
}
