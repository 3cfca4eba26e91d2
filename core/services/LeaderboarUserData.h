#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"

// One player's published online record: the arena's opponents and the leaderboard's rows. The
// fields are declared in the order of the record's JSON form.
struct LeaderboarUserData {
    RS_RECORD(LeaderboarUserData)
    std::string Uid = "00";  // the player's online id
    std::string UserName = "UserName";
    std::string GoogleIDName = "GGName";  // the signed-in account's display name
    std::string UserLangueName = "English";
    int UserScore = 0;    // the duel score
    int Level = 0;        // account level
    int AvataID = 0;      // avatar picture, 0 to 23
    float PlayerPow = 0;  // power: the leaderboard's order
    float PlayerAtk = 0;
    float PlayerHp = 0;
    std::vector<std::string> ListItemUse;  // the equipped item records
    int LastLevelUnlock = 0;               // the newest unlocked chapter
    std::string ClanID = "0";
    bool IsCreateClan = false;
    int EventNoelScore = 0;
    int Season1Score = 0;
    int Season2Score = 0;
    int Season3Score = 0;
    int Season4Score = 0;
    int Season5Score = 0;
    int Season6Score = 0;
    int Season7Score = 0;
    int Season8Score = 0;
    int Season9Score = 0;
    int Season10Score = 0;
    RS_FIELDS(RS_F(Uid), RS_F(UserName), RS_F(GoogleIDName), RS_F(UserLangueName), RS_F(UserScore),
              RS_F(Level), RS_F(AvataID), RS_F(PlayerPow), RS_F(PlayerAtk), RS_F(PlayerHp), RS_F(ListItemUse),
              RS_F(LastLevelUnlock), RS_F(ClanID), RS_F(IsCreateClan), RS_F(EventNoelScore),
              RS_F(Season1Score), RS_F(Season2Score), RS_F(Season3Score), RS_F(Season4Score),
              RS_F(Season5Score), RS_F(Season6Score), RS_F(Season7Score), RS_F(Season8Score),
              RS_F(Season9Score), RS_F(Season10Score))
};
