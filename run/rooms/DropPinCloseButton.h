#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "run/rooms/DropPinControler.h"

// The drop-pin board's close button: allows pausing again and hides the board.
class DropPinCloseButton : public rs::Component {
    RS_COMPONENT(DropPinCloseButton, rs::Component)
public:
    rs::Ref<DropPinControler> board;
    RS_FIELDS(RS_F(board))

    void Close();

protected:
    void Awake() override;
};
