#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace rs {

// Stacks its children left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
    RS_COMPONENT(HorizontalLayoutGroup, LinearLayoutGroup)
public:
    RS_FIELDS()

protected:
    int mainAxis() const override;
};

}  // namespace rs
