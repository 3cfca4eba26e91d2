/*
 * Runs the drop-pin board from dealing prizes to paying them. Start deals the slots, then fills
 * the holder with a ball, places the circles and starts the sweep. ClickDrop frees the waiting
 * ball, directly the first time and through a rewarded video the second, and PinHit books a landed
 * ball in a reward row and pays it. ClickNumber tells the free drop from the video one, and
 * videoShowing_ blocks clicks until the video answers. The waiting ball must be the holder's first
 * child, because DelayBallDrop releases child 0.
 */
#include "run/rooms/DropPinControler.h"

#include <algorithm>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/KeyAudio.h"
#include "core/services/Wallet.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Analytics.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/tween/Tweens.h"
#include "run/SkillOffer.h"
#include "run/request/InGameControler.h"
#include "run/rooms/CircleAddPin.h"
#include "run/rooms/RoomSkillGrant.h"

RS_REGISTER_COMPONENT(DropPinControler);

namespace {

constexpr glm::quat kNoRotation{1, 0, 0, 0};

void AllowPause(bool allowed) {
    if (InGameControler* run = InGameControler::Instance.get()) {
        run->PauseReady = allowed;
    }
}

// A ball whose body is not simulated stays where its parent carries it; switching simulation on
// lets it fall.
void SetSimulated(rs::GameObject& ball, bool on) {
    if (rs::Rigidbody2D* body = ball.GetComponent<rs::Rigidbody2D>()) {
        body->SetSimulated(on);
    }
}

}  // namespace

void DropPinControler::Awake() {
    if (warpBall) {
        warpBall->SetActive(false);
    }
}

// Start runs once in the board's life: a board shown again keeps its slots, drops and rows.
void DropPinControler::Start() {
    if (warpBall) {
        // Balls already in the holder are held still, or they would fall without a click.
        for (int i = 0; i < warpBall->transform()->childCount(); ++i) {
            SetSimulated(*warpBall->transform()->GetChild(i)->gameObject(), false);
        }
    }
    if (RewardList) {
        // Goes from last to first because detaching a row shortens the child list. Detaching also
        // takes the row out of childCount at once, which AddRow uses to place new rows.
        for (int i = RewardList->transform()->childCount() - 1; i >= 0; --i) {
            rs::Transform* row = RewardList->transform()->GetChild(i);
            row->SetParent(nullptr, true);
            rs::Destroy(row->gameObject());
        }
    }
    StartRoutine(DelayGetSkill());
    if (DropBtn) {
        DropBtn->onClick.Add(this, &DropPinControler::ClickDrop);
    }
    StartRoutine(DelaySHowBall());
    if (CloseBtn) {
        CloseBtn->gameObject()->SetActive(false);
    }
    ClickNumber = 0;
    if (AdIcon) {
        AdIcon->SetActive(false);
    }
    if (BtnTxt) {
        BtnTxt->text = kDropLabel;
    }
}

void DropPinControler::Update() {
    // Repeated each frame, so a pause permission given elsewhere does not last while the board is
    // shown.
    AllowPause(false);
    if (rs::Time::timeScale() == 0) {
        rs::Time::SetTimeScale(1);
    }
}

void DropPinControler::CheckPauseReady() const {
    AllowPause(true);
}

rs::Routine DropPinControler::DelayGetSkill() {
    co_await rs::WaitForSeconds(kDealDelay);
    PinSlotGenerate();
}

void DropPinControler::PinSlotGenerate() {
    const std::vector<GameSkill*>& owned = Corvex::HookSlot<SkillOffer>::Get().ListActiveSkill();
    // An empty list gives false as well, so the code past the !canLevel branch never draws an
    // index from an empty list.
    const bool canLevel = std::any_of(owned.begin(), owned.end(), [](const GameSkill* skill) {
        return skill != nullptr && skill->SkillLevel <= RoomSkillGrant::kTopLevel;
    });
    for (const rs::Ref<PinSlot>& slotRef : _PinSlots) {
        PinSlot* slot = slotRef.get();
        if (!canLevel) {
            // The draws are made before the slot is checked, so an empty entry uses up as many
            // random numbers as a filled one. Coins come out as 500 to 1999 and gems as 3 to 6.
            const int kind = rs::Random::Range(0, 2);
            const int coins = rs::Random::Range(500, 2000);
            const int gems = rs::Random::Range(3, 7);
            if (slot != nullptr) {
                kind == 1 ? slot->SetPrize(PinSlot::kGems, gems, GemSprite)
                          : slot->SetPrize(PinSlot::kCoins, coins, GoldSprite);
            }
            continue;
        }
        // Of the ten rolls, 8 gives coins, 9 gives gems and 0 to 7 give the picked skill; a null
        // skill turns into gems.
        const int roll = rs::Random::Range(0, 10);
        // The pick covers the whole owned list, so it may be a skill above kTopLevel;
        // CheckCollectGameSkill settles at landing whether it is granted or sold.
        const int pick = rs::Random::Range(0, static_cast<int>(owned.size()));
        const int coins = rs::Random::Range(500, 2000);
        const int gems = rs::Random::Range(2, 6);
        if (slot == nullptr) {
            continue;
        }
        if (roll == 8) {
            slot->SetPrize(PinSlot::kCoins, coins, GoldSprite);
        } else if (roll == 9 || owned[static_cast<size_t>(pick)] == nullptr) {
            slot->SetPrize(PinSlot::kGems, gems, GemSprite);
        } else {
            slot->SetSkill(*owned[static_cast<size_t>(pick)]);
        }
    }
}

rs::Routine DropPinControler::DelaySHowBall() {
    co_await rs::WaitForSeconds(kFillDelay);
    if (warpBall) {
        warpBall->SetActive(true);
    }
    SpawnBall();
    PlaceCircles();
    WarpMove();
}

void DropPinControler::SpawnBall() {
    if (!PinBallPrefab || !warpBall) {
        return;
    }
    rs::GameObject* ball = rs::Instantiate(PinBallPrefab.get(), warpBall->transform());
    if (ball != nullptr) {
        ball->transform()->SetLocalPosition(glm::vec3(0.0f));
        SetSimulated(*ball, false);
    }
}

void DropPinControler::PlaceCircles() {
    if (!pinBallX2) {
        return;
    }
    // Places are drawn without repeats, since each one drawn is erased below. With three places
    // listed the loop ends after three rounds, and a null place uses up a round without making a
    // circle.
    for (int i = 0; i < kCircles && !ListPosx2.empty(); ++i) {
        const size_t at = static_cast<size_t>(rs::Random::Range(0, static_cast<int>(ListPosx2.size())));
        if (rs::Transform* place = ListPosx2[at].get()) {
            // Made under its parent at once, so its collider joins the board when it is enabled.
            rs::GameObject* circle =
                rs::Instantiate(pinBallX2.get(), x2pinWarp ? x2pinWarp.get() : transform());
            if (circle != nullptr) {
                circle->transform()->SetPositionAndRotation(place->position(), place->rotation());
            }
            if (CircleAddPin* doubler = circle != nullptr ? circle->GetComponent<CircleAddPin>() : nullptr) {
                doubler->warpBall = WallColl ? WallColl->transform() : nullptr;
            }
        }
        ListPosx2.erase(ListPosx2.begin() + static_cast<std::ptrdiff_t>(at));
    }
}

void DropPinControler::WarpMove() {
    if (!warpBall) {
        return;
    }
    rs::Transform* holder = warpBall->transform();
    // The first move is half a sweep, 3 units in 0.75 s. NextMove then swings 6 units in 1.5 s
    // between +3 and -3 from the start, so the average speed stays at 4 units a second.
    rs::Tweens::LocalMove(holder, holder->localPosition() + glm::vec3(kSweep, 0, 0), 0.75f)
        .SetEase(rs::Ease::OutQuad)
        .OnComplete([this, alive = rs::Ref<DropPinControler>(this)] {
            if (alive) {
                NextMove();
            }
        });
}

void DropPinControler::NextMove() {
    rs::Transform* holder = warpBall ? warpBall->transform() : nullptr;
    if (holder == nullptr) {
        return;
    }
    rs::Tweens::LocalMove(holder, holder->localPosition() - glm::vec3(2 * kSweep, 0, 0), 1.5f)
        .SetEase(rs::Ease::InOutQuad)
        .SetLoops(-1, rs::LoopType::Yoyo);
}

void DropPinControler::ClickDrop() {
    if (ClickNumber == 0) {
        ClickNumber = 1;
        if (DropBtn) {
            DropBtn->SetInteractable(false);
        }
        if (BtnTxt) {
            BtnTxt->text = kWaitLabel;
        }
        // The next ball is spawned 2 s later, while DelayBallDrop takes child 0 on the next frame,
        // so the old ball has left the holder by then.
        StartRoutine(DelayClickDrop());
        ReleaseBall();
        return;
    }
    // One video at a time: the button is not interactable until this one has answered.
    if (videoShowing_) {
        return;
    }
    videoShowing_ = true;
    if (DropBtn) {
        DropBtn->SetInteractable(false);
    }
    AllowPause(false);
    // The answer can arrive after the board is gone, so the callback checks its reference before
    // using it.
    rs::RewardedVideo::Show([alive = rs::Ref<DropPinControler>(this)](const rs::RewardedVideoResult& result) {
        if (alive) {
            alive->CompleteAdsMiniGame(result.completed, result.advertiser);
        }
    });
}

// Only a video watched to the end earns the second drop; any other answer gives the button back.
void DropPinControler::CompleteAdsMiniGame(bool completed, const std::string& /*advertiser*/) {
    videoShowing_ = false;
    AllowPause(false);
    if (!completed) {
        if (DropBtn) {
            DropBtn->SetInteractable(true);
        }
        return;
    }
    rs::Analytics::LogEvent("Ingame_Ads", "InGameAdsType", "Ads_pinkoGame");
    // ClickNumber becomes 2 and the button is hidden, so no third drop is offered.
    ++ClickNumber;
    if (DropBtn) {
        DropBtn->gameObject()->SetActive(false);
    }
    ReleaseBall();
}

// Both the free and the video drop end here: the ball is freed on the next frame and the close
// button appears 3 s later.
void DropPinControler::ReleaseBall() {
    StartRoutine(DelayBallDrop());
    StartRoutine(DelayShowCloseBtn());
}

rs::Routine DropPinControler::DelayClickDrop() {
    co_await rs::WaitForSeconds(kNextBallDelay);
    SpawnBall();
    if (DropBtn) {
        DropBtn->SetInteractable(true);
    }
    if (AdIcon) {
        AdIcon->SetActive(true);
    }
    if (BtnTxt) {
        BtnTxt->text = kAgainLabel;
    }
}

rs::Routine DropPinControler::DelayBallDrop() {
    co_await rs::NextFrame();
    if (!warpBall || warpBall->transform()->childCount() == 0) {
        co_return;
    }
    rs::GameObject* ball = warpBall->transform()->GetChild(0)->gameObject();
    SetSimulated(*ball, true);
    // Once out of the holder the ball no longer follows the sweep, and child 0 can be the next
    // ball spawned.
    ball->transform()->SetParent(WallColl ? WallColl->transform() : transform(), true);
}

rs::Routine DropPinControler::DelayShowCloseBtn() {
    co_await rs::WaitForSeconds(kCloseDelay);
    if (CloseBtn) {
        CloseBtn->gameObject()->SetActive(true);
    }
}

// Type 2 with skill 12 gives "2_12" and type 2 without a skill "2_XX", so each skill gets its own
// row while prizes of one type without a skill share one.
std::string DropPinControler::RewardKey(int32_t type, const GameSkill* skill) {
    return std::to_string(type) + (skill != nullptr ? "_" + std::to_string(skill->SkillID) : "_XX");
}

std::vector<PlinkoRewardItem*> DropPinControler::Rows() const {
    std::vector<PlinkoRewardItem*> rows;
    if (!RewardList) {
        return rows;
    }
    for (int i = 0; i < RewardList->transform()->childCount(); ++i) {
        if (auto* row =
                RewardList->transform()->GetChild(i)->gameObject()->GetComponent<PlinkoRewardItem>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

PlinkoRewardItem* DropPinControler::FindRow(const std::string& key) const {
    PlinkoRewardItem* found = nullptr;
    for (PlinkoRewardItem* row : Rows()) {
        if (row->RewardID == key) {
            found = row;  // the last match wins
        }
    }
    return found;
}

void DropPinControler::AddRow(const std::string& key, const PinSlot& slot, const GameSkill* skill) {
    if (!RewardPinItem || !RewardList) {
        return;
    }
    // Counted before the new row joins the list: with two rows present the third lands at y = -2.
    const int rowsBefore = RewardList->transform()->childCount();
    rs::GameObject* object = rs::Instantiate(RewardPinItem.get(), RewardList->transform());
    PlinkoRewardItem* row = object != nullptr ? object->GetComponent<PlinkoRewardItem>() : nullptr;
    if (row == nullptr) {
        return;
    }
    // Rows stack downwards from the list's origin, one unit apart.
    object->transform()->SetLocalPosition(glm::vec3(0.0f, -static_cast<float>(rowsBefore), 0.0f));
    if (skill != nullptr) {
        row->_GameSkill = *skill;
    }
    row->RewardID = key;
    row->RewardType = slot.Pintype;
    row->SetValue(slot.Pinvalue);
    if (row->ThumpImage && slot.ThumpImage) {
        row->ThumpImage->sprite = slot.ThumpImage->sprite;
        row->ThumpImage->region = slot.ThumpImage->region;
    }
}

void DropPinControler::PinHit(int slotIndex, const rs::Transform& slotTransform, const GameSkill* skill) {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= _PinSlots.size() || !_PinSlots[slotIndex]) {
        rs::DevLog().warn("a ball landed in slot {}, which the board does not list", slotIndex);
        return;
    }
    const PinSlot& slot = *_PinSlots[static_cast<size_t>(slotIndex)];
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_BoxItemCollect);
    if (PinHitFx) {
        rs::Destroy(rs::Instantiate(PinHitFx.get(), slotTransform.position(), kNoRotation), kFxLife);
    }
    const std::string key = RewardKey(slot.Pintype, skill);
    // Wins with the same key add up in one row: 700 coins and then 900 show as 1600.
    if (PlinkoRewardItem* row = FindRow(key)) {
        row->SetValue(row->RewardValue + slot.Pinvalue);
    } else {
        AddRow(key, slot, skill);
    }
    // Pays this landing's amount, not the row's total, or earlier wins would be paid again. It
    // runs even when no row could be made.
    Pay(slot, skill);
}

// Gems go to the wallet and coins to the current run, so without a run the coins are not paid.
// Other types count as skill prizes, and a null skill pays nothing.
void DropPinControler::Pay(const PinSlot& slot, const GameSkill* skill) const {
    switch (slot.Pintype) {
        case PinSlot::kGems:
            Wallet::AddCurrency("gems", slot.Pinvalue);
            break;
        case PinSlot::kCoins:
            if (InGameControler* run = InGameControler::Instance.get()) {
                run->AddCoin(slot.Pinvalue);
            }
            break;
        default:
            if (skill != nullptr) {
                CheckCollectGameSkill(*skill);
            }
            break;
    }
}

void DropPinControler::CheckCollectGameSkill(const GameSkill& skill) const {
    // An empty reason lets the skill be granted; any other text is passed on as the message and
    // the skill is sold for coins instead.
    const std::string_view reason = RoomSkillGrant::SellReason(skill);
    if (!reason.empty()) {
        HandlerDonMatchSkill(std::string(reason));
        return;
    }
    RoomSkillGrant::CheckCollectGameSkill(skill);
}

void DropPinControler::HandlerDonMatchSkill(const std::string& message) const {
    RoomSkillGrant::SellForCoins(message);
}
