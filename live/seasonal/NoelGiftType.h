#pragma once

// What a rung of the seasonal tree ladder pays.
enum class NoelGiftType { Gold = 0, Gem = 1, NomalKey = 2, VipKey = 3, Item = 4, Res = 5 };
