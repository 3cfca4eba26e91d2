#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace rs {

// Stacks its children top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
    RS_COMPONENT(VerticalLayoutGroup, LinearLayoutGroup)
public:
    RS_FIELDS()

protected:
    int mainAxis() const override;
};

}  // namespace rs
