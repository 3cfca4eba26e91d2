#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class ZezaGiftControl;

// The gift bar's entry on the home tab; on its first frame it hands over to the screen's FirstInit.
class CheckZezaNoti : public rs::Component {
    RS_COMPONENT(CheckZezaNoti, rs::Component)
public:
    rs::Ref<ZezaGiftControl> parrent;
    RS_FIELDS(RS_F(parrent))

protected:
    void Start() override;
};
