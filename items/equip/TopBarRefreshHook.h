#pragma once

// The menu's top bar as far as an item change needs it: balances were paid or refunded, so the
// bar shows them afresh. The top bar installs itself (Corvex::HookSlot); without it nothing is shown.
class TopBarRefreshHook {
public:
    virtual ~TopBarRefreshHook() = default;
    virtual void IntitInfo() {}
};
