#pragma once

#include "platform/runtime/Component.h"

// Tiles a grid texture by its object's scale, so every cell keeps the same size on screen.
class AutoAdjustGrid : public rs::Component {
    RS_COMPONENT(AutoAdjustGrid, rs::Component)
public:
    float gridSize = 0.5f;
    RS_FIELDS(RS_F(gridSize))

protected:
    void Start() override;
};
