/*
 * Runs the menu's shop: timed offers, daily deals, chests and the product cards. The save store,
 * the wallet and the profile hold the real state, and the screen is rebuilt from them after a
 * change, so an operation has to write first and refresh afterwards. Three time windows restore
 * free and ad-paid offers; each is checked when the shop starts and then about once a second.
 * Opening a chest follows one pattern: check balance, item service and pool, roll items and
 * rarities, grant and charge, then show the reveal. A missing screen or popup skips the display,
 * not the bookkeeping.
 */
#include "menu/shop/CashShopControl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/GetItemValue.h"
#include "core/services/ETaskType.h"
#include "core/services/ItemEnums.h"
#include "core/services/KeyAudio.h"
#include "core/services/KeySave.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "items/deals/ItemDaily.h"
#include "items/inventory/ItemSprites.h"
#include "items/service/CloudAutoSave.h"
#include "items/service/MyItemManager.h"
#include "menu/shop/ShopTables.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/MenuInfoManager.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Assets.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/Localization.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/store/Store.h"
#include "run/story/TutorialControl.h"

RS_REGISTER_COMPONENT(CashShopControl);

namespace {

// Catalogue returns a reference, so it needs an empty list that outlives the call when the game
// data cannot be loaded.
const std::vector<MyIten> kNoCatalogue;

// This plain overload wins over the template below for references to game objects; the template
// serves components and goes through their owning object. Both ignore an empty reference, so
// optional parts of a card may be left unset.
void Show(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void Show(const rs::Ref<T>& part, bool shown) {
    if (part) {
        part->gameObject()->SetActive(shown);
    }
}

void SetText(const rs::Ref<rs::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void SetPicture(const rs::Ref<rs::UiImage>& image, const std::string& sprite) {
    // An empty name keeps the picture the image already has. That makes SpriteAt's empty result
    // for a bad index a quiet "no change".
    if (image && !sprite.empty()) {
        image->SetSprite(sprite);
    }
}

// Returns a reference into the list passed in, or to a static empty string when the index is out
// of range, so the list must outlive the use of the result.
const std::string& SpriteAt(const std::vector<std::string>& sprites, int index) {
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[static_cast<size_t>(index)] : none;
}

void Play(const std::string& cue) {
    rs::SoundPlayer::Get().Play(cue);
}

void RefreshTopBar() {
    if (MenuInfoManager* topBar = MenuInfoManager::_instance.get()) {
        topBar->IntitInfo();
    }
}

void ShowGemFx() {
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowGemFx();
    }
}

int Balance(ETagMoney money) {
    return Wallet::GetCurrency(CurrencyId(money));
}

// Writes an absolute amount. Callers compute it from a balance read at the start of the operation,
// so no step between that read and this write may change the same currency.
void SetBalance(ETagMoney money, int value) {
    Wallet::SetCurrency(CurrencyId(money), value);
}

// A text date of the shop's windows; one that cannot be read counts as missing.
std::optional<rs::DateTime> StoredDate(const char* key) {
    // Gives the stored date only when the key exists and its text parses. TimeControl treats both
    // other cases alike and opens a new window, which overwrites the unreadable text.
    const rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = store.GetString(key);
    std::optional<rs::DateTime> date = rs::DateTime::ParseText(text);
    if (!date) {
        rs::DevLog().warn("the shop's date {} '{}' cannot be read; a new window starts now", key, text);
    }
    return date;
}

int Remaining(const std::vector<MyIten>& pool) {
    // Draws a random index into the pool, which relies on the integer Range leaving out its upper
    // bound. The pool must not be empty; callers check that before they draw.
    return rs::Random::Range(0, static_cast<int>(pool.size()));
}

}  // namespace

// ---- life cycle ----

void CashShopControl::Awake() {
    Instance = this;
    updateDailyInterval = rs::TimeSpan(3, 0, 0);
    updateVipInterval = rs::TimeSpan(12, 0, 0);
    updateFreeInterval = rs::TimeSpan(2, 0, 0);
    // Zero makes the first Update refresh the countdown labels at once instead of a second later.
    TimeSecond = 0;
    IsNomalX1 = true;
    IsVipX1 = true;
    // A view or reveal popup assigned in the scene is kept, and the shared instance only fills a
    // gap. Both must be settled before BindView and HandTutorialControls below, which read them.
    if (!View) {
        View = CashShopView::_instance.get();
    }
    if (!_popupOpenChest) {
        _popupOpenChest = PopupOpenChest::_instance.get();
    }
    LoadTutorialLists();
    Corvex::HookSlot<ShopCallback>::Install(this);
    Corvex::HookSlot<ShopMessageWindow>::Install(this);
    BindView();
    HandTutorialControls();
}

void CashShopControl::OnDestroy() {
    Corvex::HookSlot<ShopCallback>::Uninstall(this);
    Corvex::HookSlot<ShopMessageWindow>::Uninstall(this);
    // Clears the shared pointer only if it still names this object, so the late destruction of an
    // old shop cannot unhook a newer one.
    if (Instance.get() == this) {
        Instance = nullptr;
    }
}

void CashShopControl::Start() {
    // The windows are checked before the goods are built, so an overdue reset has already restored
    // its counters and deals when InitAllItem reads them.
    CoinTimeControl();
    DailyTimeControl();
    VipChestTimeControl();
    rs::RewardedVideo::Initialize();
    initOpenChestNum();
    InitAllItem();
    InitShopChestTxt();
    started_ = true;
}

void CashShopControl::OnEnable() {
    // Listens for purchases and language changes only while enabled, and refreshes the chest
    // labels here because keys, counters or the language may have changed in the meantime.
    rs::Store::PurchaseDone.Add(this, &CashShopControl::ChapterPurchaseDone);
    rs::RewardedVideo::Initialize();
    initOpenChestNum();
    InitShopChestTxt();
    rs::Localization::LanguageChanged.Add(this, &CashShopControl::OnLanguageChanged);
}

void CashShopControl::OnDisable() {
    rs::Store::PurchaseDone.Remove(this, &CashShopControl::ChapterPurchaseDone);
    rs::Localization::LanguageChanged.Remove(this, &CashShopControl::OnLanguageChanged);
}

void CashShopControl::Update() {
    if (CashShopView* screen = Screen()) {
        Show(screen->adsReadyObj, rs::RewardedVideo::IsReady());
    }
    // Counts down in frame time and is set back to 1 rather than topped up, so a long frame causes
    // one refresh and not several in a row.
    TimeSecond -= rs::Time::deltaTime();
    if (TimeSecond <= 0) {
        RefreshTimers();
        TimeSecond = 1;
    }
}

CashShopView* CashShopControl::Screen() const {
    return View.get();
}

const MyGameData* CashShopControl::GameData() const {
    return MyGameData::Load();
}

const std::vector<MyIten>& CashShopControl::Catalogue() const {
    const MyGameData* data = GameData();
    return data != nullptr ? data->AllItemData : kNoCatalogue;
}

void CashShopControl::LoadTutorialLists() {
    const ShopTables* tables = ShopTables::Load();
    if (tables == nullptr) {
        return;
    }
    // The tables are resolved against the catalogue into full entries. Without the tables the
    // three lists keep what they had, and an empty one makes the gold chest refuse its tutorial
    // opening.
    ListTutItem1 = tables->Entries(tables->ListTutItem1, Catalogue());
    ListTutItem2 = tables->Entries(tables->ListTutItem2, Catalogue());
    ListTutItem3 = tables->Entries(tables->ListTutItem3, Catalogue());
}

void CashShopControl::BindView() {
    CashShopView* screen = Screen();
    if (screen == nullptr) {
        rs::DevLog().warn("the shop has no tab screen to show its goods on");
        return;
    }
    // Pairs the address of each button reference with its handler, so one loop can skip the
    // buttons this screen does not have. The pointers lead into the screen and are used only
    // within this call.
    const std::pair<rs::Ref<rs::Button>*, std::function<void()>> buttons[] = {
        {&screen->NomalChestBtn, [this] { OpenNomalChest(); }},
        {&screen->NomalChestx5Btn, [this] { OpenMultiNomalVipChest(false); }},
        {&screen->VipChestBtn, [this] { OpenVipChest(); }},
        {&screen->VipChestx5Btn, [this] { OpenMultiNomalVipChest(true); }},
        {&screen->NomalSwitchBtn, [this] { SwitchNomalx1(); }},
        {&screen->VipSwitchBtn, [this] { SwitchVipx1(); }},
        {&screen->IceX1Btn, [this] { OpenSpecialChestx1(kIceSet); }},
        {&screen->IceX10Btn, [this] { OpenSpecialChestx10(kIceSet); }},
        {&screen->EternerX1Btn, [this] { OpenSpecialChestx1(kEternerSet); }},
        {&screen->EternerX10Btn, [this] { OpenSpecialChestx10(kEternerSet); }},
        {&screen->IcePreviewBtn,
         [this] {
             if (popupDetailShop) {
                 popupDetailShop->showIcePack();
             }
         }},
        {&screen->EternerPreviewBtn,
         [this] {
             if (popupDetailShop) {
                 popupDetailShop->ShowEternerPack();
             }
         }},
    };
    for (const auto& [button, handler] : buttons) {
        if (*button) {
            (*button)->onClick.Add(this, handler);
        }
    }
}

// The menu tutorial lifts the gold chest and the reveal's buttons; they are authored with the
// shop, so the shop hands them over before the tutorial binds its steps on the first frame.
void CashShopControl::HandTutorialControls() const {
    TutorialControl* tutorial = TutorialControl::_instance.get();
    CashShopView* screen = Screen();
    // Once the tutorial has bound its steps, a control handed over later would not be part of
    // them, so nothing is changed from then on. Before that, only empty fields are filled, and
    // controls assigned in the scene stay.
    if (tutorial == nullptr || screen == nullptr || tutorial->Bound()) {
        return;
    }
    if (!tutorial->VipChest) {
        tutorial->VipChest = screen->VipChest.get();
    }
    if (!tutorial->VipChestBtn && screen->VipChestBtn) {
        tutorial->VipChestBtn = screen->VipChestBtn->gameObject();
    }
    if (PopupOpenChest* reveal = _popupOpenChest.get()) {
        if (!tutorial->OpenAgainBtn && reveal->ContinueBtn) {
            tutorial->OpenAgainBtn = reveal->ContinueBtn->gameObject();
        }
        if (!tutorial->CollectBtn && reveal->collectBtn) {
            tutorial->CollectBtn = reveal->collectBtn->gameObject();
        }
    }
}

// ---- timers ----

bool CashShopControl::TimeControl(const char* key, rs::DateTime& lastUpdate, bool& armed,
                                  rs::TimeSpan interval, void (CashShopControl::*reset)()) {
    // Loads or opens one time window. A readable stored date is taken as its start; otherwise now
    // is stored and the result is true. The return value tells only whether this very call opened
    // the window, not whether a reset ran.
    bool started = false;
    if (const std::optional<rs::DateTime> stored = StoredDate(key)) {
        lastUpdate = *stored;
    } else {
        lastUpdate = rs::DateTime::Now();
        rs::SaveStore::Default().SetString(key, lastUpdate.ToText());
        started = true;
    }
    armed = true;
    // A window that is due calls its reset, which deletes the key and comes back through
    // TimeControl. That inner call finds no date, stores now and arms the window again; the
    // elapsed time is then about zero, so the recursion ends after one level.
    if (rs::DateTime::Now() - lastUpdate >= interval) {
        armed = false;
        (this->*reset)();
    }
    return started;
}

void CashShopControl::DailyTimeControl() {
    // A window started now is due only after the interval, so the profile's copy follows no reset.
    if (TimeControl(KeyDailyDate, DailylastUpdateTime, DailyTimeSet, updateDailyInterval,
                    &CashShopControl::ResetDailyItem)) {
        // After a reset this branch runs in the inner call, the one that stored the new date. The
        // outer call found an old date and skips it, so the profile receives the new start.
        UserData profile = MyUserData::LoadUserData();
        profile.DailyDateTime = DailylastUpdateTime;
        MyUserData::SaveUsetData(profile);
    }
}

void CashShopControl::VipChestTimeControl() {
    TimeControl(KeyVipDate, ViplastUpdateTime, VipTimeSet, updateVipInterval,
                &CashShopControl::ResetVipFreeChest);
}

void CashShopControl::CoinTimeControl() {
    TimeControl(KeyCoinDate, CoinlastUpdateTime, CoinTimeSet, updateFreeInterval,
                &CashShopControl::ResetCoinFreeItem);
}

void CashShopControl::ResetDailyItem() {
    rs::SaveStore& store = rs::SaveStore::Default();
    // The deal list has to go first, or DailyDealInit would find it usable and show the old deals
    // again. The date has to go before DailyTimeControl, or the window would still be overdue and
    // reset without end.
    store.DeleteKey(KeyListDealItem);
    store.DeleteKey(KeyDailyDate);
    DailyDealInit();
    DailyTimeControl();
}

void CashShopControl::ResetVipFreeChest() {
    UserData profile = MyUserData::LoadUserData();
    // Set to 1 rather than increased, so extra chests left unclaimed over several windows do not
    // pile up. The profile is saved before InitShopChestTxt, which reads this count to choose
    // between the ad label and the countdown.
    profile.AdsvipNum = 1;
    rs::SaveStore::Default().DeleteKey(KeyVipDate);
    MyUserData::SaveUsetData(profile);
    InitShopChestTxt();
    VipChestTimeControl();
}

void CashShopControl::ResetCoinFreeItem() {
    rs::SaveStore::Default().DeleteKey(KeyCoinDate);
    UserData profile = MyUserData::LoadUserData();
    profile.AdsCoinNum = 2;
    profile.FreeCoinNum = 1;
    MyUserData::SaveUsetData(profile);
    // The window restarts with its key already deleted, and the counters are saved before the
    // cards are rebuilt, because CoinProductInit reads them to decide whether the first card is
    // free, ad-paid or priced.
    CoinTimeControl();
    CoinProductInit();
}

std::string CashShopControl::FormatRemaining(rs::TimeSpan remaining) {
    // Builds exactly two digits from each part and drops the sign, so an overdue window shows no
    // minus. One hour, five minutes and nine seconds give "01:05:09".
    const auto twoDigits = [](int value) {
        const int shown = std::abs(value) % 100;
        return std::string(1, static_cast<char>('0' + shown / 10)) + static_cast<char>('0' + shown % 10);
    };
    return twoDigits(remaining.hours()) + ":" + twoDigits(remaining.minutes()) + ":" + twoDigits(remaining.seconds());
}

// True when hours, minutes and seconds are all zero or below. Half a second left counts as over,
// since its three whole parts are 0, while one full second does not.
bool CashShopControl::IsOver(rs::TimeSpan remaining) {
    // Less than one whole second left, or overdue (the hours component ignores whole days).
    return remaining.hours() <= 0 && remaining.minutes() <= 0 && remaining.seconds() <= 0;
}

void CashShopControl::RefreshTimers() {
    // Fetched on each refresh, so the countdown follows a language change within about a second
    // without a listener of its own.
    const std::string cooldown = rs::Localization::Get("Txt_refeshCooldown") + ": ";
    if (DailyTimeSet) {
        RefreshTimer(DailylastUpdateTime, updateDailyInterval, &CashShopView::DailyTimerTxt, cooldown, "",
                     &CashShopControl::ResetDailyItem);
    }
    if (VipTimeSet) {
        RefreshTimer(ViplastUpdateTime, updateVipInterval, &CashShopView::VipFreeChestTimerTxt, "- ", " -",
                     &CashShopControl::ResetVipFreeChest);
    }
    if (CoinTimeSet) {
        RefreshTimer(CoinlastUpdateTime, updateFreeInterval, &CashShopView::FreeCoinTimerTxt, cooldown, "",
                     &CashShopControl::ResetCoinFreeItem);
    }
}

void CashShopControl::RefreshTimer(const rs::DateTime& lastUpdate, rs::TimeSpan interval,
                                   rs::Ref<rs::Text> CashShopView::*label, const std::string& before,
                                   const std::string& after, void (CashShopControl::*reset)()) {
    // Worked out before the reset, which moves the date that lastUpdate refers to. The reset does
    // not depend on the screen, so a window also runs out when there is no label to show it.
    const rs::TimeSpan remaining = interval - (rs::DateTime::Now() - lastUpdate);
    if (CashShopView* screen = Screen()) {
        SetText(screen->*label, before + FormatRemaining(remaining) + after);
    }
    if (IsOver(remaining)) {
        (this->*reset)();
    }
}

void CashShopControl::initOpenChestNum() {
    rs::SaveStore& store = rs::SaveStore::Default();
    // The gold chest's key stands for all three counters: if it is missing, the two special ones
    // are set to 0 as well. A new counter added here would stay unset for players who already have
    // this key.
    if (!store.HasKey(KeyVipChestNum)) {
        store.SetInt(KeyVipChestNum, 0);
        store.SetInt(KeyIceBlastChest, 0);
        store.SetInt(KeyEternerChest, 0);
    }
}

void CashShopControl::InitAllItem() {
    DailyDealInit();
    ChapterProductInit(true);
    GemProductInit();
    CoinProductInit();
}

// ---- deals ----

std::vector<MyIten> CashShopControl::DealPool(const std::vector<MyIten>& catalogue) {
    // Keeps the catalogue entries with TypeUnique up to 3, in catalogue order. A stored deal
    // remembers its item as a position in this filtered list, so changing the filter or the order
    // makes stored deals point at other items.
    std::vector<MyIten> pool;
    for (const MyIten& entry : catalogue) {
        if (entry.TypeUnique <= 3) {
            pool.push_back(entry);
        }
    }
    return pool;
}

bool CashShopControl::IsUsableDealList(const std::vector<DailyItemSave>& list, size_t poolSize) {
    // A stored list is usable if it fills the required slots and each item deal among them points
    // inside the current pool. Gem and bundle deals carry no pool position to check, and records
    // beyond the required slots are ignored.
    if (list.size() < static_cast<size_t>(kDealSlots)) {
        return false;
    }
    return std::all_of(list.begin(), list.begin() + kDealSlots, [poolSize](const DailyItemSave& record) {
        return record.ItemType != 2 ||
               (record.DataItemOrder >= 0 && static_cast<size_t>(record.DataItemOrder) < poolSize);
    });
}

// Returns an empty list both when nothing is stored and when the text cannot be read. Callers need
// no separate error path: an empty list is too short to be usable, and no slot lies inside it.
std::vector<DailyItemSave> CashShopControl::LoadListDailyItem() const {
    const rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeyListDealItem)) {
        return {};
    }
    const std::string text = store.GetString(KeyListDealItem);
    std::optional<std::vector<DailyItemSave>> list = rs::JsonRecord::FromJson<std::vector<DailyItemSave>>(text);
    if (!list) {
        rs::DevLog().warn("the stored daily deals cannot be read");
        return {};
    }
    return *list;
}

std::string CashShopControl::DealsJson(const std::vector<DailyItemSave>& list) {
    // Written by hand: the stored text keeps the record's field order, which the JSON writer's
    // sorted keys would not.
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        const DailyItemSave& r = list[i];
        // Appends one name and value pair; the value arrives as finished JSON text. Passing true
        // for the last field leaves out the comma that would otherwise stand before the closing
        // brace.
        const auto field = [&text](const char* name, const std::string& value, bool last = false) {
            text += std::string("\"") + name + "\":" + value + (last ? "" : ",");
        };
        text += i == 0 ? "{" : ",{";
        field("itemOrder", std::to_string(r.itemOrder));
        field("FreeNumber", std::to_string(r.FreeNumber));
        field("AdsNumber", std::to_string(r.AdsNumber));
        field("ItemType", std::to_string(r.ItemType));
        field("_rarity", std::to_string(static_cast<int>(r._rarity)));
        field("DataItemOrder", std::to_string(r.DataItemOrder));
        field("TypeRes", std::to_string(r.TypeRes));
        field("value", std::to_string(r.value));
        field("PriceNum", std::to_string(r.PriceNum));
        field("IsSold", r.IsSold ? "true" : "false", true);
        text += "}";
    }
    return text + "]";
}

void CashShopControl::SaveListDailyItem(const std::vector<DailyItemSave>& list) const {
    rs::SaveStore::Default().SetString(KeyListDealItem, DealsJson(list));
}

void CashShopControl::ResetListDaily() const {
    rs::SaveStore::Default().DeleteKey(KeyListDealItem);
}

void CashShopControl::ClearDealTiles() {
    // The references are dropped before the tiles are destroyed, so the list does not hold on to
    // objects on their way out.
    ListDailyTile.clear();
    CashShopView* screen = Screen();
    if (screen == nullptr || !screen->warpDailyItem) {
        return;
    }
    // Works on a separate list of the children, so hiding and destroying them cannot disturb the
    // loop.
    const std::vector<rs::Transform*> children = screen->warpDailyItem->transform()->children();
    for (rs::Transform* child : children) {
        // Hidden at once so this frame's layout and clicks meet only the new tiles.
        child->gameObject()->SetActive(false);
        rs::Destroy(child->gameObject());
    }
}

std::vector<DailyItemSave> CashShopControl::GenerateDeals(size_t poolSize) const {
    std::vector<DailyItemSave> list;
    for (int slot = 0; slot < kDealSlots; ++slot) {
        // Drawn for each slot but read only by item deals, where 0 to 19 makes the item good: 20
        // chances in 100.
        const int r = rs::Random::Range(0, 100);
        DailyItemSave record;
        record.itemOrder = slot;
        // Slot 0 is always the gem offer, which BuyDailyItem relies on when it pays slot 0
        // directly. The other slots draw type 1, a resource bundle, or type 2, a catalogue item.
        if (slot == 0) {
            record.ItemType = 0;
            record.value = kDealGems;
        } else {
            record.ItemType = rs::Random::Range(1, 3);
            if (record.ItemType == 2 && poolSize == 0) {
                // Without pool entries an item deal could show nothing; a bundle stands in.
                record.ItemType = 1;
            }
            if (record.ItemType == 1) {
                record.TypeRes = rs::Random::Range(0, 6);
                record.PriceNum = kBundlePrice;
                record.value = kBundleUnits;
            } else {
                record.DataItemOrder = rs::Random::Range(0, static_cast<int>(poolSize));
                const bool good = r < 20;
                record._rarity = good ? EItemRarity::GOOD : EItemRarity::NOMAL;
                record.PriceNum = good ? kGoodItemPrice : kNomalItemPrice;
                record.value = 1;
            }
        }
        list.push_back(record);
    }
    UserData profile = MyUserData::LoadUserData();
    // Drawing new deals also restores the two ad-paid gem claims. This happens on any new draw,
    // whether the window ran out or the stored list was missing or did not fit.
    profile.AdsGemNum = 2;
    MyUserData::SaveUsetData(profile);
    return list;
}

void CashShopControl::DailyDealInit() {
    // Rebuilds the tiles from the stored deals and draws new ones only when those cannot be used.
    // It reads the store and not a list in memory, so a caller that changes a deal must save it
    // before calling this.
    ClearDealTiles();
    const std::vector<MyIten> pool = DealPool(Catalogue());
    std::vector<DailyItemSave> list = LoadListDailyItem();
    if (!IsUsableDealList(list, pool.size())) {
        // Warns only when a list was stored but did not fit. A missing key is the normal state on
        // a first visit and after a daily reset.
        if (rs::SaveStore::Default().HasKey(KeyListDealItem)) {
            rs::DevLog().warn("the stored daily deals do not fit six slots of the current pool; new deals are drawn");
        }
        list = GenerateDeals(pool.size());
        SaveListDailyItem(list);
    }
    for (int slot = 0; slot < kDealSlots; ++slot) {
        // A tile that cannot be built is left out, so ListDailyTile may be shorter than the deal
        // list. The slot is taken from the tile's ItemOrder, not from its position here.
        if (ItemDaily* tile = MakeTile(list[static_cast<size_t>(slot)], pool)) {
            ListDailyTile.emplace_back(tile);
        }
    }
}

ItemDaily* CashShopControl::MakeTile(const DailyItemSave& record, const std::vector<MyIten>& pool) {
    CashShopView* screen = Screen();
    const rs::GameObject* tileTemplate = rs::Assets::LoadTemplate(ItemDailyTemplate);
    if (screen == nullptr || !screen->warpDailyItem || tileTemplate == nullptr) {
        return nullptr;
    }
    rs::GameObject* object = rs::Instantiate(tileTemplate, screen->warpDailyItem->transform());
    object->SetActive(true);
    ItemDaily* tile = object->GetComponent<ItemDaily>();
    if (tile == nullptr) {
        return nullptr;
    }
    tile->parrent = gameObject();
    tile->ItemOrder = record.itemOrder;
    tile->ItemType = record.ItemType;
    tile->FreeNumber = record.FreeNumber;
    tile->Value = record.value;
    SetText(tile->ItemValue, "x" + std::to_string(record.value));
    // The gem tile never shows the sold mark. Once its free claim is used, it switches to the ad
    // text instead.
    Show(tile->SoldObj, record.ItemType != 0 && record.IsSold);
    tile->IsSold = record.IsSold;
    if (record.ItemType == 0) {
        tile->IsFirstItem = true;
        SetText(tile->ItemName, "Gems");
        SetPicture(tile->FrameBg, SpriteAt(tile->ListSpriteBg, 3));
        SetPicture(tile->ItemThump, tile->GemIcon);
        Show(tile->NotiObj, true);
        Show(tile->TypeBgObj, false);
        Show(tile->PriceTxt, false);
        Show(tile->PriceTypeImage, false);
        // FreeNumber in the stored record decides between the free label and the ad label, while
        // the number of ad claims left comes from the profile.
        const bool free = record.FreeNumber == 1;
        Show(tile->FreeTxt, free);
        Show(tile->AdsTxtObj, !free);
        if (!free) {
            SetText(tile->AdsTxtObj, "Watch Ad (" + std::to_string(MyUserData::LoadUserData().AdsGemNum) + ")");
        }
        return tile;
    }
    tile->IsFirstItem = false;
    tile->PriceNum = record.PriceNum;
    tile->TypeRes = record.TypeRes;
    Show(tile->NotiObj, false);
    Show(tile->GlowFxObj, false);
    Show(tile->AdsTxtObj, false);
    Show(tile->FreeTxt, false);
    Show(tile->PriceTxt, true);
    Show(tile->PriceTypeImage, true);
    SetText(tile->PriceTxt, std::to_string(record.PriceNum));
    if (record.ItemType == 1) {
        SetText(tile->ItemName, rs::Localization::Get("Txt_TechnologyDesign"));
        SetPicture(tile->FrameBg, SpriteAt(tile->ListSpriteBg, 1));
        SetPicture(tile->ItemThump, SpriteAt(tile->ImageTypeRes, record.TypeRes));
        Show(tile->TypeBgObj, false);
        SetPicture(tile->PriceTypeImage, tile->CoinIcon);
    } else {
        // For item deals this index has been checked by IsUsableDealList against the same pool, so
        // it is used here without another test.
        const MyIten& item = pool[static_cast<size_t>(record.DataItemOrder)];
        tile->ItemDataID = record.DataItemOrder;
        tile->_myIten = item;
        tile->_itemRarity = static_cast<int>(record._rarity);
        SetText(tile->ItemName, item.Name);
        SetText(tile->ItemValue, "x1");
        SetPicture(tile->FrameBg, SpriteAt(tile->ListSpriteBg, record._rarity == EItemRarity::GOOD ? 1 : 0));
        SetPicture(tile->ItemThump, ItemSprites::Picture(item));
        Show(tile->TypeBgObj, true);
        SetPicture(tile->ImageTypeItem, ItemSprites::TypeIcon(item));
        SetPicture(tile->PriceTypeImage, tile->GemIcon);
    }
    return tile;
}

void CashShopControl::BuyDailyItem(int slot) {
    std::vector<DailyItemSave> list = LoadListDailyItem();
    if (slot < 0 || static_cast<size_t>(slot) >= list.size()) {
        return;
    }
    // Only slot 0 is settled here. The other slots just open the detail popup, and their purchase
    // is made by FinalBuyDailyItem.
    if (slot != 0) {
        ShowDailyItemInfo(slot);
    } else {
        Play(KeyAudio::MenuUi_Tik2);
        DailyItemSave& record = list[0];
        if (record.FreeNumber == 1) {
            record.FreeNumber = 0;
            Wallet::AddCurrency(CurrencyId(ETagMoney::gems), record.value);
            ShowGemFx();
            ShowMessage(std::to_string(record.value) + " Gems " + rs::Localization::Get("Txt_added"));
            Play(KeyAudio::MenuUi_BoxItemCollect);
        } else if (MyUserData::LoadUserData().AdsGemNum <= 0) {
            if (TogleMessageControl* toast = TogleMessageControl::_instance.get()) {
                toast->ShowTogleMessage("Out of Ads");
            }
        } else {
            AdsConpleteGem(true, "");
        }
    }
    MyEventManager::OnChangeTopInfo();
    // The record is changed in a local copy only. Saving it before the rebuild matters, because
    // DailyDealInit reads the store and would otherwise show the gem tile as free again.
    SaveListDailyItem(list);
    DailyDealInit();
}

void CashShopControl::AdsConpleteGem(bool completed, const std::string& /*advertiser*/) {
    if (!completed) {
        return;
    }
    Wallet::AddCurrency(CurrencyId(ETagMoney::gems), kDealGems);
    ShowGemFx();
    ShowMessage(std::to_string(kDealGems) + " Gems " + rs::Localization::Get("Txt_added"));
    Play(KeyAudio::MenuUi_BoxItemCollect);
    MyEventManager::OnChangeTopInfo();
    MyUserData::AddTaskExp(ETaskType::ViewAds, 1);
    // Loaded only after the wallet and task calls, so anything they store in the profile is not
    // overwritten by this older copy.
    UserData profile = MyUserData::LoadUserData();
    profile.AdsGemNum -= 1;
    MyUserData::SaveUsetData(profile);
    DailyDealInit();
}

void CashShopControl::ShowDailyItemInfo(int slot) {
    const std::vector<DailyItemSave> list = LoadListDailyItem();
    PopupDailyItemDetail* popup = PopupDailyItem.get();
    if (popup == nullptr || slot < 0 || static_cast<size_t>(slot) >= list.size()) {
        return;
    }
    const DailyItemSave& record = list[static_cast<size_t>(slot)];
    if (record.IsSold) {
        return;
    }
    // The popup receives the slot number and the shop object, so it can name the deal later
    // without holding a copy of the record.
    popup->dailyItemID = slot;
    popup->Parrent = gameObject();
    popup->gameObject()->SetActive(true);
    if (record.ItemType == 1) {
        Show(popup->ItemInfo, false);
        Show(popup->ResInfo, true);
        const std::string resource = CurrencyId(static_cast<EtagResource>(record.TypeRes));
        // Drops the first three characters of the resource id and adds "Design". An id of three
        // characters or fewer is used whole, because cutting it would leave nothing to show.
        SetText(popup->ItemName, (resource.size() > 3 ? resource.substr(3) : resource) + " Design");
        SetText(popup->ResValueTxt, "x" + std::to_string(record.value));
        SetPicture(popup->ResImageSprite, SpriteAt(popup->SpriteRes, record.TypeRes));
        SetPicture(popup->CoinGemImage, popup->CoinSprite);
    } else if (record.ItemType == 2) {
        const std::vector<MyIten> pool = DealPool(Catalogue());
        if (record.DataItemOrder < 0 || static_cast<size_t>(record.DataItemOrder) >= pool.size()) {
            return;
        }
        const MyIten& item = pool[static_cast<size_t>(record.DataItemOrder)];
        Show(popup->ItemInfo, true);
        Show(popup->ResInfo, false);
        SetText(popup->ItemName, item.Name);
        SetText(popup->ItemValueTxt, "x1");
        SetPicture(popup->ItemImageSprite, ItemSprites::Picture(item));
        const int type = static_cast<int>(item.ItemType);
        // Depends on the order of the EItemType values: those up to and including Gear get the
        // attack picture, the later ones the health picture.
        SetPicture(popup->ItemDmgTypeImg, type <= static_cast<int>(EItemType::Gear) ? popup->AtkSprite : popup->HPSprite);
        const bool good = record._rarity == EItemRarity::GOOD;
        Show(popup->GoodLockImage, !good);
        SetPicture(popup->FrameBg, good ? popup->GoodFrame : popup->NomalFrame);
        SetText(popup->ItemValue, rs::Localization::Get(good ? "Txt_GOOD" : "Txt_NOMAL"));
        char stat[32];
        // The %g format drops trailing zeros, so 12.0 reads "+12" and 12.5 reads "+12.5". Its
        // longest output stays well inside the 32 characters.
        std::snprintf(stat, sizeof stat, "+%g", GetItemValue::ItemEffectValue(item, 1, good ? 1 : 0));
        SetText(popup->ItemDmgTxt, stat);
        // Builds the term from the skill id, so id 7 asks for "ItemAbility_07". An item with fewer
        // than two abilities gets empty text, which clears what the previous item left in the
        // label.
        const auto ability = [&item](size_t index) {
            return index < item.AbilitySlot.size()
                       ? rs::Localization::Get("ItemAbility_" + GetNumberstring(item.AbilitySlot[index].ItemSkillID))
                       : std::string{};
        };
        SetText(popup->ItemAbility1, ability(0));
        SetText(popup->ItemAbility2, ability(1));
        SetPicture(popup->CoinGemImage, popup->GemSprite);
    }
    SetText(popup->Pricevalue, std::to_string(record.PriceNum));
}

void CashShopControl::FinalBuyDailyItem(int slot) {
    std::vector<DailyItemSave> list = LoadListDailyItem();
    // The sold flag is read from the store again, so a second confirmation for the same slot ends
    // here without another charge.
    if (slot < 0 || static_cast<size_t>(slot) >= list.size() || list[static_cast<size_t>(slot)].IsSold) {
        return;
    }
    DailyItemSave& record = list[static_cast<size_t>(slot)];
    // For bundles the message window only decides whether sound and text are given; the payment
    // and the grant do not depend on it.
    const bool window = static_cast<bool>(MessageWindow);
    if (record.ItemType == 1) {
        const int coins = Balance(ETagMoney::coins);
        if (coins >= record.PriceNum) {
            if (window) {
                Play(KeyAudio::MenuUi_Cash);
                ShowMessage("Purchase Done!\n+" + std::to_string(record.value) + " Res Added!");
            }
            SetBalance(ETagMoney::coins, coins - record.PriceNum);
            Wallet::AddCurrency(CurrencyId(static_cast<EtagResource>(record.TypeRes)), record.value);
            record.IsSold = true;
            Show(PopupDailyItem, false);
        } else if (window) {
            Play(KeyAudio::MenuUi_Wrong);
            ShowMessage(rs::Localization::Get("Txt_InsufficientRes"));
        }
    } else if (record.ItemType == 2) {
        const int gems = Balance(ETagMoney::gems);
        const std::vector<MyIten> pool = DealPool(Catalogue());
        if (gems < record.PriceNum) {
            Play(KeyAudio::MenuUi_Wrong);
            ShowMessage(rs::Localization::Get("Txt_InsufficientRes"));
        } else if (!ItemServiceReady() || static_cast<size_t>(record.DataItemOrder) >= pool.size()) {
            // Charging for an item nobody can grant would take the gems for nothing.
            rs::DevLog().warn("the deal of slot {} is not sold: no item service or pool entry to grant it", slot);
            return;
        } else {
            Play(KeyAudio::MenuUi_Cash);
            ShowMessage(rs::Localization::Get("Txt_AddedEquipment"));
            SetBalance(ETagMoney::gems, gems - record.PriceNum);
            record.IsSold = true;
            // The stored position is looked up in a pool rebuilt just above, so the granted item
            // is the one the tile showed as long as the catalogue is the same.
            GrantOne(pool[static_cast<size_t>(record.DataItemOrder)], static_cast<int>(record._rarity));
            Show(PopupDailyItem, false);
        }
    }
    MyEventManager::OnChangeTopInfo();
    // Also runs when the balance was too low, in which case the list is stored unchanged. Only the
    // unsold deal above returns before this point.
    SaveListDailyItem(list);
    DailyDealInit();
}

std::string CashShopControl::GetNumberstring(int ID) {
    // Pads 0 to 9 to two characters, the form the ability terms use: 7 gives "07", 12 stays "12",
    // and a negative number is only converted.
    return ID < 10 && ID >= 0 ? "0" + std::to_string(ID) : std::to_string(ID);
}

void CashShopControl::ShowMessage(const std::string& text) {
    if (!MessageWindow) {
        return;
    }
    SetText(MessageTxt, text);
    MessageWindow->SetActive(true);
}

void CashShopControl::OnLanguageChanged() {
    InitShopChestTxt();
}

// ---- chests ----

std::vector<MyIten> CashShopControl::PoolFor(const std::vector<MyIten>& catalogue, int maxType, int r) {
    // Turns a chest type and a roll into a list of candidates. The tier is an upper limit, not an
    // exact match: with maxType 6 and r 500 it is 5, so entries of all types up to 5 qualify. An
    // unknown maxType gives an empty list.
    int tier = 0;
    // Picks one of six values by where r falls. For rolls from 0 to 999 the bands hold 201, 200,
    // 50, 300, 50 and 199 numbers.
    const auto band = [r](int a, int b, int c, int d, int e, int f) {
        if (r <= 200) {
            return a;
        }
        if (r <= 400) {
            return b;
        }
        if (r <= 450) {
            return c;
        }
        if (r <= 750) {
            return d;
        }
        if (r <= 800) {
            return e;
        }
        return f;
    };
    switch (maxType) {
        case 4:
            tier = 4;
            break;
        case 5:
            // Neighbouring bands share a tier here: rolls up to 400 give 3, 401 to 750 give 4, and
            // 751 upwards give 5, which is 401, 350 and 249 chances in 1000.
            tier = band(3, 3, 4, 4, 5, 5);
            break;
        case 6:
            tier = band(3, 4, 4, 5, 5, 6);
            break;
        case 7:
            tier = band(3, 4, 4, 5, 5, 7);
            break;
        default:
            return {};
    }
    std::vector<MyIten> pool;
    for (const MyIten& entry : catalogue) {
        // Tier 7 leaves out type 6, so the two special sets do not mix: the pool for one never
        // offers the other's own items.
        const bool inTier = tier == 7 ? entry.TypeUnique <= 7 && entry.TypeUnique != 6 : entry.TypeUnique <= tier;
        if (inTier) {
            pool.push_back(entry);
        }
    }
    return pool;
}

std::vector<MyIten> CashShopControl::GetListItemUse(int MaxItemType) const {
    // One roll fixes the tier of the whole returned pool. Calling this again may therefore give a
    // different pool for the same chest type.
    const int r = rs::Random::Range(0, 1000);
    return PoolFor(Catalogue(), MaxItemType, r);
}

CashShopControl::PityResult CashShopControl::PityRoll(int n, float goodShare) {
    // The epic chance in percent grows with the misses so far: 2 after none, 4 after one, 10 after
    // four. At the cap it is 100, and the draw from 0 to 100 cannot exceed it.
    const float x = n >= kPityCap ? 100.0f : static_cast<float>(2 * n + 2);
    PityResult result;
    if (rs::Random::Range(0.0f, 100.0f) <= x) {
        result.rarity = static_cast<int>(EItemRarity::EPIC);
        result.counter = 0;
        return result;
    }
    // The remainder is split by a second draw, so goodShare is the share of good results among the
    // rolls that missed epic. With four misses the rest is 90, and a share of 0.5 would make draws
    // up to 45 good.
    const float rest = 100.0f - x;
    result.rarity = rs::Random::Range(0.0f, rest) <= goodShare * rest ? static_cast<int>(EItemRarity::GOOD)
                                                                       : static_cast<int>(EItemRarity::NOMAL);
    // The new counter is only returned. The caller has to carry it into the next roll and store it
    // once the opening goes through.
    result.counter = n + 1;
    return result;
}

// Asked before anything is charged, because GrantOne and GrantMany do nothing without the service
// and the player would pay for no item.
bool CashShopControl::ItemServiceReady() const {
    if (MyItemManager::_instance) {
        return true;
    }
    rs::DevLog().warn("the shop refuses the opening: no item service to grant the items");
    return false;
}

void CashShopControl::Refuse(bool hideReveal) {
    ShowMessage(rs::Localization::Get("Txt_InsufficientRes"));
    Play(KeyAudio::MenuUi_Wrong);
    // Callers pass true where the reveal may already be open, as when a chest is opened again from
    // it; otherwise its background would stay over the shop.
    if (hideReveal && _popupOpenChest) {
        _popupOpenChest->HideBg();
    }
}

void CashShopControl::ShowReveal(EOpenChestStatus status) const {
    if (PopupOpenChest* reveal = _popupOpenChest.get()) {
        // The popup is made active and given its status before the caller passes it the items, so
        // the status is in place when the reveal starts.
        reveal->gameObject()->SetActive(true);
        reveal->_chestStatus = status;
    }
}

void CashShopControl::GrantOne(const MyIten& item, int rarity) const {
    if (MyItemManager* items = MyItemManager::_instance.get()) {
        // By catalogue position: several entries share an id (the starter set), and the item
        // granted must be the one the reveal shows.
        items->addItemByID(item.IdInMyGameData, rarity);
    }
}

void CashShopControl::GrantMany(const std::vector<MyIten>& items, const std::vector<int>& rarities) const {
    if (MyItemManager* service = MyItemManager::_instance.get()) {
        service->AddMultiItem(items, rarities);
    }
}

void CashShopControl::OpenNomalChest() {
    const int g = Balance(ETagMoney::gems);
    const int k = Balance(ETagMoney::keynomal);
    // Refused only if neither way of paying works. A key is used first: a player with both a key
    // and enough gems keeps the gems.
    if (g < kNomalChestGems && k <= 0) {
        Refuse(true);
        return;
    }
    if (!ItemServiceReady()) {
        if (_popupOpenChest) {
            _popupOpenChest->HideBg();
        }
        return;
    }
    const std::vector<MyIten> pool = GetListItemUse(4);
    if (pool.empty()) {
        rs::DevLog().warn("the normal chest has an empty pool; nothing is opened");
        if (_popupOpenChest) {
            _popupOpenChest->HideBg();
        }
        return;
    }
    // Copied out of the pool, so the reveal and the grant below work with the same item.
    const MyIten item = pool[static_cast<size_t>(Remaining(pool))];
    // Only 91 to 99 count as good, which is 9 chances in 100. This chest cannot give an epic item
    // and does not touch the epic counters.
    const int rarity = rs::Random::Range(0, 100) > 90 ? static_cast<int>(EItemRarity::GOOD)
                                                      : static_cast<int>(EItemRarity::NOMAL);
    Play(KeyAudio::MenuUi_Tik2);
    ShowReveal(EOpenChestStatus::NomalChest);
    if (_popupOpenChest) {
        _popupOpenChest->OpenSingerItem(item, rarity, false);
    }
    MyUserData::AddTaskExp(ETaskType::OpenChestTime, 1);
    GrantOne(item, rarity);
    // Uses the key count read at the start, so the way of paying matches the check above. The
    // chest labels are refreshed only for a key, since that label shows the number of keys and the
    // gem price is fixed.
    if (k <= 0) {
        SetBalance(ETagMoney::gems, g - kNomalChestGems);
    } else {
        SetBalance(ETagMoney::keynomal, k - 1);
        InitShopChestTxt();
    }
    RefreshTopBar();
}

void CashShopControl::OpenVipChest() {
    const int k = Balance(ETagMoney::keyvip);
    if (k > 0) {
        if (!ItemServiceReady()) {
            return;
        }
        rs::SaveStore& store = rs::SaveStore::Default();
        const int n = store.GetInt(KeyVipChestNum, 0);
        const std::vector<MyIten> pool = GetListItemUse(5);
        const int step = store.GetInt(KeySave::TutItem, 0);
        // The guided openings last while the tutorial key exists and fewer than three tutorial
        // items have been handed out. They still cost a key and go through the normal epic roll.
        const bool tutorial = store.HasKey(KeySave::TutUi) && step <= 2;
        // Has to name the list that GetTutItem will draw from at this step: 0 is the first, 1 the
        // second, 2 the third. The check below can then refuse before that call moves the step on.
        const std::vector<MyIten>& tutorialList = step <= 0 ? ListTutItem1 : step == 1 ? ListTutItem2 : ListTutItem3;
        if (tutorial ? tutorialList.empty() : pool.empty()) {
            rs::DevLog().warn("the gold chest has no {} to draw from; nothing is opened",
                              tutorial ? "tutorial item" : "pool entry");
            return;
        }
        // During the tutorial an empty pool is allowed, so a blank item stands in until the next
        // lines replace it.
        MyIten item = pool.empty() ? MyIten{} : pool[static_cast<size_t>(Remaining(pool))];
        if (tutorial) {
            // Called once and only after all refusals, because each call moves the tutorial on by
            // one item.
            item = GetTutItem();
        }
        const PityResult roll = PityRoll(n, kGoldGoodShare);
        Play(KeyAudio::MenuUi_selectTik);
        ShowReveal(EOpenChestStatus::VipChest);
        if (_popupOpenChest) {
            _popupOpenChest->OpenSingerItem(item, roll.rarity, true);
        }
        MyUserData::AddTaskExp(ETaskType::OpenChestTime, 1);
        GrantOne(item, roll.rarity);
        SetBalance(ETagMoney::keyvip, k - 1);
        RefreshTopBar();
        // Stored before the labels are refreshed, because InitShopChestTxt reads the counter back
        // to say how many openings are left until an epic item.
        store.SetInt(KeyVipChestNum, roll.counter);
        // The same order of payment is repeated in InitShopChestTxt: key first, then the extra
        // chest from the profile, then refusal. Changing one without the other would make the
        // label promise something else than the button does.
        InitShopChestTxt();
    } else if (MyUserData::LoadUserData().AdsvipNum > 0) {
        CompleteVipChestAds(true, "");
    } else {
        Refuse(false);
    }
}

void CashShopControl::CompleteVipChestAds(bool completed, const std::string& /*advertiser*/) {
    if (!completed || !ItemServiceReady()) {
        return;
    }
    const std::vector<MyIten> pool = GetListItemUse(5);
    if (pool.empty()) {
        rs::DevLog().warn("the gold chest has an empty pool; the extra chest is kept");
        return;
    }
    // Makes sure a window is running. If the old one is due at this moment, its reset sets the
    // extra chest count back to 1.
    VipChestTimeControl();
    ShowCountdown(true);
    rs::SaveStore& store = rs::SaveStore::Default();
    const int n = store.GetInt(KeyVipChestNum, 0);
    const MyIten item = pool[static_cast<size_t>(Remaining(pool))];
    const PityResult roll = PityRoll(n, kGoldGoodShare);
    Play(KeyAudio::MenuUi_selectTik);
    ShowReveal(EOpenChestStatus::VipChest);
    if (_popupOpenChest) {
        _popupOpenChest->OpenSingerItem(item, roll.rarity, true);
    }
    GrantOne(item, roll.rarity);
    MyUserData::AddTaskExp(ETaskType::OpenChestTime, 1);
    MyUserData::AddTaskExp(ETaskType::ViewAds, 1);
    // Loaded this late on purpose: the window check above may have saved a new chest count, and an
    // earlier copy would write the old one back.
    UserData profile = MyUserData::LoadUserData();
    profile.AdsvipNum -= 1;
    MyUserData::SaveUsetData(profile);
    RefreshTopBar();
    store.SetInt(KeyVipChestNum, roll.counter);
    InitShopChestTxt();
}

void CashShopControl::OpenMultiNomalVipChest(bool IsVip) {
    const ETagMoney keyKind = IsVip ? ETagMoney::keyvip : ETagMoney::keynomal;
    const int k = Balance(keyKind);
    if (k < 5) {
        Refuse(true);
        return;
    }
    // All five items come from this one pool, so a single tier roll covers the whole pack. The
    // special chest, in contrast, draws a new pool for each item.
    const std::vector<MyIten> pool = ItemServiceReady() ? GetListItemUse(IsVip ? 5 : 4) : std::vector<MyIten>{};
    if (pool.empty()) {
        rs::DevLog().warn("the five-pack is not opened: no item service or an empty pool");
        if (_popupOpenChest) {
            _popupOpenChest->HideBg();
        }
        return;
    }
    // The keys can be taken now because nothing after this point refuses the opening.
    SetBalance(keyKind, k - 5);
    InitShopChestTxt();
    std::vector<MyIten> items;
    std::vector<int> rarities;
    rs::SaveStore& store = rs::SaveStore::Default();
    int n = store.GetInt(KeyVipChestNum, 0);
    for (int i = 0; i < 5; ++i) {
        if (IsVip) {
            const PityResult roll = PityRoll(n, kGoldGoodShare);
            // Carries the counter from one roll to the next, so an epic in the third chest resets
            // the chance for the fourth. Only the final value is stored, and only for the gold
            // chest.
            n = roll.counter;
            rarities.push_back(roll.rarity);
            items.push_back(pool[static_cast<size_t>(Remaining(pool))]);
        } else {
            items.push_back(pool[static_cast<size_t>(Remaining(pool))]);
            rarities.push_back(rs::Random::Range(0, 100) > 90 ? static_cast<int>(EItemRarity::GOOD)
                                                              : static_cast<int>(EItemRarity::NOMAL));
        }
    }
    if (IsVip) {
        store.SetInt(KeyVipChestNum, n);
    }
    GrantMany(items, rarities);
    // A second refresh is needed: the one above showed the new key count, but the epic counter had
    // not been stored then.
    InitShopChestTxt();
    RefreshTopBar();
    MyUserData::AddTaskExp(ETaskType::OpenChestTime, 5);
    ShowReveal(IsVip ? EOpenChestStatus::VipChestx5 : EOpenChestStatus::NomalChestx5);
    if (_popupOpenChest) {
        _popupOpenChest->OpenMultiItem(items, rarities);
    }
}

void CashShopControl::OpenSpecialChest(int count, int type) {
    // Any count other than 1 pays the price for ten, so callers should pass only 1 or 10.
    const int price = count == 1 ? kSpecialOneGems : kSpecialTenGems;
    const int g = Balance(ETagMoney::gems);
    if (g < price) {
        Refuse(true);
        return;
    }
    if (!ItemServiceReady()) {
        if (_popupOpenChest) {
            _popupOpenChest->HideBg();
        }
        return;
    }
    // Each special set keeps its own epic counter, so misses in one do not raise the chance in the
    // other.
    const char* counterKey = type == kIceSet ? KeyIceBlastChest : KeyEternerChest;
    rs::SaveStore& store = rs::SaveStore::Default();
    int n = store.GetInt(counterKey, 0);
    std::vector<MyIten> items;
    std::vector<int> rarities;
    for (int i = 0; i < count; ++i) {
        const std::vector<MyIten> pool = GetListItemUse(type);
        // Leaving in the middle of the loop costs the player nothing, since the items so far exist
        // only in local lists and the grant, the counter and the charge all come after it.
        if (pool.empty()) {
            rs::DevLog().warn("the special chest of set {} has an empty pool; nothing is opened", type);
            if (_popupOpenChest) {
                _popupOpenChest->HideBg();
            }
            return;
        }
        const MyIten& item = pool[static_cast<size_t>(Remaining(pool))];
        PityResult roll = PityRoll(n, kSpecialGoodShare);
        // The sets' own items, types 6 and 7, are always epic and reset the counter, even if the
        // roll had missed. An ordinary epic roll resets it in the same way.
        if (item.TypeUnique == 6 || item.TypeUnique == 7) {
            roll.rarity = static_cast<int>(EItemRarity::EPIC);
            roll.counter = 0;
        }
        n = roll.counter;
        items.push_back(item);
        rarities.push_back(roll.rarity);
    }
    Play(KeyAudio::MenuUi_Tik2);
    // Items and rarities are matched by index, and the reveal gets the same two lists, so it shows
    // exactly what was granted.
    GrantMany(items, rarities);
    store.SetInt(counterKey, n);
    InitShopChestTxt();
    SetBalance(ETagMoney::gems, g - price);
    RefreshTopBar();
    const bool one = count == 1;
    const EOpenChestStatus status = type == kIceSet
                                        ? (one ? EOpenChestStatus::IceBlastx1 : EOpenChestStatus::IceBlastx10)
                                        : (one ? EOpenChestStatus::Eternerx1 : EOpenChestStatus::Eternerx10);
    ShowReveal(status);
    if (_popupOpenChest) {
        _popupOpenChest->OpenMultiItem(items, rarities);
    }
    MyUserData::AddTaskExp(ETaskType::OpenChestTime, one ? 1 : 10);
}

// Hands out the tutorial items in a fixed order of lists, one list per step, and stores the next
// step at once. From step 3 on, it returns the first entry of the first list and changes nothing.
MyIten CashShopControl::GetTutItem() {
    rs::SaveStore& store = rs::SaveStore::Default();
    const int t = store.GetInt(KeySave::TutItem, 0);
    const int i = rs::Random::Range(0, 4);
    const auto pick = [i](const std::vector<MyIten>& list) {
        // Lists shorter than four are refused by the data check; the draw still stays inside.
        return list.empty() ? MyIten{} : list[static_cast<size_t>(i) % list.size()];
    };
    switch (t) {
        case 0:
            store.SetInt(KeySave::TutItem, 1);
            return pick(ListTutItem1);
        case 1:
            store.SetInt(KeySave::TutItem, 2);
            return pick(ListTutItem2);
        case 2:
            store.SetInt(KeySave::TutItem, 3);
            return pick(ListTutItem3);
        default:
            return ListTutItem1.empty() ? MyIten{} : ListTutItem1.front();
    }
}

void CashShopControl::ApplySwitch(bool gold) const {
    CashShopView* screen = Screen();
    if (screen == nullptr) {
        return;
    }
    // Exactly one of the two buttons is shown for each chest, and the text and picture follow the
    // same flag, so they cannot disagree.
    const bool single = gold ? IsVipX1 : IsNomalX1;
    rs::Button* x1 = (gold ? screen->VipChestBtn : screen->NomalChestBtn).get();
    rs::Button* x5 = (gold ? screen->VipChestx5Btn : screen->NomalChestx5Btn).get();
    if (x1 != nullptr) {
        x1->gameObject()->SetActive(single);
    }
    if (x5 != nullptr) {
        x5->gameObject()->SetActive(!single);
    }
    SetText(gold ? screen->VipSwitchTxt : screen->NomalSwitchTxt, single ? "x1" : "x5");
    SetPicture(gold ? screen->VipPicture : screen->NomalPicture,
               SpriteAt(gold ? screen->VipChestSprites : screen->NomalChestSprites, single ? 0 : 1));
}

void CashShopControl::SwitchNomalx1() {
    // Five keys are needed to change the mode. With fewer, the chest is forced back to single
    // openings, even if it stood on five.
    if (Balance(ETagMoney::keynomal) >= 5) {
        IsNomalX1 = !IsNomalX1;
    } else {
        IsNomalX1 = true;
        ShowMessage(rs::Localization::Get("Txt_InsufficientRes"));
    }
    ApplySwitch(false);
}

void CashShopControl::SwitchVipx1() {
    if (Balance(ETagMoney::keyvip) >= 5) {
        IsVipX1 = !IsVipX1;
    } else {
        IsVipX1 = true;
        ShowMessage(rs::Localization::Get("Txt_InsufficientRes"));
    }
    ApplySwitch(true);
}

void CashShopControl::ShowCountdown(bool shown) const {
    if (CashShopView* screen = Screen()) {
        Show(screen->VipFreeChestTimerTxt, shown);
    }
}

// Derives the chest labels, prices and mode buttons from the stored counters, the wallet and the
// profile. It keeps no state of its own and may be called at any time, but changes have to be
// written beforehand.
void CashShopControl::InitShopChestTxt() {
    CashShopView* screen = Screen();
    if (screen == nullptr) {
        return;
    }
    ApplySwitch(false);
    ApplySwitch(true);
    const rs::SaveStore& store = rs::SaveStore::Default();
    const std::string epic = rs::Localization::Get("Txt_EPIC");
    const auto counter = [&](const rs::Ref<rs::Text>& label, const char* key) {
        // Shows how many openings remain on the way to an epic item: a counter of 3 gives 7, and a
        // fresh counter gives 10.
        SetText(label, rs::Localization::Get("Txt_ChestEpicIn", {{"ChestNum", std::to_string(10 - store.GetInt(key, 0))},
                                                                 {"Epic", epic}}));
    };
    counter(screen->EternerNumTxt, KeyEternerChest);
    counter(screen->IceNumTxt, KeyIceBlastChest);
    counter(screen->VipNumTxt, KeyVipChestNum);
    const int nomalKeys = Balance(ETagMoney::keynomal);
    if (nomalKeys <= 0) {
        SetText(screen->NomalPriceTxt, std::to_string(kNomalChestGems));
        SetPicture(screen->NomalPriceIcon, SpriteAt(screen->IconGemCoin, 0));
    } else {
        // Reads as the price of one key out of those owned, so three keys show "1/3".
        SetText(screen->NomalPriceTxt, "1/" + std::to_string(nomalKeys));
        SetPicture(screen->NomalPriceIcon, SpriteAt(screen->IconGemCoin, 1));
    }
    const int vipKeys = Balance(ETagMoney::keyvip);
    if (vipKeys > 0) {
        SetText(screen->VipPriceTxt, "1/" + std::to_string(vipKeys));
        SetPicture(screen->VipPriceIcon, screen->GoldKeySprite);
        ShowCountdown(false);
    } else if (MyUserData::LoadUserData().AdsvipNum > 0) {
        SetText(screen->VipPriceTxt, "Watch Ad");
        SetPicture(screen->VipPriceIcon, screen->AdSprite);
        ShowCountdown(false);
    } else {
        // Neither a key nor an extra chest is left, so the label shows the missing key, and only
        // in this case is the countdown to the next extra chest visible.
        SetText(screen->VipPriceTxt, "1/0");
        SetPicture(screen->VipPriceIcon, screen->GoldKeySprite);
        ShowCountdown(true);
    }
    const rs::Localization::Parameters nomal{{"Nomal", rs::Localization::Get("Txt_NOMAL")},
                                             {"Rare", rs::Localization::Get("Txt_GOOD")}};
    const rs::Localization::Parameters rare{{"Nomal", rs::Localization::Get("Txt_NOMAL")},
                                            {"Rare", rs::Localization::Get("Txt_GOOD")},
                                            {"Epic", epic}};
    SetText(screen->NomalChanceTxt, rs::Localization::Get("Txt_NomalChestChance", nomal));
    SetText(screen->VipChanceTxt, rs::Localization::Get("Txt_VipChestChance", rare));
    SetText(screen->EternerChanceTxt, rs::Localization::Get("Txt_SpecialChestChance", rare));
    SetText(screen->IceChanceTxt, rs::Localization::Get("Txt_SpecialChestChance", rare));
}

// ---- product cards ----

namespace {

// Hidden at once so this frame's layout and clicks meet only the new cards.
void ClearCards(const rs::Ref<rs::RectTransform>& warp) {
    if (!warp) {
        return;
    }
    const std::vector<rs::Transform*> children = warp->transform()->children();
    for (rs::Transform* child : children) {
        child->gameObject()->SetActive(false);
        rs::Destroy(child->gameObject());
    }
}

void PlaceAtOrigin(rs::GameObject& object) {
    // A fresh copy starts at scale 1 and anchored position 0, so offsets from its template do not
    // carry over into the list.
    object.transform()->SetLocalScale(glm::vec3(1.0f));
    if (rs::RectTransform* rect = object.GetComponent<rs::RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

// Name and badges for one gem pack, matched to the products only by position.
struct GemTag {
    const char* name;
    const char* tag;  // empty: no tag
    bool bestLike;
    bool bestValue;
};

// The rows follow the order of the gem products in the catalogue, so moving a product there also
// changes its name and badge here. A seventh product would have no name and no badge.
constexpr GemTag kGemTags[] = {
    {"Small Pack", "", false, false},    {"Big Pack", "+10%", false, false},
    {"XL Pack", "+60%", false, false},   {"Mega Pack", "+100%", false, false},
    {"Huge Pack", "+150%", true, false}, {"Ultra Pack", "+250%", false, true},
};

const GemTag* GemTagAt(int index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(kGemTags) ? &kGemTags[index] : nullptr;
}

std::string FirstAmountText(const rs::StoreProduct& product) {
    // Shows only the first reward's amount; a product without rewards reads "x0" instead of
    // reading past an empty list.
    return "x" + std::to_string(product.Rewards.empty() ? 0 : product.Rewards.front().Amount);
}

}  // namespace

std::vector<const rs::StoreProduct*> CashShopControl::Products(const std::string& category) const {
    // The pointers lead to products the store's catalogue owns. They are used within one build of
    // the cards and not kept.
    return rs::Store::Catalogue().InCategory(category);
}

rs::GameObject* CashShopControl::MakeCard(const std::string& templatePath,
                                          const rs::Ref<rs::RectTransform>& warp) const {
    const rs::GameObject* cardTemplate = rs::Assets::LoadTemplate(templatePath);
    if (!warp || cardTemplate == nullptr) {
        rs::DevLog().warn("the shop cannot build the card \"{}\"", templatePath);
        return nullptr;
    }
    rs::GameObject* object = rs::Instantiate(cardTemplate, warp->transform());
    object->SetActive(true);
    PlaceAtOrigin(*object);
    return object;
}

void CashShopControl::ChapterProductInit(bool FirstInit) {
    CashShopView* screen = Screen();
    if (screen == nullptr) {
        return;
    }
    ClearCards(screen->ChapterCardWarp);
    // Cleared with the old card, so the early returns below do not leave a reference to a
    // destroyed one.
    ChapterCard = nullptr;
    const int lastUnlock = MyUserData::LoadUserData().LastUnlockChapter;
    std::vector<const rs::StoreProduct*> packs = Products(_tagIap.categorychapter);
    // Only the packs of unlocked chapters are offered. With five packs and LastUnlockChapter 2 the
    // first two remain; zero or a negative value leaves none.
    if (lastUnlock < static_cast<int>(packs.size())) {
        packs.resize(static_cast<size_t>(std::max(lastUnlock, 0)));
    }
    // With no pack to show there is no card: the wrap below would select nothing.
    if (packs.empty()) {
        return;
    }
    const int last = static_cast<int>(packs.size()) - 1;
    // Paging wraps around: with three packs, -1 becomes 2 and 3 becomes 0. The index is limited
    // here because the number of packs can differ from one call to the next.
    if (CurrentChapterSelect < 0) {
        CurrentChapterSelect = last;
    } else if (CurrentChapterSelect > last) {
        CurrentChapterSelect = 0;
    }
    // The first build opens on the earliest pack that can still be bought. If all are sold, the
    // selection stays where the wrap left it.
    if (FirstInit) {
        const auto firstOpen = std::find_if(packs.begin(), packs.end(),
                                            [](const rs::StoreProduct* pack) { return pack->Type == 0; });
        if (firstOpen != packs.end()) {
            CurrentChapterSelect = static_cast<int>(firstOpen - packs.begin());
        }
    }
    rs::GameObject* object = MakeCard(ShopItemChapter, screen->ChapterCardWarp);
    ShopChapterItem* card = object ? object->GetComponent<ShopChapterItem>() : nullptr;
    if (card == nullptr) {
        return;
    }
    const rs::StoreProduct& pack = *packs[static_cast<size_t>(CurrentChapterSelect)];
    ChapterCard = card;
    card->Parrent = this;
    card->ProductID = pack.ProductID;
    card->SetChapterNum(CurrentChapterSelect + 1);
    SetPicture(card->BgItem, pack.Icon);
    const bool open = pack.Type == 0;
    SetText(card->CurrentPrice, open ? pack.FirstPriceText() : "[SOLD]");
    // Type 0 is the buyable state. A sold pack stays visible as a card, but its button no longer
    // responds.
    if (card->BuyBtn) {
        card->BuyBtn->SetInteractable(open);
    }
    // With only chapter 1 unlocked there is a single pack, so paging would lead back to the same
    // card.
    const bool paging = lastUnlock != 1;
    Show(card->NextBtn, paging);
    Show(card->BackBtn, paging);
    FillChapterRewards(*card, pack);
}

void CashShopControl::FillChapterRewards(ShopChapterItem& card, const rs::StoreProduct& pack) const {
    if (!card.ItemObj || !card.ItemListParrent) {
        return;
    }
    // The card's own row serves as the pattern for the copies and stays hidden itself; each copy
    // is switched on separately.
    card.ItemObj->SetActive(false);
    // Starts at 1, so the pack's first reward gets no row.
    for (size_t r = 1; r < pack.Rewards.size(); ++r) {
        rs::GameObject* row = rs::Instantiate(card.ItemObj.get(), card.ItemListParrent->transform());
        row->SetActive(true);
        PlaceAtOrigin(*row);
        rs::Transform* rowTransform = row->transform();
        // A row needs the icon as child 0 and the amount as child 1. With fewer children it stays
        // as authored, and the next reward is tried.
        if (rowTransform->childCount() < 2) {
            continue;
        }
        if (rs::UiImage* icon = rowTransform->GetChild(0)->gameObject()->GetComponent<rs::UiImage>()) {
            icon->SetSprite(pack.Rewards[r].Icon);
        }
        if (rs::Text* amount = rowTransform->GetChild(1)->gameObject()->GetComponent<rs::Text>()) {
            amount->text = std::to_string(pack.Rewards[r].Amount);
        }
    }
}

void CashShopControl::NextBackChapterUi(bool isNext) {
    // May step one past either end; ChapterProductInit brings it back into range. It is called
    // with false, since a first build would jump to the first open pack and undo the step.
    CurrentChapterSelect += isNext ? 1 : -1;
    ChapterProductInit(false);
}

std::string CashShopControl::HotFixGemPackName(int ID) {
    const GemTag* tag = GemTagAt(ID);
    return tag ? tag->name : "";
}

void CashShopControl::GemProductInit() {
    ListGemCard.clear();
    CashShopView* screen = Screen();
    if (screen == nullptr) {
        return;
    }
    ClearCards(screen->GemCardWarp);
    const std::vector<const rs::StoreProduct*> gems = Products(_tagIap.CategoryGem);
    for (size_t i = 0; i < gems.size(); ++i) {
        rs::GameObject* object = MakeCard(GemShopItem, screen->GemCardWarp);
        GemPurchaseItem* card = object ? object->GetComponent<GemPurchaseItem>() : nullptr;
        if (card == nullptr) {
            // Ends the whole build, because the template is the same for all the cards and the
            // next one would fail in the same way.
            return;
        }
        const rs::StoreProduct& product = *gems[i];
        const int index = static_cast<int>(i);
        card->Parrent = this;
        card->ItemID = product.ProductID;
        SetText(card->ItemName, HotFixGemPackName(index));
        SetPicture(card->ItemThump, product.Icon);
        SetText(card->ItemValue, FirstAmountText(product));
        SetText(card->ItemPrice, product.FirstPriceText());
        const GemTag* tag = GemTagAt(index);
        // An empty tag hides the badge and clears its text, so the smallest pack and packs beyond
        // the table look alike in this respect.
        const bool tagged = tag != nullptr && tag->tag[0] != '\0';
        Show(card->AddPercent, tagged);
        SetText(card->addValue, tagged ? tag->tag : "");
        Show(card->BestLike, tag != nullptr && tag->bestLike);
        Show(card->BestValue, tag != nullptr && tag->bestValue);
        ListGemCard.emplace_back(card);
    }
}

void CashShopControl::CoinProductInit() {
    ListCoinCard.clear();
    CashShopView* screen = Screen();
    if (screen == nullptr) {
        return;
    }
    ClearCards(screen->CoinCardWarp);
    const UserData profile = MyUserData::LoadUserData();
    const std::vector<const rs::StoreProduct*> coins = Products(_tagIap.CategoryCoin);
    for (size_t i = 0; i < coins.size(); ++i) {
        rs::GameObject* object = MakeCard(CoinShopItem, screen->CoinCardWarp);
        CoinPurchaseItem* card = object ? object->GetComponent<CoinPurchaseItem>() : nullptr;
        if (card == nullptr) {
            return;
        }
        const rs::StoreProduct& product = *coins[i];
        card->Parrent = this;
        card->ItemID = product.ProductID;
        card->OrderID = static_cast<int>(i);
        SetText(card->ItemName, product.Title);
        SetPicture(card->ItemThump, product.Icon);
        SetText(card->ItemValue, FirstAmountText(product));
        SetText(card->ItemPrice,
                product.Prices.empty() ? std::string() : std::to_string(product.Prices.front().Amount));
        if (i >= 1) {
            SetPicture(card->ImageBg, card->YellowBg);
        }
        // Each card is first put into its plain priced state, and the first one is changed
        // afterwards if a free or ad-paid refill is left.
        Show(card->NotiObj, false);
        Show(card->FreeTxt, false);
        Show(card->WatchAdsTxt, false);
        card->IsFreeItem = false;
        card->IsAdsItem = false;
        Show(card->ItemPrice, true);
        Show(card->PriceIcon, true);
        if (i == 0 && (profile.FreeCoinNum > 0 || profile.AdsCoinNum > 0)) {
            // Free takes come before ad-paid ones. With one free take and two ad takes the card
            // reads free; once the free one is used, it becomes the ad card.
            const bool free = profile.FreeCoinNum > 0;
            Show(card->NotiObj, true);
            Show(card->FreeTxt, free);
            Show(card->WatchAdsTxt, !free);
            card->IsFreeItem = free;
            card->IsAdsItem = !free;
            Show(card->ItemPrice, false);
            Show(card->PriceIcon, false);
        }
        ListCoinCard.emplace_back(card);
    }
}

int CashShopControl::RefillCoins() const {
    const std::vector<const rs::StoreProduct*> coins = Products(_tagIap.CategoryCoin);
    // A refill pays what the first coin product gives, so its amount follows the catalogue.
    // Without products or rewards it is 0.
    return coins.empty() || coins.front()->Rewards.empty() ? 0 : coins.front()->Rewards.front().Amount;
}

void CashShopControl::PayRefill() {
    const int amount = RefillCoins();
    Wallet::AddCurrency(CurrencyId(ETagMoney::coins), amount);
    if (CollectGemFx* fx = CollectGemFx::_instant.get()) {
        fx->ShowGoldFx();
    }
    Play(KeyAudio::MenuUi_BoxItemCollect);
    ShowMessage(std::to_string(amount) + " Coins " + rs::Localization::Get("Txt_added"));
    RefreshTopBar();
}

void CashShopControl::FreeCoinsClick(const std::string& /*ProductID*/, int /*OrderID*/) {
    Play(KeyAudio::MenuUi_Tik2);
    UserData profile = MyUserData::LoadUserData();
    // A card built before the take was counted (or a second tap in its frame) pays nothing more.
    if (profile.FreeCoinNum > 0) {
        PayRefill();
        // Read again after the payment, so the save does not undo anything PayRefill may have
        // written to the profile.
        profile = MyUserData::LoadUserData();
        profile.FreeCoinNum -= 1;
        MyUserData::SaveUsetData(profile);
    }
    // Rebuilt even when nothing was paid, so a card still showing an offer that is used up is
    // replaced.
    CoinProductInit();
}

void CashShopControl::AdsCoinsClick(const std::string& /*ProductID*/, int /*OrderID*/) {
    Play(KeyAudio::MenuUi_Tik2);
    CoinAdsComplete(true, "");
}

void CashShopControl::CoinAdsComplete(bool completed, const std::string& /*advertiser*/) {
    if (!completed) {
        return;
    }
    // The extra takes are counted in the profile; none left, none paid.
    if (MyUserData::LoadUserData().AdsCoinNum > 0) {
        PayRefill();
        MyUserData::AddTaskExp(ETaskType::ViewAds, 1);
        UserData profile = MyUserData::LoadUserData();
        profile.AdsCoinNum -= 1;
        MyUserData::SaveUsetData(profile);
    }
    CoinProductInit();
}

void CashShopControl::ChapterPurchaseDone(const std::string& ItemID) {
    // Runs for any purchase, before the product is looked up, so products outside the chapter
    // packs reach the automatic save too.
    Corvex::HookSlot<CloudAutoSave>::Get().AutoSaveCheck();
    const rs::StoreProduct* product = rs::Store::Catalogue().Find(ItemID);
    // Only a chapter pack changes what this screen shows as sold. The page is kept by passing
    // false, so the buyer sees the card just bought change and is not moved to the next open pack.
    if (product != nullptr && product->CategoryID == _tagIap.categorychapter) {
        ChapterProductInit(false);
        InitShopChestTxt();
    }
}
