#pragma once

// What the chest reveal and the deal views ask of the shop above them: open a chest again, buy or
// show a deal. The shop installs itself in Corvex::HookSlot<ShopCallback>; without a shop in the
// scene every call does nothing.
class ShopCallback {
public:
    virtual ~ShopCallback() = default;
    virtual void OpenNomalChest() {}
    virtual void OpenVipChest() {}
    virtual void OpenMultiNomalVipChest(bool /*IsVip*/) {}
    virtual void OpenSpecialChest(int /*count*/, int /*type*/) {}
    virtual void BuyDailyItem(int /*slot*/) {}
    virtual void FinalBuyDailyItem(int /*slot*/) {}
};
