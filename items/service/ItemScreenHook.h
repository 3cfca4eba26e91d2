#pragma once

// What the item service's first frame and its hub handlers lead to on the equipment tab: the
// inventory screen installs itself in Corvex::HookSlot<ItemScreenHook> for its lifetime; without
// one the service keeps the records and the taps do nothing.
class ItemScreenHook {
public:
    virtual ~ItemScreenHook() = default;
    // Rebuilds the grid, the equipped slots, the totals and the merge badge from the stored list.
    virtual void StartInintAllItem() {}
    virtual void PopupItemInit(int /*orderId*/) {}
    virtual void EquipUnquipItem(int /*orderId*/) {}
    // One level, or as many as the wallet pays for when toMax is set.
    virtual void UpgradeItemEvt(int /*orderId*/, bool /*toMax*/) {}
    virtual void ResetItenFunc(int /*orderId*/) {}
    virtual void OnchangeTabHome(int /*tab*/) {}
};
