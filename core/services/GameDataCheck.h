#pragma once

#include "core/services/DataCheckReport.h"

struct MyGameData;

// The rules of the game database ("ListData/MyGameData"): the catalogue's kinds in range, its
// entries at their own index with four ability slots, one starter item of each type, and the main
// guns in weapon type order with unlimited reserves, each weapon item naming its gun and its tank
// model in the pool of its weapon type, every pool 0 to 7 holding an item; and of the arena's block list
// ("ListData/BlackListUser").
class GameDataCheck {
public:
    static void Check(DataCheckReport& report);
    static void CheckBlackList(DataCheckReport& report);

private:
    static void CheckCatalogue(const MyGameData& data, DataCheckReport& report);
    static void CheckStarterItems(const MyGameData& data, DataCheckReport& report);
    static void CheckMainGuns(const MyGameData& data, DataCheckReport& report);
    static void CheckTankModels(const MyGameData& data, DataCheckReport& report);
    static void CheckWeaponItems(const MyGameData& data, DataCheckReport& report);
    static void CheckPools(const MyGameData& data, DataCheckReport& report);
};
