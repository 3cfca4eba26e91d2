#pragma once

#include "platform/runtime/DevLog.h"

namespace Corvex {

// The run's in-run bonus offers as a picked-up item box or gem and the wave director ask for them;
// without an installed owner nothing opens, the pickup is spent all the same and no icon changes.
class BonusOfferHook {
public:
    virtual ~BonusOfferHook() = default;
    virtual void showItemRollPopup() { rs::DevLog().info("item pickup: no bonus offer to open"); }
    virtual void Showx2GemPopup() { rs::DevLog().info("gem pickup: no bonus offer to open"); }
    // Shows the taken offers' icons and waves left; called at each fight's start.
    virtual void InitIconEffect() {}
};

}  // namespace Corvex
