#pragma once

struct MyIten;

// Whoever shows the owned items (the inventory grid) hears of every record the item service
// appends, so its tile exists at once; installed in Corvex::HookSlot<ItemAddedListener> by its
// owner for its lifetime. Without one nothing is shown and the records are still kept.
class ItemAddedListener {
public:
    virtual ~ItemAddedListener() = default;
    // A record was appended at order id orderId: entry is its catalogue entry, not equipped.
    virtual void OnItemAdded(int /*orderId*/, const MyIten& /*entry*/, int /*level*/, int /*rarity*/) {}
};
