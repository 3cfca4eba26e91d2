#pragma once

#include <string>

// The shop's message window as the menu's other screens use it. The shop installs itself in
// Corvex::HookSlot<ShopMessageWindow>; while no shop is in the scene a text is not shown.
class ShopMessageWindow {
public:
    virtual ~ShopMessageWindow() = default;
    virtual void ShowMessage(const std::string& /*text*/) {}
};
