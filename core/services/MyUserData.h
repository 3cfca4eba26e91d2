#pragma once

#include <string>

#include "core/services/ESkillTree.h"
#include "core/services/ETaskType.h"
#include "core/services/UserData.h"
#include "platform/runtime/Component.h"

// The stateless accessor of the profile: every use loads the whole profile, changes it and saves
// it whole; nothing is cached. A missing profile is created on first access.
class MyUserData : public rs::Component {
    RS_COMPONENT(MyUserData, rs::Component)
public:
    static constexpr int kNewProfileChallenges = 120;
    static constexpr int kRepairChallenges = 20;
    static constexpr int kSkillTreeNodes = kSkillTreeCount;
    static constexpr int kPlayerIdLength = 20;

    // A fresh copy of the stored profile (created first when missing). A stored text that cannot
    // be read whole is kept under a backup entry before a new or partly read profile replaces it;
    // while that copy cannot be made, nothing overwrites the text.
    static UserData LoadUserData();
    static void SaveUsetData(const UserData& userData);
    static void StartInit();
    static void NewUserDataInit();
    static std::string RandomUserID();
    static void AddTaskExp(ETaskType type, int TaskValue);
    static void SetTaskExp(ETaskType type, int TaskValue);
    // The same on a profile in hand, so one save can carry several counters.
    static void AddTaskExp(UserData& profile, ETaskType type, int TaskValue);
    static void SetTaskExp(UserData& profile, ETaskType type, int TaskValue);

private:
    static UserData NewProfile();
    static UserData ReadStoredProfile();
    static void RepairChallenges(UserData& profile);
};
