/*
 * Drops 1000 balls in batches across the holder's sweep and steps the board's physics directly,
 * without running frames. Each ball has to land or leave the board within 20 simulated seconds,
 * the coins paid in a step have to match the slots landed in, and every slot has to be reached.
 * The seed is fixed, so the starting places repeat from run to run.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "DropPinFixture.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Random.h"
#include "run/rooms/PinSlot.h"
#include "run/rooms/Pinball.h"

namespace run_test {
namespace {

class DropPinBoardTest : public DropPinTest {};

// Balls dropped from anywhere along the holder's sweep all end in a slot, and every slot is met.
TEST_F(DropPinBoardTest, ThousandSeededDropsEachEndInASlotOrOffTheBoard) {
    OpenBoard();
    // Cleared before the wait below, during which the circles would be set out. A doubled ball
    // would have no entry in falling, and its coins would upset the count of what each step paid.
    board->pinBallX2 = nullptr;  // the doubling circles are met in the play tests
    board->PinHitFx = nullptr;
    // Lets the board finish its own deal first, so that it does not write over the prizes set
    // next.
    Seconds(1.2f);
    // Slot i pays i + 1 coins, so the tally checks where each ball landed.
    const int slotCount = static_cast<int>(board->_PinSlots.size());
    for (int i = 0; i < slotCount; ++i) {
        board->_PinSlots[static_cast<size_t>(i)]->SetPrize(PinSlot::kCoins, i + 1, board->GoldSprite);
    }
    rs::PhysicsWorld2D* physics = board->GetComponent<rs::PhysicsWorld2D>();
    ASSERT_NE(physics, nullptr);
    rs::MersenneSource drops(2026);
    constexpr float kStep = 0.02f;
    // 20 s in steps of 0.02 s gives 1000 steps.
    constexpr int kStepsAllowed = static_cast<int>(20.0f / kStep);
    constexpr int kDrops = 1000;
    constexpr int kBatch = 25;  // balls released together, spread along the sweep
    std::vector<int> histogram(static_cast<size_t>(slotCount), 0);
    int offBoard = 0;
    int stuck = 0;
    for (int first = 0; first < kDrops; first += kBatch) {
        struct Falling {
            rs::GameObject* ball;
            Pinball* marker;
            bool ended;
        };
        std::vector<Falling> falling;
        for (int i = 0; i < kBatch; ++i) {
            // Cuts the sweep into 25 equal strips and puts ball i at a random place in strip i:
            // ball 0 gets a lane from 0 to 0.04. Lane 0 is the left end, 0.5 the middle and 1 the
            // right end.
            const float lane =
                (static_cast<float>(i) + static_cast<float>(drops.NextU32()) / 4294967296.0f) / kBatch;
            const float x = -DropPinControler::kSweep + 2 * DropPinControler::kSweep * lane;
            rs::GameObject* ball = rs::Instantiate(board->PinBallPrefab.get(), board->WallColl->transform());
            ball->transform()->SetLocalPosition(glm::vec3(
                x, board->warpBall->transform()->localPosition().y + 0.25f * static_cast<float>(i % 5), 0));
            // These balls skip the holder and its release, so the test switches their physics on
            // itself.
            ball->GetComponent<rs::Rigidbody2D>()->SetSimulated(true);
            falling.push_back({ball, ball->GetComponent<Pinball>(), false});
        }
        int left = kBatch;
        for (int step = 0; step < kStepsAllowed && left > 0; ++step) {
            const float before = run->TotalCoin;
            physics->Step(kStep);
            float paid = run->TotalCoin - before;
            for (Falling& f : falling) {
                if (f.ended) {
                    continue;
                }
                const glm::vec3 at = f.ball->transform()->localPosition();
                if (f.marker->landed) {
                    f.ended = true;
                    --left;
                    // Slots pay distinct amounts; more than one landing in a step is split by the ball's
                    // lane.
                    const int slot = static_cast<int>((at.x + 4.0f) / (8.0f / static_cast<float>(slotCount)));
                    // The lane cuts x from -4 to 4 into equal widths; if there were 8 slots, x =
                    // 1.5 would give index 5. The clamp keeps a ball at or past an edge inside the
                    // array.
                    ++histogram[static_cast<size_t>(std::clamp(slot, 0, slotCount - 1))];
                    // Takes back the prize this lane should have paid. Landings in slots 2 and 5
                    // in one step pay 3 + 6 = 9, and the two subtractions bring paid to 0.
                    paid -= static_cast<float>(std::clamp(slot, 0, slotCount - 1) + 1);
                } else if (at.y < -1 || std::abs(at.x) > 5) {
                    f.ended = true;
                    --left;
                    ++offBoard;
                    rs::Destroy(f.ball);
                }
            }
            EXPECT_EQ(paid, 0.0f) << "a landing paid another slot's prize";
        }
        for (Falling& f : falling) {
            if (!f.ended) {
                ++stuck;
                rs::Destroy(f.ball);
            }
        }
        // No frame runs inside this loop, so the destroyed balls are flushed by hand before the
        // next batch drops.
        engine.world().FlushDestroyed();
    }
    std::string line = "slot histogram:";
    for (int count : histogram) {
        line += " " + std::to_string(count);
    }
    line += ", off the board " + std::to_string(offBoard);
    std::printf("%s\n", line.c_str());
    RecordProperty("histogram", line);
    EXPECT_EQ(stuck, 0) << "balls still on the board after 20 s";
    for (int i = 0; i < slotCount; ++i) {
        EXPECT_GT(histogram[static_cast<size_t>(i)], 0) << "slot " << i << " is never reached";
    }
}

}  // namespace
}  // namespace run_test
