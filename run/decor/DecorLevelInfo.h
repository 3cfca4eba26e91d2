#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/runtime/Fields.h"
#include "run/decor/DecorPropItem.h"

// One chapter's decor: the floor the generator drew for it (a run takes the chapter's own floor
// instead) and its prop kinds; item 0 stands for the grass.
struct DecorLevelInfo {
    RS_RECORD(DecorLevelInfo)
    rs::Material MainMaterial;
    std::vector<DecorPropItem> ListdecorPropItems;
    RS_FIELDS(RS_F(MainMaterial), RS_F(ListdecorPropItems))
};
