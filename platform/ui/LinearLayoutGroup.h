#pragma once

#include "platform/ui/LayoutGroup.h"

namespace rs {

// Places children one after another along an axis, each keeping its own size along it; with
// controlCrossSize they also fill the group across.
class LinearLayoutGroup : public LayoutGroup {
    RS_ABSTRACT_COMPONENT(LinearLayoutGroup, LayoutGroup)
public:
    float spacing = 0;
    bool controlCrossSize = false;
    RS_FIELDS(RS_F(spacing), RS_F(controlCrossSize))

    void Arrange() override;
    glm::vec2 PreferredSize() const override;

protected:
    virtual int mainAxis() const = 0;  // 0 horizontal, 1 vertical
};

}  // namespace rs
