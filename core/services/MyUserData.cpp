#include "core/services/MyUserData.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "core/services/KeySave.h"
#include "core/services/StoredText.h"
#include "platform/data/DeviceInfo.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"

RS_REGISTER_COMPONENT(MyUserData);

namespace {

void AppendChallenges(UserData& profile, int count) {
    for (int id = 0; id < count; ++id) {
        MyChallengeInfo challenge;
        challenge.challengeID = id;
        profile.ListChallengeInfo.push_back(challenge);
    }
}

// The last profile text read and what it gave: the menu reads the profile many times between two
// saves, and a long owned-item list makes each parse cost.
struct ParsedProfile {
    std::mutex lock;
    std::string text;
    std::optional<UserData> profile;
};

ParsedProfile& LastParsed() {
    static ParsedProfile parsed;
    return parsed;
}

// The profile a fully readable text gives; none when the text reads only in part (or not at all).
std::optional<UserData> ParseWholeProfile(const std::string& text, int& unread) {
    ParsedProfile& last = LastParsed();
    {
        const std::lock_guard<std::mutex> guard(last.lock);
        if (last.profile && last.text == text) {
            unread = 0;
            return last.profile;
        }
    }
    std::optional<UserData> parsed = rs::JsonRecord::FromJson<UserData>(text, &unread);
    if (parsed && unread == 0) {
        const std::lock_guard<std::mutex> guard(last.lock);
        last.text = text;
        last.profile = parsed;
    }
    return parsed;
}

int SaturatingAdd(int a, int b) {
    return static_cast<int>(std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN),
                                       static_cast<long long>(INT_MAX)));
}

}  // namespace

UserData MyUserData::NewProfile() {
    UserData profile;
    profile.FirstPlayTime = rs::DateTime::Now();
    AppendChallenges(profile, kNewProfileChallenges);
    profile.PlayerName = rs::DeviceInfo::DeviceName();
    profile.TimeStamp = rs::DateTime::Now();
    profile.PlayerID = RandomUserID();
    profile.ListLevelSkillTree.assign(kSkillTreeNodes, 0);
    return profile;
}

void MyUserData::NewUserDataInit() {
    rs::DevLog().info("new data init");
    SaveUsetData(NewProfile());
}

void MyUserData::SaveUsetData(const UserData& userData) {
    if (!StoredText::MayReplace(KeySave::UserData)) {
        return;
    }
    if (!rs::SaveStore::Default().SetString(KeySave::UserData, rs::JsonRecord::ToJson(userData))) {
        rs::DevLog().error("the profile could not be saved durably");
    }
}

// Seeded from the clock on its own generator, so a new id never disturbs the game's seeded draws.
std::string MyUserData::RandomUserID() {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::mt19937 generator(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<size_t> index(0, kAlphabet.size() - 1);
    std::string id;
    for (int i = 0; i < kPlayerIdLength; ++i) {
        id += kAlphabet[index(generator)];
    }
    return id;
}

UserData MyUserData::ReadStoredProfile() {
    rs::SaveStore& store = rs::SaveStore::Default();
    if (!store.HasKey(KeySave::UserData)) {
        return NewProfile();  // it could not be stored: this game plays on unsaved
    }
    int unread = 0;
    std::optional<UserData> stored = ParseWholeProfile(store.GetString(KeySave::UserData), unread);
    if (stored && unread == 0) {
        return std::move(*stored);
    }
    // A profile read only in part plays on with what was read; the original text is kept first.
    UserData profile = stored ? std::move(*stored) : NewProfile();
    // Never overwrite a profile blindly: only once its text is safe elsewhere does a new one replace it.
    if (StoredText::KeepUnreadable(KeySave::UserData)) {
        SaveUsetData(profile);
    }
    return profile;
}

void MyUserData::RepairChallenges(UserData& profile) {
    if (profile.ListChallengeInfo.size() <= 1) {
        AppendChallenges(profile, kRepairChallenges);
    }
}

UserData MyUserData::LoadUserData() {
    if (!rs::SaveStore::Default().HasKey(KeySave::UserData)) {
        rs::DevLog().info("no profile is stored yet: a new player starts with a new profile");
        NewUserDataInit();
    }
    UserData profile = ReadStoredProfile();
    RepairChallenges(profile);
    return profile;
}

void MyUserData::StartInit() {
    if (rs::SaveStore::Default().HasKey(KeySave::UserData)) {
        LoadUserData();
    } else {
        NewUserDataInit();
    }
}

void MyUserData::AddTaskExp(ETaskType type, int TaskValue) {
    UserData profile = LoadUserData();
    AddTaskExp(profile, type, TaskValue);
    SaveUsetData(profile);
}

void MyUserData::SetTaskExp(ETaskType type, int TaskValue) {
    UserData profile = LoadUserData();
    SetTaskExp(profile, type, TaskValue);
    SaveUsetData(profile);
}

void MyUserData::AddTaskExp(UserData& profile, ETaskType type, int TaskValue) {
    for (::TaskItemData& task : profile.TaskItemData) {
        if (task._taskType == type) {
            task.CurrentTaskExp = SaturatingAdd(task.CurrentTaskExp, TaskValue);
        }
    }
}

void MyUserData::SetTaskExp(UserData& profile, ETaskType type, int TaskValue) {
    for (::TaskItemData& task : profile.TaskItemData) {
        if (task._taskType == type) {
            task.CurrentTaskExp = TaskValue;
        }
    }
}
