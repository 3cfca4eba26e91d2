/*
 * Defines plain records for data tests, covering numbers, text, an enum, a date, lists and a
 * record nested both alone and in a list. RS_FIELDS has to be kept in step with the members.
 * Several defaults are not zero, so a default can be told from a stored zero.
 */
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/data/DateTime.h"
#include "platform/runtime/Fields.h"

namespace datatest {

enum class Rarity { NOMAL, GOOD, EPIC };

struct Chapter {
    RS_RECORD(Chapter)
    int Id = 0;
    bool IsUnlock = false;
    std::vector<int> Stars;
    RS_FIELDS(RS_F(Id), RS_F(IsUnlock), RS_F(Stars))
};

struct Profile {
    RS_RECORD(Profile)
    std::string PlayerName = "Player";
    int PlayerLevel = 1;
    float Volume = 0.5f;
    double Exact = 0;
    bool IsVibrate = true;
    long long Big = 0;
    Rarity Best = Rarity::GOOD;
    rs::DateTime FirstPlayTime;
    std::vector<std::string> ListAllItem;
    std::vector<bool> ListNoelCollect;
    std::vector<Chapter> listChapter;
    Chapter Current;
    glm::vec3 Spot{0};
    RS_FIELDS(RS_F(PlayerName), RS_F(PlayerLevel), RS_F(Volume), RS_F(Exact), RS_F(IsVibrate), RS_F(Big),
              RS_F(Best), RS_F(FirstPlayTime), RS_F(ListAllItem), RS_F(ListNoelCollect), RS_F(listChapter),
              RS_F(Current), RS_F(Spot))
};

}  // namespace datatest
