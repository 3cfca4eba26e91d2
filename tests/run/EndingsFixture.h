/*
 * Adds what a run needs in order to end: result popup, revive panel, run request, wave director
 * and scripted rewarded videos. Each part has its own builder, which a test calls only when it
 * needs that part; the pointer kept for it is null until then. SetUp gives the save a set of tasks
 * and installs the video provider, and menu loads are merely counted. TaskExp and ShownRows read
 * the outcome back from the save and from the panels.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ControllerFixture.h"
#include "core/framework/Arx.h"
#include "core/services/MyEventManager.h"
#include "core/services/TaskItemData.h"
#include "core/services/Wallet.h"
#include "platform/runtime/RewardedVideo.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "run/request/PlayModeControl.h"
#include "run/results/PanelVicLose.h"
#include "run/results/RespawnControl.h"
#include "run/results/RewardItem.h"
#include "run/results/VictoryPopupControl.h"
#include "run/results/WinDuelUi.h"
#include "run/results/WinNoelEvent.h"
#include "run/waves/LevelGenerate.h"
#include "run/waves/SpawnControler.h"

namespace run_test {

// A rewarded-video provider that answers as a test scripts it.
class ScriptedVideos : public rs::RewardedVideoProvider {
public:
    struct Script {
        bool ready = true;
        bool completed = true;
        bool answerLater = false;  // holds the callback until Answer()
    };
    // The script stays with the fixture and is read at each call, so a test can change the answers
    // between two videos. It must outlive this provider.
    explicit ScriptedVideos(Script* script) : script_(script) {}
    bool IsReady() const override { return script_->ready; }
    // Each request counts in shown, answered or not. With answerLater the callback waits in
    // pending for the test to call it; a second request would replace it.
    void Show(std::function<void(const rs::RewardedVideoResult&)> done) override {
        ++shown;
        if (script_->answerLater) {
            pending = std::move(done);
            return;
        }
        done({script_->completed, "scripted"});
    }
    int shown = 0;
    std::function<void(const rs::RewardedVideoResult&)> pending;

private:
    Script* script_;
};

// The run scene's ending parts over the controller fixture: the result popup with its two panels,
// the challenge panel and the duel and seasonal views, the revive panel, a run request, a wave
// director that waits (as for a first play), and a stand-in menu that counts its loads.
class EndingsTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        buildMenu = [this] { ++menuLoads; };
        UserData profile = MyUserData::LoadUserData();
        // One task for each of the kinds 0 to 19, so TaskExp has an entry to find for them.
        for (int kind = 0; kind < 20; ++kind) {
            ::TaskItemData task;
            task._taskType = static_cast<ETaskType>(kind);
            profile.TaskItemData.push_back(task);
        }
        MyUserData::SaveUsetData(profile);
        auto provider = std::make_unique<ScriptedVideos>(&video);
        // Taken before the move, since the provider then belongs to RewardedVideo. The pointer is
        // for reading counts and must not be used once TearDown has replaced the provider.
        videos = provider.get();
        rs::RewardedVideo::SetProvider(std::move(provider));
    }
    void TearDown() override {
        rs::RewardedVideo::SetProvider(nullptr);
        ControllerTest::TearDown();
    }

    // Reads the save afresh on each call, so it sees what the run has stored and not a stale copy.
    // The first matching task counts, and -1 means there is none, which keeps it apart from a task
    // with 0 progress.
    int TaskExp(ETaskType kind) const {
        for (const ::TaskItemData& task : MyUserData::LoadUserData().TaskItemData) {
            if (task._taskType == kind) {
                return task.CurrentTaskExp;
            }
        }
        return -1;
    }

    void Request(MyPlayMode mode, int level) {
        request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
        request->_PlayMode = mode;
        request->LevelSelect = level;
    }

    // The director as the first play leaves it: it starts nothing on its own.
    SpawnControler* Director() {
        // The save claims a first play while the director is activated and runs one frame. The old
        // flag is remembered here and put back afterwards, so the rest of the test sees the
        // setting it started with.
        UserData profile = MyUserData::LoadUserData();
        const bool firstPlay = profile.IsFirstPlay;
        profile.IsFirstPlay = true;
        MyUserData::SaveUsetData(profile);
        rs::GameObject* tablesObject = rs::GameObject::Create("LevelGenerate");
        tables = tablesObject->AddComponent<LevelGenerate>();
        rs::GameObject* object = rs::GameObject::Create("SpawnControler");
        // Inactive until the tables and the timer text are set, so the director doesn't start
        // without them.
        object->SetActive(false);
        director = object->AddComponent<SpawnControler>();
        director->_levelGenerate = tables;
        director->TextTimer = rs::GameObject::Create("TextTimer")->AddComponent<rs::Text>();
        object->SetActive(true);
        Frames(1);
        profile.IsFirstPlay = firstPlay;
        MyUserData::SaveUsetData(profile);
        return director;
    }

    static rs::Text* TextUnder(rs::GameObject* parent, const std::string& name) {
        return rs::GameObject::Create(name, parent->transform())->AddComponent<rs::Text>();
    }

    // Builds a panel under popup, which Results() must have created first. The panel is left
    // inactive, so that showing it is up to the popup's own code.
    PanelVicLose* Panel(const std::string& name) {
        rs::GameObject* object = rs::GameObject::Create(name, popup->transform());
        object->SetActive(false);
        auto* panel = object->AddComponent<PanelVicLose>();
        panel->WarpListReward = rs::GameObject::Create("Rows", object->transform())->transform();
        panel->ChapterName = TextUnder(object, "ChapterName");
        panel->CurrentStage = TextUnder(object, "CurrentStage");
        panel->TotalKill = TextUnder(object, "TotalKill");
        panel->CollectBtn =
            rs::GameObject::Create("Collect", object->transform())->AddComponent<rs::Button>();
        return panel;
    }

    VictoryPopupControl* Results() {
        popup = rs::GameObject::Create("Results");
        // The popup stays inactive until every view is attached, so its component starts with all
        // references set. The panels and views were switched off one by one and remain hidden when
        // the popup itself is activated.
        popup->SetActive(false);
        results = popup->AddComponent<VictoryPopupControl>();
        results->VictoryPanel = Panel("Win");
        results->LosePanel = Panel("Lose");
        results->WinChallengePanel = rs::GameObject::Create("WinChallenge", popup->transform());
        results->WinChallengePanel->SetActive(false);
        rs::GameObject* duel = rs::GameObject::Create("Duel", popup->transform());
        duel->SetActive(false);
        auto* duelView = duel->AddComponent<WinDuelUi>();
        duelView->UserName = TextUnder(duel, "UserName");
        duelView->ScoreNum = TextUnder(duel, "Score");
        duelView->GemNum = TextUnder(duel, "Gem");
        duelView->ExpNum = TextUnder(duel, "Exp");
        results->_WinDuelUi = duelView;
        rs::GameObject* noel = rs::GameObject::Create("Noel", popup->transform());
        noel->SetActive(false);
        auto* noelView = noel->AddComponent<WinNoelEvent>();
        noelView->NoelValue = TextUnder(noel, "Value");
        results->_WinNoelUi = noelView;
        // The template row hangs under the popup and not under a panel's WarpListReward, so
        // ShownRows doesn't count it.
        rs::GameObject* row = rs::GameObject::Create("RewardRow", popup->transform());
        row->SetActive(false);
        auto* item = row->AddComponent<RewardItem>();
        item->ItemValuetxt = TextUnder(row, "Value");
        results->RewardItemPrefab = row;
        popup->SetActive(true);
        return results;
    }

    // Returned inactive, so the test chooses when the panel opens.
    RespawnControl* RevivePanel() {
        rs::GameObject* object = rs::GameObject::Create("RewpawnPanel");
        object->SetActive(false);
        revive = object->AddComponent<RespawnControl>();
        revive->ValueTxt = TextUnder(object, "Value");
        revive->RespawnIcon = rs::GameObject::Create("RespawnIcon", object->transform());
        revive->AdsIcon = rs::GameObject::Create("AdsIcon", object->transform());
        return revive;
    }

    // The reward rows shown under a panel, as their amounts.
    static std::vector<int> ShownRows(const PanelVicLose& panel) {
        std::vector<int> amounts;
        for (const rs::Transform* child : panel.WarpListReward->children()) {
            // Skips children that aren't reward rows, and rows already marked for destruction,
            // which can still be in the child list. The amounts keep the order of the children.
            if (const RewardItem* row = child->gameObject()->GetComponent<RewardItem>();
                row != nullptr && !child->gameObject()->destroyPending()) {
                amounts.push_back(row->ItemValue);
            }
        }
        return amounts;
    }

    ScriptedVideos::Script video;
    ScriptedVideos* videos = nullptr;
    PlayModeControl* request = nullptr;
    LevelGenerate* tables = nullptr;
    SpawnControler* director = nullptr;
    rs::GameObject* popup = nullptr;
    VictoryPopupControl* results = nullptr;
    RespawnControl* revive = nullptr;
    int menuLoads = 0;
};

}  // namespace run_test
