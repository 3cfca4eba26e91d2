/*
 * Copies a tank's figures into the tab's bars and labels. Init or SetPlayer picks the tank and its
 * progression, and Show reads both and writes the widgets. Nothing is tracked in between, so the
 * display is as old as the last Show. While the component is enabled, a bought perk brings another
 * Show one frame later.
 */
#include "progression/ui/UIStatsTab.h"

#include <algorithm>
#include <cstdio>

#include "core/framework/Arx.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/MathUtil.h"
#include "progression/PlayerProgression.h"

namespace Corvex_UI {

RS_REGISTER_COMPONENT(UIStatsTab);

namespace {

// Lower limit of the experience bar, so a level just begun still shows a sliver.
constexpr float kLeastExpBar = 0.01f;

std::string OneDecimal(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%.1f", static_cast<double>(value));
    return buffer;
}

std::string RoundedPair(float current, float full) {
    return std::to_string(rs::Math::RoundToInt(current)) + "/" + std::to_string(rs::Math::RoundToInt(full));
}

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

}  // namespace

void UIStatsTab::OnEnable() {
    Corvex::Arx::onPerkPurchasedE.Add(this, [this](Corvex::Perk* perk) { OnPerkPurchased(perk); });
}

void UIStatsTab::OnDisable() {
    Corvex::Arx::onPerkPurchasedE.Remove(this);
}

void UIStatsTab::Init() {
    SetPlayer(Corvex::GameControl::GetPlayer());
}

void UIStatsTab::SetPlayer(Corvex::UnitPlayer* tank) {
    player = tank;
    if (tank && !tank->IsDestroyed()) {
        // The cast gives null for a progression of another type, and Show then leaves the
        // experience bar and its text as they are.
        progress = dynamic_cast<Corvex_Progression::PlayerProgression*>(tank->GetPlayerProgression());
    }
}

void UIStatsTab::OnPerkPurchased(Corvex::Perk* /*perk*/) {
    StartRoutine(ShowNextFrame());
}

rs::Routine UIStatsTab::ShowNextFrame() {
    // The figures are read on the next frame, not in the middle of the purchase event.
    co_await rs::NextFrame();
    Show();
}

std::string UIStatsTab::StatsText(const Corvex::UnitPlayer& tank) {
    std::string text;
    text += OneDecimal(tank.GetHitPointRegen()) + "/sec\n";
    text += OneDecimal(tank.GetEnergyRegen()) + "/sec\n";
    // This blank line parts the two regeneration rates from the four multipliers and is one of the
    // label's seven lines.
    text += "\n";
    text.append("x").append(OneDecimal(tank.GetDamageMultiplier())).append("\n");
    text.append("x").append(OneDecimal(tank.GetCritChanceMultiplier())).append("\n");
    text.append("x").append(OneDecimal(tank.GetCritMulMultiplier())).append("\n");
    text.append("x").append(OneDecimal(tank.GetSpeedMultiplier())).append("\n");
    return text;
}

void UIStatsTab::Show() {
    const Corvex::UnitPlayer* tank = player.get();
    if (!tank) {
        return;
    }
    if (progress) {
        SetBar(sliderExp, std::max(kLeastExpBar, progress->GetCurrentLevelProgress()));
        SetText(lbExpBar,
                std::to_string(progress->exp) + "/" + std::to_string(progress->GetCurrentLvllUpExp()));
    }
    const float fullHP = tank->GetFullHitPoint();
    const float fullEnergy = tank->GetFullEnergy();
    // A full value of zero gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
    SetBar(sliderHP, fullHP > 0 ? tank->hitPoint / fullHP : 0);
    SetBar(sliderEnergy, fullEnergy > 0 ? tank->energy / fullEnergy : 0);
    SetText(lbLevel, "lvl-" + std::to_string(tank->GetLevel()));
    SetText(lbHPBar, RoundedPair(tank->hitPoint, fullHP));
    SetText(lbEnergyBar, RoundedPair(tank->energy, fullEnergy));
    SetText(lbStats, StatsText(*tank));
}

}  // namespace Corvex_UI
