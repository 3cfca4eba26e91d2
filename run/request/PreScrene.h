#pragma once

// The screen the menu opens when a run hands back to it.
enum class PreScrene { NewOpen = 0, WinCampaign = 1, WinChallenge = 2, loseGame = 3, exitGame = 4 };
