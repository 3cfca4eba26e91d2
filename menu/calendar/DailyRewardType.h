#pragma once

// What a login-calendar tile pays. Allres is every one of the six upgrade resources.
enum class DailyRewardType { Coin = 0, gems = 1, Allres = 2, nomalKey = 3, goldkey = 4, Equipment = 5 };
