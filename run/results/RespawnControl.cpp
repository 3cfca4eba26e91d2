/*
 * Stops the game when the revive panel opens and settles whether the run goes on or is lost.
 * OnEnable picks the offer: an item revive if the run holds one, a rewarded video if one is ready,
 * otherwise an immediate loss. Both ways of reviving meet in RestorePlayer, which restarts the
 * clock, closes the panel and refills the player's hit points. LosePopup is the single way out to
 * defeat.
 */
#include "run/results/RespawnControl.h"

#include <charconv>

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyEventManager.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Analytics.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "platform/ui/EventSystem.h"
#include "run/request/InGameControler.h"

RS_REGISTER_COMPONENT(RespawnControl);

std::string RespawnControl::RevivesText(float revives) {
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, revives);
    // to_chars writes no terminator, so the end pointer bounds the text; a failed conversion reads
    // "x0".
    return std::string("x").append(error == std::errc() ? std::string(digits, end) : std::string("0"));
}

void RespawnControl::Start() {
    if (RespawnBtn) {
        RespawnBtn->onClick.Add(this, &RespawnControl::RespawnFc);
    }
    if (GiveUpBtn) {
        GiveUpBtn->onClick.Add(this, &RespawnControl::LosePopup);
    }
}

void RespawnControl::ShowIcons(bool itemRevive) const {
    if (RespawnIcon) {
        RespawnIcon->SetActive(itemRevive);
    }
    if (AdsIcon) {
        AdsIcon->SetActive(!itemRevive);
    }
}

void RespawnControl::OnEnable() {
    // Going back from the revive offer gives the run up, as its give-up button does.
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] {
        if (GiveUpBtn) {
            GiveUpBtn->Press();
        }
    });
    rs::Time::SetTimeScale(0);
    const InGameControler* run = InGameControler::Instance.get();
    // Without a run the count is 0, which leads to the video branch below.
    const float revives = run != nullptr ? run->Item_REVIAL1 : 0;
    if (revives > 0) {
        if (ValueTxt) {
            ValueTxt->text = RevivesText(revives);
        }
        ShowIcons(true);
        return;
    }
    // With neither an item revive nor a video there is nothing to offer, so the panel closes again
    // while it is still being enabled.
    if (!rs::RewardedVideo::IsReady()) {
        LosePopup();
        return;
    }
    if (ValueTxt) {
        ValueTxt->text = "Ad";
    }
    ShowIcons(false);
}

void RespawnControl::OnDisable() {
    rs::EventSystem::Current().RemovePanel(*this);
}

void RespawnControl::Update() {
    // Repeated each frame, so a time scale set elsewhere does not restart the game behind the open
    // panel.
    rs::Time::SetTimeScale(0);
}

void RespawnControl::RestorePlayer() {
    Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    rs::Time::SetTimeScale(1);
    gameObject()->SetActive(false);
    // The clock runs and the panel is closed even when there is no player to heal.
    if (player == nullptr) {
        return;
    }
    player->hitPoint = player->hitPointBase;
    if (RespawnFx) {
        ObjectPoolManager::Spawn(RespawnFx.get(), player->transform()->position(), glm::quat(1, 0, 0, 0));
    }
}

void RespawnControl::RespawnFc() {
    InGameControler* run = InGameControler::Instance.get();
    if (run != nullptr && run->Item_REVIAL1 > 0) {
        run->Item_REVIAL1 -= 1;
        RestorePlayer();
        return;
    }
    // The result can arrive after the panel is gone, so the callback holds a Ref and does nothing
    // when that yields null.
    const rs::Ref<RespawnControl> self(this);
    rs::RewardedVideo::Show([self](const rs::RewardedVideoResult& result) {
        if (RespawnControl* panel = self.get()) {
            panel->REVIAL1Complete(result);
        }
    });
}

// Only a video watched to the end revives; a skipped or failed one leaves the choice open.
void RespawnControl::REVIAL1Complete(const rs::RewardedVideoResult& result) {
    if (!result.completed) {
        rs::DevLog().info("the revive video did not complete (advertiser '{}'); no revive",
                          result.advertiser);
        return;
    }
    rs::Analytics::LogEvent("Ingame_Ads", "InGameAdsType", "Ads_Hoisinh");
    if (InGameControler* run = InGameControler::Instance.get()) {
        // Only a video revive is counted and protected; one paid with an item goes straight to
        // RestorePlayer.
        ++run->AdsRespawnTime;
        run->ImotalHoisinh = true;
        run->TimeImotalHoisinh = kVideoProtection;
    }
    RestorePlayer();
}

void RespawnControl::LosePopup() {
    if (InGameControler* run = InGameControler::Instance.get()) {
        ++run->AdsRespawnTime;
        run->Item_REVIAL1 = 0;
    }
    // Closing the panel first ends its Update, which would otherwise set the time scale back to 0.
    gameObject()->SetActive(false);
    MyEventManager::OnWinLose(false);
    rs::Time::SetTimeScale(1);
}
