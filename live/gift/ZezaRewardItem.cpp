/*
 * Registers the tile component whose fields ZezaGiftControl fills and reads.
 */
#include "live/gift/ZezaRewardItem.h"

#include "platform/runtime/ComponentRegistry.h"

RS_REGISTER_COMPONENT(ZezaRewardItem);
