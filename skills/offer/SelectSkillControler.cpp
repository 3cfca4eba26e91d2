/*
 * Runs the skill choice of a run: it builds the pool of skills that can still rise, offers them as
 * cards in a popup that stops time, and applies the one chosen. Update turns pending level-ups
 * into popups, a card's tap comes back through ChooseSkillEvent, and the handler raises the level,
 * files the skill in its group and closes the popup. SkillState narrows the pool as the groups
 * fill, while ListLv6 and MaxSkill shrink the offer near the end. The same pool feeds the skill
 * orbs released into the world.
 */
#include "skills/offer/SelectSkillControler.h"

#include <algorithm>
#include <cmath>

#include "core/framework/AudioManager.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/hooks/HookSlot.h"
#include "core/services/GetItemValue.h"
#include "core/services/KeyAudio.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Analytics.h"
#include "platform/data/Localization.h"
#include "platform/input/Input.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SpriteAtlas.h"
#include "run/CollectibleItem.h"
#include "run/request/InGameControler.h"
#include "skills/offer/SkillCombineManager.h"
#include "skills/offer/SkillManager.h"

RS_REGISTER_COMPONENT(SelectSkillControler);

namespace {

constexpr int kNumberKeyCards = 3;
constexpr float kCardBob = 20;
constexpr float kCardBobSeconds = 0.8f;
// Indexed by card position: card 1 starts at once, card 0 after 0.15 s and card 2 after 0.3 s,
// which keeps the three out of step.
constexpr float kCardBobDelays[] = {0.15f, 0, 0.3f};
constexpr float kStarBlinkAlpha = 0.1f;
constexpr float kStarBlinkSeconds = 0.6f;
constexpr int kLastStarLevel = 5;
constexpr int kFewestLv6ForFewerCards = 7;
constexpr const char* kAdsEvent = "Ingame_Ads";
constexpr const char* kAdsParameter = "InGameAdsType";
constexpr const char* kAdsRollSkill = "Ads_RollSkill";

void SetShown(const rs::Ref<rs::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

bool IsBuffGroup(const GameSkill& skill) {
    return !skill.IsActiveGroup();
}

}  // namespace

void SelectSkillControler::Awake() {
    if (!_instance) {
        _instance = this;
    }
    if (!WarpSkillChallenge) {
        WarpSkillChallenge = rs::GameObject::Create("WarpSkillChallenge");
    }
    // hook_ belongs to this object, so OnDestroy has to uninstall it before the object goes.
    Corvex::HookSlot<SkillOffer>::Install(&hook_);
    _MyGameData = MyGameData::Load();
    BindButton(BtnReset, &SelectSkillControler::ResetBtnClick);
    BindButton(ClosePopupBtn, &SelectSkillControler::ClosePopup);
    if (SKillSelectPopup) {
        // The back action captures this, which is why OnDestroy removes the panel again.
        rs::EventSystem::Current().AddPanel(*this, *SKillSelectPopup, [this] { GoBackFromPopup(); });
    }
}

// A level-up is not skipped: going back closes the popup only where its close button is offered.
void SelectSkillControler::GoBackFromPopup() {
    if (rs::Button* close = ClosePopupBtn ? ClosePopupBtn->GetComponent<rs::Button>() : nullptr;
        close != nullptr && ClosePopupBtn->activeInHierarchy()) {
        close->Press();
    }
}

void SelectSkillControler::PickCardByNumberKey() {
    // Keys count only while the popup is the top panel, so a key meant for a panel above it does
    // not choose a card.
    if (!PopupShown() || !BtnGroupObj || rs::EventSystem::Current().TopPanel() != SKillSelectPopup.get()) {
        return;
    }
    int position = 0;
    for (rs::Transform* card : BtnGroupObj->children()) {
        rs::Button* button = card->gameObject()->GetComponent<rs::Button>();
        // Disabled or buttonless children take no number: if child 0 is skipped, child 1 becomes
        // position 0 and answers to key 1.
        if (button == nullptr || !button->isActiveAndEnabled()) {
            continue;
        }
        if (position < kNumberKeyCards &&
            rs::Input::GetKeyDown(static_cast<int>(rs::KeyCode::Alpha1) + position)) {
            button->Press();
            return;
        }
        ++position;
    }
}

void SelectSkillControler::BindButton(const rs::Ref<rs::GameObject>& object,
                                      void (SelectSkillControler::*action)()) {
    if (rs::Button* button = object ? object->GetComponent<rs::Button>() : nullptr) {
        button->onClick.Add(this, action);
    }
}

void SelectSkillControler::OnDestroy() {
    rs::EventSystem::Current().RemovePanel(*this);
    Corvex::HookSlot<SkillOffer>::Uninstall(&hook_);
    if (_instance == this) {
        _instance = nullptr;
    }
}

void SelectSkillControler::OnEnable() {
    MyEventManager::ChooseSkillEvent.Add(this, &SelectSkillControler::MyEventManagerOnChooseSkillEvent);
}

void SelectSkillControler::OnDisable() {
    MyEventManager::ChooseSkillEvent.Remove(this, &SelectSkillControler::MyEventManagerOnChooseSkillEvent);
}

void SelectSkillControler::Start() {
    IsFirstSkillSelect = true;
    _MyGameData = MyGameData::Load();
    // The order matters. HideSlots clears the rows before InitCurrentWeapon shows the weapon's
    // slot, GetListGameSkillReady finds WeaponSkill, and the reset comes before the weapon is
    // given level 1, so that it does not run over it.
    HideSlots();
    GetListGameSkillReady();
    ResetSkillLevel();
    InitCurrentWeapon();
}

void SelectSkillControler::Update() {
    PickCardByNumberKey();
    InGameControler* run = InGameControler::Instance.get();
    // LevelAvariable holds level-ups not offered yet. One is spent for a popup, and the rest wait
    // while it is shown.
    if (run != nullptr && run->LevelAvariable > 0 && !PopupShown()) {
        --run->LevelAvariable;
        OpenPopup();
    }
}

bool SelectSkillControler::PopupShown() const {
    return SKillSelectPopup && SKillSelectPopup->activeSelf();
}

// Run start -----------------------------------------------------------------------------------

void SelectSkillControler::ResetSkillLevel() {
    if (_MyGameData == nullptr) {
        return;
    }
    for (GameSkill& skill : _MyGameData->listGameSkill) {
        skill.ResetRunState();
    }
}

std::vector<std::string> SelectSkillControler::LoadListItemString() {
    return GetItemValue::LoadListItemString();
}

void SelectSkillControler::GetListGameSkillReady() {
    // Fills the list with equipped weapons first, then active skills, then buff skills. A weapon
    // whose skill also has one of these kinds is listed twice, so readers of the pool must allow
    // for repeated SkillIDs.
    AllReadyGameskill.clear();
    WeaponSkill = nullptr;
    if (_MyGameData == nullptr) {
        return;
    }
    std::vector<GameSkill>& skills = _MyGameData->listGameSkill;
    for (const std::string& record : LoadListItemString()) {
        const MyIten* item = GetItemValue::CatalogueItem(_MyGameData, record, false);
        if (item == nullptr) {
            continue;
        }
        const MyIten& entry = *item;
        // A record marked deleted no longer belongs to the player, equipped digit or not.
        if (entry.ItemType != EItemType::Weapon || !GetItemValue::IsUsed(record) ||
            GetItemValue::IsDel(record)) {
            continue;
        }
        // TypeWeapon counts from 1 while the list starts at 0: type 3 takes skills[2], and a type
        // of 0 would give -1 and be passed over. With several equipped weapons the last one
        // becomes WeaponSkill.
        const int position = static_cast<int>(entry.TypeWeapon) - 1;
        if (position >= 0 && position < static_cast<int>(skills.size())) {
            WeaponSkill = &skills[position];
            AllReadyGameskill.push_back(WeaponSkill);
        }
    }
    // Without an equipped record the first skill stands in, so the run still has a weapon; with an
    // empty skill list WeaponSkill stays null and InitCurrentWeapon does nothing.
    if (WeaponSkill == nullptr && !skills.empty()) {
        rs::DevLog().warn("no equipped weapon record: the run takes the first gun skill");
        WeaponSkill = &skills.front();
        AllReadyGameskill.push_back(WeaponSkill);
    }
    for (const EGameSkillType kind : {EGameSkillType::ActiveSkill, EGameSkillType::BuffSkill}) {
        for (GameSkill& skill : skills) {
            if (skill.skillType == kind) {
                AllReadyGameskill.push_back(&skill);
            }
        }
    }
}

void SelectSkillControler::InitCurrentWeapon() {
    if (WeaponSkill == nullptr) {
        return;
    }
    // The level is set before AddActiveSkill because the slot it refreshes prints the level.
    WeaponSkill->SkillLevel = 1;
    AddActiveSkill(*WeaponSkill);
    if (SkillManager::_instant) {
        SkillManager::_instant->SetSkill(*WeaponSkill);
    }
}

// The popup -------------------------------------------------------------------------------------

void SelectSkillControler::OpenPopup() {
    if (InGameControler::Instance) {
        InGameControler::Instance->PauseReady = false;
    }
    const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    if (tank != nullptr && tank->LevelUpFx) {
        Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_levelup);
        tank->LevelUpFx->SetActive(true);
        if (auto* particles = tank->LevelUpFx->GetComponent<rs::ParticleSystem>()) {
            particles->Play();
        }
    }
    StartRoutine(ShowPopupAfterWait());
}

rs::Routine SelectSkillControler::ShowPopupAfterWait() {
    // The wait comes before the time scale is set to 0: the level-up effect plays while the game
    // still runs, and a wait in game time would not end once it is stopped.
    co_await rs::WaitForSeconds{kPopupWait};
    rs::Time::SetTimeScale(0);
    SetShown(SKillSelectPopup, true);
    DestroyCards();
    BuildCards();
    // Runs after BuildCards because both set BtnReset, and the reroll count or the ad state has
    // the last word here.
    ShowRerollButton();
}

void SelectSkillControler::ClosePopup() {
    if (InGameControler::Instance) {
        InGameControler::Instance->PauseReady = true;
    }
    rs::Time::SetTimeScale(1);
    SetShown(SKillSelectPopup, false);
    if (InGameControler::Instance) {
        InGameControler::Instance->EnableGuideHand();
    }
}

void SelectSkillControler::SetRerollLabel(int count) {
    if (ResetValueTxt) {
        ResetValueTxt->text = "(" + std::to_string(count) + ")";
    }
}

void SelectSkillControler::ShowRerollButton() {
    const float freeRerolls = InGameControler::Instance ? InGameControler::Instance->Item_REROOL1 : 0;
    // Free rerolls come before the ad. The count is a float shown rounded down, so 2.5 reads
    // "(2)"; with neither a free reroll nor a ready video the button is hidden.
    if (freeRerolls > 0) {
        SetShown(BtnReset, true);
        SetRerollLabel(static_cast<int>(std::floor(freeRerolls)));
        SetShown(ResetIcon, true);
        SetShown(AdResetIcon, false);
    } else if (rs::RewardedVideo::IsReady()) {
        SetShown(BtnReset, true);
        if (ResetValueTxt) {
            ResetValueTxt->text = "(Ad)";
        }
        SetShown(ResetIcon, false);
        SetShown(AdResetIcon, true);
    } else {
        SetShown(BtnReset, false);
    }
}

void SelectSkillControler::ResetBtnClick() {
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_game_popup);
    InGameControler* run = InGameControler::Instance.get();
    if (run != nullptr && run->Item_REROOL1 >= 1) {
        run->Item_REROOL1 -= 1;
        SetRerollLabel(static_cast<int>(std::floor(run->Item_REROOL1)));
        DestroyCards();
        BuildCards();
        // Checked after BuildCards, which may show the button again when MaxSkill is at least 2.
        if (run->Item_REROOL1 <= 0) {
            SetShown(BtnReset, false);
        }
        return;
    }
    rs::Analytics::LogEvent(kAdsEvent, kAdsParameter, kAdsRollSkill);
    DestroyCards();
    BuildCards();
    rs::Time::SetTimeScale(0);
    SetShown(BtnReset, false);
}

// Cards -------------------------------------------------------------------------------------------

void SelectSkillControler::DestroyCards() {
    if (!BtnGroupObj) {
        return;
    }
    for (rs::Transform* card : BtnGroupObj->children()) {
        // The bob set up in FillCard loops without end on the card's child, so tweens are ended
        // before their targets are destroyed.
        rs::Tweens::Kill(card->gameObject());
        for (rs::Transform* child : card->children()) {
            rs::Tweens::Kill(child);
        }
        rs::Destroy(card->gameObject());
    }
}

bool SelectSkillControler::ShowFirstOffer(const std::vector<GameSkill*>& pool) {
    // Only first skills the run can still take: a card the choose step would ignore stops the game.
    std::vector<GameSkill*> offered;
    // Follows the order of ListFirstPlayerSkill, dropping repeats. MaxSkill does not limit this
    // offer. With nothing left the method returns false and BuildCards goes on to the random draw.
    for (const int id : ListFirstPlayerSkill) {
        const auto inPool =
            std::find_if(pool.begin(), pool.end(), [id](const GameSkill* s) { return s->SkillID == id; });
        const bool repeated = std::any_of(offered.begin(), offered.end(),
                                          [id](const GameSkill* s) { return s->SkillID == id; });
        if (inPool != pool.end() && !repeated) {
            offered.push_back(*inPool);
        }
    }
    if (offered.empty()) {
        return false;
    }
    for (size_t i = 0; i < offered.size(); ++i) {
        IDSkillSelects.push_back(offered[i]);
        FillCard(static_cast<int>(i), *offered[i]);
    }
    return true;
}

void SelectSkillControler::BuildCards() {
    IDSkillSelects.clear();
    // The pool is taken anew for each offer, as levels and SkillState change between them. An
    // empty pool leaves first null, which is never read because the card count is then 0.
    const std::vector<GameSkill*> pool = SwitchSkillList(SkillState);
    GameSkill* first = pool.empty() ? nullptr : pool[rs::Random::Range(0, static_cast<int>(pool.size()))];

    // The flag is cleared before the fixed offer is tried, so it is tried at most once per Start.
    if (IsFirstSkillSelect && MyUserData::LoadUserData().LastUnlockChapter == 1) {
        IsFirstSkillSelect = false;
        if (ShowFirstOffer(pool)) {
            return;
        }
    }
    // No cards are built here, so the close button is shown to let the player leave the popup.
    if (ListLv6 >= kAllLevel6) {
        SetShown(ClosePopupBtn, true);
        return;
    }
    FitCardsToLevel6();
    // With MaxSkill below 2 the popup can be closed without choosing; from 2 on it cannot, and
    // GoBackFromPopup follows because it looks at the same button.
    SetShown(ClosePopupBtn, MaxSkill < 2);
    SetShown(BtnReset, MaxSkill >= 2);

    // Counts SkillIDs rather than entries, since the pool can repeat one. With a MaxSkill of 3 and
    // IDs 4, 4, 7 only two cards are built; the redraw loop below would never end looking for a
    // third.
    std::vector<int> distinct;
    for (const GameSkill* skill : pool) {
        if (std::find(distinct.begin(), distinct.end(), skill->SkillID) == distinct.end()) {
            distinct.push_back(skill->SkillID);
        }
    }
    const int cards = std::min(MaxSkill, static_cast<int>(distinct.size()));
    for (int i = 0; i < cards; ++i) {
        // Card 0 takes first. Later cards start from it as well, find it already placed and draw
        // until the SkillID is new; cards never exceeds the number of distinct IDs, so a new one
        // is there to be found.
        GameSkill* skill = first;
        while (i > 0 &&
               std::any_of(IDSkillSelects.begin(), IDSkillSelects.end(),
                           [skill](const GameSkill* placed) { return placed->SkillID == skill->SkillID; })) {
            skill = pool[rs::Random::Range(0, static_cast<int>(pool.size()))];
        }
        IDSkillSelects.push_back(skill);
        FillCard(i, *skill);
    }
}

// ListID is the card's position, used only for the bob's delay; positions outside 0 to 2 start
// without one. The card carries SkillID in BtnID, and that number is all the choose event brings
// back.
void SelectSkillControler::FillCard(int ListID, const GameSkill& skill) {
    if (!_BtnSelectSkill || !BtnGroupObj) {
        return;
    }
    BtnSelectSkill* card = rs::Instantiate(_BtnSelectSkill.get(), BtnGroupObj.get());
    if (card == nullptr) {
        return;
    }
    card->gameObject()->SetActive(true);
    if (rs::Transform* face =
            card->transform()->childCount() > 0 ? card->transform()->GetChild(0) : nullptr) {
        const float delay = ListID >= 0 && ListID < 3 ? kCardBobDelays[ListID] : 0;
        // Relative to the face's own position, swinging 20 units and back. SetUpdate(true) keeps
        // it going while the popup holds the time scale at 0.
        rs::Tweens::LocalMove(face, {0, kCardBob, 0}, kCardBobSeconds)
            .SetRelative()
            .SetEase(rs::Ease::InOutQuad)
            .SetLoops(-1, rs::LoopType::Yoyo)
            .SetUpdate(true)
            .SetDelay(delay);
    }
    if (skill.skillType == EGameSkillType::BuffSkill && card->BgImage) {
        card->BgImage->SetSprite(card->bgSpriteBlue);
    }
    card->BtnID = skill.SkillID;
    if (card->ImageSkill) {
        card->ImageSkill->SetSprite(skill.ImageThump);
    }
    // Title keys use the plain number, description keys two digits each for ID and level: skill 7
    // at level 2 reads SkillName_7 and GameSkillTxt_0702.
    if (card->Title) {
        card->Title->text = rs::Localization::Get("SkillName_" + std::to_string(skill.SkillID));
    }
    if (card->Description) {
        card->Description->text =
            rs::Localization::Get("GameSkillTxt_" + GetTxtNum(skill.SkillID) + GetTxtNum(skill.SkillLevel));
    }
    if (card->CompreSkill) {
        const GameSkill* partner = _MyGameData ? _MyGameData->FindSkill(skill.BulfSkill) : nullptr;
        card->CompreSkill->gameObject()->SetActive(partner != nullptr);
        if (partner != nullptr) {
            card->CompreSkill->SetSprite(partner->ImageThump);
        }
    }
    SetShown(card->NewText, skill.SkillLevel == 0);
    SetShown(card->LastStar, false);
    ShowStars(*card, skill.SkillLevel);
}

void SelectSkillControler::ShowStars(BtnSelectSkill& card, int level) const {
    for (const rs::Ref<rs::UiImage>& star : card.StarList) {
        if (star) {
            star->gameObject()->SetActive(false);
        }
    }
    if (level >= kLastStarLevel) {
        SetShown(card.LastStar, true);
        return;
    }
    // Level 2 lights stars 0 to 2 and blinks star 2, the one this choice would add; level 0 shows
    // a single blinking star. A negative level is treated as 0, and a StarList too short for the
    // level blinks nothing.
    const int shownUpTo = std::max(level, 0);
    for (int i = 0; i <= shownUpTo && i < static_cast<int>(card.StarList.size()); ++i) {
        if (card.StarList[i]) {
            card.StarList[i]->gameObject()->SetActive(true);
        }
    }
    if (shownUpTo < static_cast<int>(card.StarList.size()) && card.StarList[shownUpTo]) {
        rs::Tweens::Fade(card.StarList[shownUpTo].get(), kStarBlinkAlpha, kStarBlinkSeconds)
            .SetLoops(-1, rs::LoopType::Yoyo)
            .SetUpdate(true);
    }
}

// Pool and choice ---------------------------------------------------------------------------------

std::vector<GameSkill*> SelectSkillControler::SwitchSkillList(int skillState) const {
    // Offers, draws and the choose event all go through this pool, so a skill left out here cannot
    // be raised by a choice. State 0 gives the whole list, 1 means the active group is full, 2 the
    // buff group and 3 both; a full group gives only skills it already holds. Entries can repeat.
    std::vector<GameSkill*> pool;
    const auto add = [&pool](GameSkill* skill) {
        // Skills at kMaxLevel drop out; one level below it is the last that can still rise.
        if (skill != nullptr && skill->SkillLevel <= GameSkill::kMaxLevel - 1) {
            pool.push_back(skill);
        }
    };
    const auto addKind = [&](EGameSkillType kind) {
        for (GameSkill* skill : AllReadyGameskill) {
            if (skill->skillType == kind) {
                add(skill);
            }
        }
    };
    switch (skillState) {
        case 0:
            std::for_each(AllReadyGameskill.begin(), AllReadyGameskill.end(), add);
            break;
        case 1:
            std::for_each(SelectedActiveSKill.begin(), SelectedActiveSKill.end(), add);
            addKind(EGameSkillType::BuffSkill);
            break;
        case 2:
            add(WeaponSkill);
            addKind(EGameSkillType::ActiveSkill);
            std::for_each(SelectedbuffSKill.begin(), SelectedbuffSKill.end(), add);
            break;
        case 3:
            std::for_each(SelectedActiveSKill.begin(), SelectedActiveSKill.end(), add);
            std::for_each(SelectedbuffSKill.begin(), SelectedbuffSKill.end(), add);
            break;
        default:
            break;
    }
    return pool;
}

GameSkill* SelectSkillControler::GetGameSkillByOrderID(int OrderID) const {
    const std::vector<GameSkill*> pool = SwitchSkillList(SkillState);
    if (OrderID < 0 || OrderID >= static_cast<int>(pool.size())) {
        return nullptr;
    }
    return pool[OrderID];
}

GameSkill* SelectSkillControler::GetGameSkillByID(int SkillID) const {
    GameSkill* found = nullptr;
    for (GameSkill* skill : SwitchSkillList(SkillState)) {
        if (skill->SkillID == SkillID) {
            // The scan goes on after a match, so among repeated SkillIDs the last entry wins.
            found = skill;
        }
    }
    return found;
}

std::string SelectSkillControler::GetTxtNum(int Num) {
    return Num <= 9 ? "0" + std::to_string(Num) : std::to_string(Num);
}

void SelectSkillControler::MyEventManagerOnChooseSkillEvent(int SkillNum) {
    // A SkillNum outside the current pool changes nothing, and an open popup stays open with time
    // stopped.
    GameSkill* skill = GetGameSkillByID(SkillNum);
    if (skill == nullptr) {
        return;
    }
    // The level goes up first because AddActiveSkill prints it in the slot and hands the list to
    // the combination check. ListLv6 and SkillState are worked out after the skill has joined its
    // group, since they read the updated lists; closing the popup comes last.
    ++skill->SkillLevel;
    AddActiveSkill(*skill);
    if (SkillManager::_instant) {
        SkillManager::_instant->SetSkill(*skill);
    }
    ListLv6 = CountLevel6();
    RaiseSkillState();
    Corvex::AudioManager::PlaySound(KeyAudio::MenuUi_effcet_up2);
    ClosePopup();
}

bool SelectSkillControler::Owns(int SkillID) const {
    return std::any_of(ListActiveSkill.begin(), ListActiveSkill.end(),
                       [SkillID](const GameSkill* owned) { return owned->SkillID == SkillID; });
}

void SelectSkillControler::AddActiveSkill(GameSkill& gameSkill) {
    // Only the first pick files the skill, so the lists hold each SkillID once and keep the order
    // of picking. The slots are refreshed on every call, because a later pick changes the level
    // shown.
    if (!Owns(gameSkill.SkillID)) {
        ListActiveSkill.push_back(&gameSkill);
        gameSkill.IsActive = true;
        (IsBuffGroup(gameSkill) ? SelectedbuffSKill : SelectedActiveSKill).push_back(&gameSkill);
    }
    RefreshSlots();
    if (SkillCombineManager::_instance) {
        SkillCombineManager::_instance->CheckSkillCombine(ListActiveSkill);
    }
}

int SelectSkillControler::CountLevel6() const {
    return static_cast<int>(
        std::count_if(ListActiveSkill.begin(), ListActiveSkill.end(),
                      [](const GameSkill* s) { return s->SkillLevel > GameSkill::kMaxLevel - 1; }));
}

void SelectSkillControler::RaiseSkillState() {
    // Groups never lose a skill, so the state only ever rises.
    if (static_cast<int>(SelectedActiveSKill.size()) > kGroupSlots - 1) {
        // The two values combine: 1 with a full active group, 2 with a full buff group, 3 with
        // both, matching the cases of SwitchSkillList.
        SkillState |= 1;
    }
    if (static_cast<int>(SelectedbuffSKill.size()) > kGroupSlots - 1) {
        SkillState |= 2;
    }
}

// Slot rows ---------------------------------------------------------------------------------------

std::string SelectSkillControler::LevelText(const GameSkill& skill) {
    return "Lv." + std::to_string(skill.SkillLevel);
}

void SelectSkillControler::ShowSlot(rs::UiImage* image, const GameSkill& skill) {
    if (image == nullptr) {
        return;
    }
    image->gameObject()->SetActive(true);
    image->SetSprite(skill.ImageThump);
    if (image->transform()->childCount() > 0) {
        if (auto* level =
                image->transform()->GetChild(0)->gameObject()->GetComponentInChildren<rs::Text>(true)) {
            level->text = LevelText(skill);
        }
    }
}

void SelectSkillControler::ShowHudSlot(rs::Transform* frame, const GameSkill& skill) {
    if (frame == nullptr || frame->childCount() == 0) {
        return;
    }
    ShowSlot(frame->GetChild(0)->gameObject()->GetComponent<rs::UiImage>(), skill);
}

void SelectSkillControler::HideSlots() {
    for (const auto* row : {&UIActiveImages, &UIBuffImages}) {
        for (const rs::Ref<rs::UiImage>& image : *row) {
            if (image) {
                image->gameObject()->SetActive(false);
            }
        }
    }
    for (const auto* row : {&UIActiveInGame, &UIBuffInGame}) {
        for (const rs::Ref<rs::Transform>& frame : *row) {
            if (frame && frame->childCount() > 0) {
                frame->GetChild(0)->gameObject()->SetActive(false);
            }
        }
    }
}

void SelectSkillControler::RefreshSlots() {
    const auto refresh = [](const std::vector<GameSkill*>& group,
                            const std::vector<rs::Ref<rs::UiImage>>& popup,
                            const std::vector<rs::Ref<rs::Transform>>& hud) {
        // Slot i shows the skill at index i of the group; skills beyond the end of a row get no
        // slot there.
        for (size_t i = 0; i < group.size(); ++i) {
            if (i < popup.size()) {
                ShowSlot(popup[i].get(), *group[i]);
            }
            if (i < hud.size()) {
                ShowHudSlot(hud[i].get(), *group[i]);
            }
        }
    };
    refresh(SelectedActiveSKill, UIActiveImages, UIActiveInGame);
    refresh(SelectedbuffSKill, UIBuffImages, UIBuffInGame);
}

// Draws --------------------------------------------------------------------------------------------

void SelectSkillControler::FitCardsToLevel6() {
    // Below 7 top-level skills MaxSkill keeps its value. From 7 on it is what remains of
    // MaxActiveSkill, so with 8 it is MaxActiveSkill minus 8; at kAllLevel6 the callers return
    // before they get here.
    if (ListLv6 >= kFewestLv6ForFewerCards && ListLv6 < kAllLevel6) {
        MaxSkill = MaxActiveSkill - ListLv6;
    }
}

std::vector<GameSkill*> SelectSkillControler::DrawDistinct(const std::vector<GameSkill*>& pool, int count) {
    // Keeps one entry per SkillID, so all skills have the same chance, then draws without putting
    // back. IDs 3, 3, 5 with a count of 3 give two skills; callers have to expect a shorter list.
    std::vector<GameSkill*> left;
    for (GameSkill* skill : pool) {
        const bool seen = std::any_of(left.begin(), left.end(),
                                      [skill](const GameSkill* s) { return s->SkillID == skill->SkillID; });
        if (!seen) {
            left.push_back(skill);
        }
    }
    std::vector<GameSkill*> drawn;
    while (static_cast<int>(drawn.size()) < count && !left.empty()) {
        const int at = rs::Random::Range(0, static_cast<int>(left.size()));
        drawn.push_back(left[at]);
        left.erase(left.begin() + at);
    }
    return drawn;
}

void SelectSkillControler::GetCollectSkill(int SkillNum) {
    const std::vector<GameSkill*> pool = SwitchSkillList(SkillState);
    if (ListLv6 >= kAllLevel6) {
        return;
    }
    FitCardsToLevel6();
    const std::vector<GameSkill*> drawn = DrawDistinct(pool, SkillNum);
    // All or nothing: with fewer distinct skills than asked for, no orb is released.
    if (static_cast<int>(drawn.size()) < SkillNum) {
        return;
    }
    for (GameSkill* skill : drawn) {
        ReleaseGameSkillItem(*skill);
    }
}

rs::GameObject* SelectSkillControler::TakeOrb(GameSkill& gameSkill, const glm::vec3& position) {
    // Returns null without a template or when the pool gives no object, so the result needs a
    // check before use.
    if (!SkillCollectItem) {
        rs::DevLog().warn("no skill-orb template: no orb for skill {}", gameSkill.SkillID);
        return nullptr;
    }
    rs::GameObject* orb = ObjectPoolManager::Spawn(SkillCollectItem.get(), position, glm::quat(1, 0, 0, 0));
    if (orb == nullptr) {
        return nullptr;
    }
    if (auto* item = orb->GetComponent<CollectibleItem>()) {
        item->_gameSkill = gameSkill;
        if (item->_SkillSprite) {
            // Skill icons live in the interface atlas; a bare name is no texture file.
            rs::SpriteAtlas::ShowPictureOn(*item->_SkillSprite, gameSkill.ImageThump);
        }
    }
    return orb;
}

void SelectSkillControler::ReleaseGameSkillItem(GameSkill& gameSkill) {
    const glm::vec3 build =
        InGameControler::Instance ? InGameControler::Instance->GetBuildPoint() : glm::vec3(0);
    // Each orb draws its own sideways offset, so several released together at the one build point
    // spread out.
    const float side = rs::Random::Range(-kOrbSideSpread, kOrbSideSpread);
    TakeOrb(gameSkill, {build.x + side, build.y, build.z - kOrbTowardCamera});
}

std::vector<GameSkill*> SelectSkillControler::GetListSkillGate(int SelectNum) {
    const std::vector<GameSkill*> pool = SwitchSkillList(SkillState);
    rs::DevLog().info("UseList: {}", pool.size());
    return DrawDistinct(pool, SelectNum);
}

void SelectSkillControler::SpawnSkillByPos(GameSkill& gameSkill, float pos_x, float pos_y, float pos_z) {
    rs::GameObject* orb = TakeOrb(gameSkill, {pos_x, pos_y, pos_z});
    // Parenting under WarpSkillChallenge is what lets UnspawnListChallengeSkill find the orb
    // later; true keeps it at its world position.
    if (orb != nullptr && WarpSkillChallenge) {
        orb->transform()->SetParent(WarpSkillChallenge->transform(), true);
    }
}

// The orbs not taken go back to their pool: hidden under the root they would stay handed out.
void SelectSkillControler::UnspawnListChallengeSkill() {
    if (WarpSkillChallenge) {
        // A copy of the child list, so the loop holds even if Unspawn moves an orb out of the
        // root.
        const std::vector<rs::Transform*> left = WarpSkillChallenge->transform()->children();
        for (rs::Transform* orb : left) {
            ObjectPoolManager::Unspawn(orb);
        }
    }
    SetShown(WarpSkillChallenge, false);
}

int SelectSkillControler::SkillSlotAvaliable() {
    if (ListLv6 >= kAllLevel6) {
        return 0;
    }
    FitCardsToLevel6();
    return MaxSkill;
}

GameSkill* SelectSkillControler::CheckMaxLevel(const GameSkill& /*gameSkill*/) const {
    // Picks a random skill that can still rise, whatever argument is given; null means the pool is
    // empty.
    const std::vector<GameSkill*> pool = SwitchSkillList(SkillState);
    return pool.empty() ? nullptr : pool[rs::Random::Range(0, static_cast<int>(pool.size()))];
}
