/*
 * Gives the drop-pin tests a room opened the way play opens it, and videos that end only when a
 * test says so. SetUp installs a provider that stores each completion callback in the videos list,
 * and EndVideo answers the oldest one. OpenBoard has to run before BallsOnBoard, since it sets the
 * board pointer.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "RoomFixture.h"
#include "platform/runtime/RewardedVideo.h"
#include "run/rooms/DropPinControler.h"
#include "run/rooms/EnableMinigame.h"
#include "run/rooms/Pinball.h"

namespace run_test {

// A rewarded video that waits for the test to end it.
class HeldVideo : public rs::RewardedVideoProvider {
public:
    // The list stays with the fixture and is only pointed at, so it has to outlive this provider.
    explicit HeldVideo(std::vector<std::function<void(const rs::RewardedVideoResult&)>>* pending)
        : pending_(pending) {}
    bool IsReady() const override { return true; }
    void Show(std::function<void(const rs::RewardedVideoResult&)> done) override {
        pending_->push_back(std::move(done));
    }

private:
    std::vector<std::function<void(const rs::RewardedVideoResult&)>>* pending_;
};

// The drop-pin room built from its template, with videos the test ends by hand.
class DropPinTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        rs::RewardedVideo::SetProvider(std::make_unique<HeldVideo>(&videos));
    }
    void TearDown() override {
        rs::RewardedVideo::SetProvider(nullptr);
        RoomTest::TearDown();
    }
    // Builds the room and opens its board as the tank driving in would.
    DropPinControler* OpenBoard() {
        StartRun();
        room = BuildRoom("DropPinRoom");
        EnableMinigame* trigger = Under<EnableMinigame>(room).at(0);
        trigger->TankEntered();
        board = trigger->minigameObj->GetComponent<DropPinControler>();
        return board;
    }
    void EndVideo(bool completed) {
        // Needs at least one waiting video. The callback leaves the list before it runs, so a new
        // request made from inside it can join the list undisturbed.
        auto done = std::move(videos.front());
        videos.erase(videos.begin());
        done(rs::RewardedVideoResult{completed, "test"});
    }
    int BallsOnBoard() const {
        int balls = 0;
        // A ball waits under warpBall and is in play under WallColl, so both are searched, direct
        // children only.
        for (rs::Transform* parent : {board->WallColl->transform(), board->warpBall->transform()}) {
            for (int i = 0; i < parent->childCount(); ++i) {
                balls += parent->GetChild(i)->gameObject()->GetComponent<Pinball>() != nullptr ? 1 : 0;
            }
        }
        return balls;
    }

    std::vector<std::function<void(const rs::RewardedVideoResult&)>> videos;
    rs::GameObject* room = nullptr;
    DropPinControler* board = nullptr;
};

}  // namespace run_test
