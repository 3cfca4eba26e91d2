#include "core/services/MyGameData.h"

#include "platform/data/Assets.h"

MyGameData* MyGameData::Load() {
    return rs::Assets::Load<MyGameData>(kPath);
}
