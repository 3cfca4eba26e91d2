/*
 * Opens and closes the player info popup and builds its two blocks of text. The text builders are
 * static and work only from their arguments, so the code that fills the popup's labels passes in
 * the profile and the tank's totals.
 */
#include "menu/settings/PlayerInfoPopup.h"

#include <charconv>
#include <cmath>

#include "core/services/KeyAudio.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/data/Localization.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/EventSystem.h"

RS_REGISTER_COMPONENT(PlayerInfoPopup);

namespace {

// The shortest text that reads back as the same number: 103 gives "103", 12.5 gives "12.5".
std::string RealText(float value) {
    char buffer[32];
    // 32 characters are enough for the shortest form of a float, so the error code is not
    // examined. to_chars writes no closing zero, which is why the string is cut at result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void PlayerInfoPopup::Awake() {
    if (CloseBtn) {
        CloseBtn->onClick.Add(this, &PlayerInfoPopup::Hide);
    }
}

void PlayerInfoPopup::OnEnable() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    // Registered on each showing, so the popup is the top panel and takes the back key.
    rs::EventSystem::Current().AddPanel(*this, *gameObject(), [this] { Hide(); });
}

void PlayerInfoPopup::OnDestroy() {
    rs::EventSystem::Current().RemovePanel(*this);
}

void PlayerInfoPopup::Hide() {
    rs::SoundPlayer::Get().Play(KeyAudio::MenuUi_Tik2);
    gameObject()->SetActive(false);
    // The sub-popups are switched off one by one, so none of them is still open at the next
    // showing.
    for (const rs::Ref<rs::GameObject>& child : ListChildInfoPopup) {
        if (child) {
            child->SetActive(false);
        }
    }
}

std::string PlayerInfoPopup::LeftInfoText(const UserData& profile) {
    return rs::Localization::Get("Txt_chapter") + ": " + std::to_string(profile.LastUnlockChapter) + "\n" +
           rs::Localization::Get("Txt_win") + ": " + std::to_string(profile.TotalWinTime) + "\n" +
           rs::Localization::Get("Txt_Lose") + ": " + std::to_string(profile.TotalLoseTime);
}

std::string PlayerInfoPopup::RightInfoText(float power, float totalDamage, float totalHitPoints) {
    // Rounded down and made an integer, since to_string on a float would print six decimals:
    // 1234.9 gives "Pow: 1234".
    return "Pow: " + std::to_string(static_cast<long long>(std::floor(power))) +
           "\nAtk: " + RealText(totalDamage) + "\nHp: " + RealText(totalHitPoints);
}
