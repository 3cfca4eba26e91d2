#pragma once

namespace Corvex_UI {

// The weapon and ability tab as the touch panel reaches it; with no tab installed it is never on.
class WeaponAbilityTab {
public:
    virtual ~WeaponAbilityTab() = default;
    virtual bool IsOn() const { return false; }
    virtual void TurnTabOn() {}
    virtual void TurnTabOff() {}
};

}  // namespace Corvex_UI
