#pragma once

#include "platform/runtime/DevLog.h"

namespace Corvex {

// The run's in-run bonus offers as a picked-up item box or gem asks for them; without an
// installed owner nothing opens and the pickup is spent all the same.
class BonusOfferHook {
public:
    virtual ~BonusOfferHook() = default;
    virtual void showItemRollPopup() { rs::DevLog().info("item pickup: no bonus offer to open"); }
    virtual void Showx2GemPopup() { rs::DevLog().info("gem pickup: no bonus offer to open"); }
};

}  // namespace Corvex
