#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Fields.h"

// A clan's record. The game has no clans: the type exists for the record format's sake and is
// only ever constructed.
struct clanData {
    RS_RECORD(clanData)
    std::string ClanId = "0";
    std::string ClanName = "0";
    float ClanExp = 0;
    int ClanLevel = 0;
    std::string ClanOwnerID = "0";
    int MaxUser = 0;
    int CurrentUserNum = 0;
    std::vector<std::string> ListMememberID;
    std::vector<int> HelpNum;
    std::vector<std::string> MemberEventJoin;
    std::vector<float> MemberEvtDmg;
    RS_FIELDS(RS_F(ClanId), RS_F(ClanName), RS_F(ClanExp), RS_F(ClanLevel), RS_F(ClanOwnerID), RS_F(MaxUser),
              RS_F(CurrentUserNum), RS_F(ListMememberID), RS_F(HelpNum), RS_F(MemberEventJoin),
              RS_F(MemberEvtDmg))
};
