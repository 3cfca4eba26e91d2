/*
 * Copies the state of the tank and the level into the interface once per frame. Update does most
 * of the work by polling, while events handle what changes rarely: a weapon switch, the start of a
 * reload and a respawn. During a reload, ReloadRoutine owns the weapon button's texts, and the
 * reloading flag keeps Update from writing over them. The static text helpers hold no state, and
 * UIBuffIcons uses CooldownText too.
 */
#include "progression/ui/UIHUD.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "core/framework/db/Ability.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Time.h"
#include "run/request/InGameControler.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIHUD);

namespace {

constexpr const char* kInfinity = "\xE2\x88\x9E";
constexpr int kReloadDotSteps = 4;
constexpr float kReloadDotRate = 3;

// Labels are optional in the scene, so an unbound one is skipped.
void SetText(const rs::Ref<rs::Text>& label, const std::string& text) {
    if (label) {
        label->text = text;
    }
}

void SetBar(const rs::Ref<rs::Slider>& slider, float value) {
    if (slider) {
        slider->SetValue(value, false);
    }
}

std::string Rounded(float value) {
    return std::to_string(rs::Math::RoundToInt(value));
}

}  // namespace

// Both parts are rounded down: 125.7 gives 2 minutes and 5 seconds, shown as 2:05, and the last
// part of a second shows 0:00.
std::string UIHUD::TimerText(float remaining) {
    if (remaining <= 0) {
        return "Time Left: 0:00";
    }
    const int minutes = static_cast<int>(std::floor(remaining / 60));
    const int seconds = static_cast<int>(std::floor(std::fmod(remaining, 60.0f)));
    return "Time Left: " + std::to_string(minutes) + ":" + (seconds <= 9 ? "0" : "") +
           std::to_string(seconds);
}

std::string UIHUD::FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    // The shortest form of a float fits easily in 32 characters.
    return std::string(buffer, result.ptr);
}

std::string UIHUD::CountText(int count) {
    return count < 0 ? kInfinity : std::to_string(count);
}

// In a run the score is the kill tally its result panel counts; elsewhere it is the battle's score.
int UIHUD::ShownScore() {
    // A run controller, when there is one, takes precedence over the battle's score.
    if (const InGameControler* run = InGameControler::Instance.get()) {
        return run->TotalKillNum;
    }
    return Corvex::GameControl::GetScore();
}

// What the gun really has: a clip counting down before a reload that never comes would mislead.
std::string UIHUD::WeaponCountText(const Corvex::UnitPlayer& tank) {
    if (tank.UseEnergyAsAmmo()) {
        return "Use Energy";
    }
    const Corvex::Weapon* weapon = tank.GetCurrentWeapon();
    if (weapon != nullptr && weapon->NeverRunsDry()) {
        return kInfinity;
    }
    // Each side is turned into text on its own, so a clip of 12 with negative ammunition gives
    // 12/∞.
    return CountText(tank.GetCurrentClip()) + "/" + CountText(tank.GetAmmo());
}

std::string UIHUD::CooldownText(float seconds) {
    if (seconds <= 0) {
        return "";
    }
    char buffer[32];
    // 2.34 gives "2.3s", and a remainder such as 0.04 still shows "0.0s" rather than nothing.
    std::snprintf(buffer, sizeof(buffer), "%.1fs", static_cast<double>(seconds));
    return buffer;
}

void UIHUD::Awake() {
    uiButtonWeapon = UIButton(weaponButtonObj.get());
    uiButtonAltFire = UIButton(altFireButtonObj.get());
    // Clears the text set in the scene, since the remaining reload time is written here only
    // during a reload.
    if (uiButtonWeapon.labelAlt2) {
        uiButtonWeapon.labelAlt2->text.clear();
    }
}

void UIHUD::Start() {
    if (!Corvex::GameControl::EnableAltFire() && altFireButtonObj) {
        altFireButtonObj->SetActive(false);
    }
    if (!Corvex::GameControl::EnableAbility() && abilityButtonObj) {
        abilityButtonObj->SetActive(false);
    }
    // Both counters start at the current values, so the display does not count up from 0 when the
    // level opens.
    credit = Corvex::GameControl::GetCredits();
    score = ShownScore();
    TakeProgression();
}

void UIHUD::OnEnable() {
    Corvex::Arx::onSwitchWeaponE.Add(this, &UIHUD::OnSwitchWeapon);
    Corvex::Arx::onReloadingE.Add(this, &UIHUD::OnReloading);
    Corvex::Arx::onPlayerRespawnedE.Add(this, &UIHUD::OnPlayerRespawn);
}

void UIHUD::OnDisable() {
    Corvex::Arx::onSwitchWeaponE.Remove(this, &UIHUD::OnSwitchWeapon);
    Corvex::Arx::onReloadingE.Remove(this, &UIHUD::OnReloading);
    Corvex::Arx::onPlayerRespawnedE.Remove(this, &UIHUD::OnPlayerRespawn);
}

void UIHUD::TakeProgression() {
    if (const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
        // The cast gives null when the tank's progression is of another type, and Update then
        // leaves the experience bar and level alone. Without a tank the earlier reference is kept.
        playerProgress = dynamic_cast<Corvex_Progression::PlayerProgression*>(tank->GetPlayerProgression());
    }
}

void UIHUD::OnPlayerRespawn() {
    // The tank may be a different one after a respawn, so its progression is looked up again.
    TakeProgression();
}

void UIHUD::OnSwitchWeapon(Corvex::Weapon* weapon) {
    if (!weapon) {
        return;
    }
    if (uiButtonWeapon.imgIcon && !weapon->icon.empty()) {
        uiButtonWeapon.imgIcon->SetSprite(weapon->icon);
    }
    SetText(uiButtonWeapon.label, weapon->weaponName);
    if (Corvex::GameControl::EnableAltFire()) {
        if (weapon->ability && uiButtonAltFire.imgIcon && !weapon->ability->icon.empty()) {
            uiButtonAltFire.imgIcon->SetSprite(weapon->ability->icon);
        } else if (!weapon->ability) {
            // UpdateAltFire returns early for a weapon without an ability, so the old picture and
            // cooldown have to be cleared here.
            if (uiButtonAltFire.imgIcon) {
                uiButtonAltFire.imgIcon->sprite = nullptr;
            }
            SetText(uiButtonAltFire.label, "");
        }
    }
    reloading = false;
}

void UIHUD::OnReloading() {
    if (!reloading) {
        StartRoutine(ReloadRoutine());
    }
}

rs::Routine UIHUD::ReloadRoutine() {
    co_await rs::NextFrame();
    // From here on UpdateWeaponLabel leaves labelAlt to this routine.
    reloading = true;
    if (uiButtonWeapon.button) {
        uiButtonWeapon.button->SetInteractable(false);
    }
    if (uiButtonWeapon.labelAlt) {
        uiButtonWeapon.labelAlt->alignment = rs::TextAnchor::MiddleLeft;
    }
    rs::Ref<Corvex::UnitPlayer> tank(Corvex::GameControl::GetPlayer());
    // The tank is tested again after each wait, because it can go away between frames.
    while (tank && tank->Reloading()) {
        // The remainder runs from 0 to just under 4, so 0 to 3 dots appear, three steps a second.
        // At time 0.7 the product is 2.1, which gives two dots and one space; the padding keeps
        // the text at the same number of characters.
        const int dots = static_cast<int>(std::fmod(rs::Time::time() * kReloadDotRate, kReloadDotSteps));
        SetText(uiButtonWeapon.labelAlt, "Reloading" + std::string(dots, '.') + std::string(3 - dots, ' '));
        SetText(uiButtonWeapon.labelAlt2, CooldownText(tank->GetReloadDuration() - tank->GetCurrentReload()));
        co_await rs::NextFrame();
    }
    SetText(uiButtonWeapon.labelAlt, "");
    SetText(uiButtonWeapon.labelAlt2, "");
    if (uiButtonWeapon.labelAlt) {
        uiButtonWeapon.labelAlt->alignment = rs::TextAnchor::MiddleRight;
    }
    if (uiButtonWeapon.button) {
        uiButtonWeapon.button->SetInteractable(true);
    }
    // Handed back last, after the texts and the button are restored; the next Update writes the
    // ammunition count again.
    reloading = false;
}

int UIHUD::CountToward(int counter, int target) {
    // Equal values return early, since the gap of 0 would be a divisor below.
    if (counter == target) {
        return counter;
    }
    const float gap = static_cast<float>(target - counter);
    // The step is a share of the gap but at least about one unit, so the counter cannot stall
    // before the target. A gap of 100 uses 0.05 and moves by 5; a gap of 10 uses 0.1 and moves by
    // 1. A falling counter works the same way with a negative gap.
    updateSpeed = std::max(minUpdateSpeed, std::abs(1 / gap));
    return rs::Math::RoundToInt(static_cast<float>(counter) + gap * updateSpeed);
}

void UIHUD::UpdateWeaponLabel(const Corvex::UnitPlayer& tank) const {
    if (reloading) {
        return;
    }
    SetText(uiButtonWeapon.labelAlt, WeaponCountText(tank));
}

void UIHUD::UpdateAltFire(const Corvex::UnitPlayer& tank) const {
    if (!Corvex::GameControl::EnableAltFire()) {
        return;
    }
    const Corvex::Ability* ability = tank.GetWeaponAbility();
    if (!ability) {
        return;
    }
    SetText(uiButtonAltFire.label, CooldownText(ability->currentCD));
    if (uiButtonAltFire.button) {
        // IsReady returns a text, and an empty one means that the ability can be used.
        uiButtonAltFire.button->SetInteractable(ability->IsReady().empty());
    }
}

void UIHUD::Update() {
    SetText(lbTimer,
            Corvex::GameControl::EnableTimer() ? TimerText(Corvex::GameControl::GetRemainingDuration()) : "");
    SetText(lbRespawnCount, std::to_string(Corvex::GameControl::GetPlayerLife()));
    const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
    if (!tank || tank->IsDestroyed()) {
        // With no living tank only the timer, lives and hit points are refreshed; the other fields
        // keep their last values.
        SetText(lbHP, "0/" + (tank ? FloatText(tank->GetFullHitPoint()) : std::string("0")));
        SetBar(sliderHPBar, 0);
        return;
    }
    const float fullHP = tank->GetFullHitPoint();
    const float fullEnergy = tank->GetFullEnergy();
    // A hit deeper than what is left leaves the tank below 0 until its destruction is handled.
    const float hitPoint = std::max(0.0f, tank->hitPoint);
    SetBar(sliderHPBar, fullHP > 0 ? hitPoint / fullHP : 0);
    SetText(lbHP, Rounded(hitPoint) + "/" + Rounded(fullHP));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    SetBar(sliderEnergyBar, fullEnergy > 0 ? tank->energy / fullEnergy : 0);
    SetText(lbEnergy, Rounded(tank->energy) + "/" + Rounded(fullEnergy));
    if (playerProgress) {
        // The bar never drops below kMinExpBar, so progress 0 still shows a sliver of 0.01.
        SetBar(sliderExpBar, std::max(kMinExpBar, playerProgress->GetCurrentLevelProgress()));
        SetText(LevelText, std::to_string(playerProgress->level));
    }
    UpdateWeaponLabel(*tank);
    UpdateAltFire(*tank);
    credit = CountToward(credit, Corvex::GameControl::GetCredits());
    score = CountToward(score, ShownScore());
    SetText(lbScore, "Score: " + std::to_string(score));
}

}  // namespace Corvex_UI
