/*
 * Places children row by row in cells of equal size. Arrange and PreferredSize derive columns and
 * rows the same way, so the size asked for matches the block laid out.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(GridLayoutGroup);

int GridLayoutGroup::ColumnCount(int children) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Rounds up, so that 7 children in 3 rows get 3 columns.
            return std::max(1, (children + count - 1) / count);
        case Constraint::Flexible:
            break;
    }
    const float pitch = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added to the width: 320 with cells
    // of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const int fit = pitch > 0 ? static_cast<int>(std::floor((InnerSize().x + spacing.x) / pitch)) : 1;
    return std::max(1, fit);
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*> children = LaidOutChildren();
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    // Columns that would stay empty are dropped, so alignment shifts the block by its real width.
    const int columns = std::min(ColumnCount(count), count);
    const int rows = (count + columns - 1) / columns;
    const glm::vec2 block(columns * cellSize.x + (columns - 1) * spacing.x,
                          rows * cellSize.y + (rows - 1) * spacing.y);
    const glm::vec2 inner = InnerSize();
    const glm::vec2 start(padding.left + AlignmentShift(inner.x - block.x, 0),
                          padding.top + AlignmentShift(inner.y - block.y, 1));
    for (int i = 0; i < count; ++i) {
        const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        PlaceTopLeft(*children[static_cast<size_t>(i)], start + cell * (cellSize + spacing), cellSize);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const int count = static_cast<int>(LaidOutChildren().size());
    const int columns = count == 0 ? 0 : std::min(ColumnCount(count), count);
    const int rows = columns == 0 ? 0 : (count + columns - 1) / columns;
    // An empty grid asks for its padding alone; without the zero case, the gap term would be
    // subtracted.
    const auto span = [](int n, float cell, float gap) { return n == 0 ? 0.0f : n * cell + (n - 1) * gap; };
    return {padding.left + padding.right + span(columns, cellSize.x, spacing.x),
            padding.top + padding.bottom + span(rows, cellSize.y, spacing.y)};
}

}  // namespace rs
