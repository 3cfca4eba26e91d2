#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"

// One player's published online record: the arena's opponents and the leaderboard's rows.
struct LeaderboarUserData {
    RS_RECORD(LeaderboarUserData)
    std::string Uid = "00";  // the player's online id
    std::string UserName = "UserName";
    int Level = 0;    // account level
    int AvataID = 0;  // avatar picture, 0 to 23
    int UserScore = 0;
    float PlayerPow = 0;  // power: the leaderboard's order
    float PlayerAtk = 0;
    float PlayerHp = 0;
    std::vector<std::string> ListItemUse;  // the equipped item records
    RS_FIELDS(RS_F(Uid), RS_F(UserName), RS_F(Level), RS_F(AvataID), RS_F(UserScore), RS_F(PlayerPow),
              RS_F(PlayerAtk), RS_F(PlayerHp), RS_F(ListItemUse))
};
