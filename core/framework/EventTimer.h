#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace Corvex {

// After Timer seconds of game time shows or hides the listed objects, or returns its own object to
// the pool. With nothing listed it does nothing.
class EventTimer : public rs::Component {
    RS_COMPONENT(EventTimer, rs::Component)
public:
    float Timer = 1;
    std::vector<rs::Ref<rs::GameObject>> ObjectShow;
    bool ShowBol = false;
    bool DestroyObj = false;
    RS_FIELDS(RS_F(Timer), RS_F(ObjectShow), RS_F(ShowBol), RS_F(DestroyObj))

protected:
    void Start() override;

private:
    rs::Routine Countdown();
};

}  // namespace Corvex
