#pragma once

#include "platform/runtime/Fields.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"

// One kind of prop of a chapter's decor and how many pieces of it each scatter places.
struct DecorPropItem {
    RS_RECORD(DecorPropItem)
    rs::Ref<rs::GameObject> PropPrefab;
    int SpawnNum = 0;
    RS_FIELDS(RS_F(PropPrefab), RS_F(SpawnNum))
};
