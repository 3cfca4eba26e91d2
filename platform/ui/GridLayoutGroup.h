#pragma once

#include "platform/ui/LayoutGroup.h"

namespace rs {

// Places children in equal cells, row by row from the top-left.
class GridLayoutGroup : public LayoutGroup {
    RS_COMPONENT(GridLayoutGroup, LayoutGroup)
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    RS_FIELDS(RS_F(cellSize), RS_F(spacing), RS_F(constraint), RS_F(constraintCount))

    void Arrange() override;
    glm::vec2 PreferredSize() const override;
    // Columns used for the given number of children.
    int ColumnCount(int children) const;
};

}  // namespace rs
