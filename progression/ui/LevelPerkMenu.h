#pragma once

namespace Corvex {
class UnitPlayer;
}

namespace Corvex_UI {

// The level and perk menu as the interface controller and the touch panel reach it; with no menu
// installed it is off and never shown.
class LevelPerkMenu {
public:
    virtual ~LevelPerkMenu() = default;
    virtual bool Enabled() const { return false; }
    virtual bool IsOn() const { return false; }
    virtual void Show() {}
    virtual void Hide() {}
    virtual void OnPlayerRespawn(Corvex::UnitPlayer* /*player*/) {}
};

}  // namespace Corvex_UI
