#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Corvex {
class Perk;
class UnitPlayer;
}  // namespace Corvex

namespace Corvex_Progression {
class PlayerProgression;
}

namespace Corvex_UI {

// The menu's stats tab: the tank's level, experience, hit-point and energy bars and its derived
// rates and multipliers, refreshed whenever the menu opens or a perk is bought.
class UIStatsTab : public rs::Component {
    RS_COMPONENT(UIStatsTab, rs::Component)
public:
    rs::Ref<rs::Slider> sliderExp;
    rs::Ref<rs::Slider> sliderHP;
    rs::Ref<rs::Slider> sliderEnergy;
    rs::Ref<rs::Text> lbLevel;
    rs::Ref<rs::Text> lbExpBar;
    rs::Ref<rs::Text> lbHPBar;
    rs::Ref<rs::Text> lbEnergyBar;
    rs::Ref<rs::Text> lbStats;
    rs::Ref<Corvex::UnitPlayer> player;
    Corvex_Progression::PlayerProgression* progress = nullptr;
    RS_FIELDS(RS_F(sliderExp), RS_F(sliderHP), RS_F(sliderEnergy), RS_F(lbLevel), RS_F(lbExpBar),
              RS_F(lbHPBar), RS_F(lbEnergyBar), RS_F(lbStats))

    void Init();
    void SetPlayer(Corvex::UnitPlayer* tank);
    void Show();
    void OnPerkPurchased(Corvex::Perk* perk);

    // The seven lines of rates and multipliers, each number with one decimal.
    static std::string StatsText(const Corvex::UnitPlayer& tank);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rs::Routine ShowNextFrame();
};

}  // namespace Corvex_UI
