/*
 * Runs a minute of sandbox play at 60 frames a second and gathers totals and peaks into an
 * Outcome. Damage numbers are counted through an event subscription, peaks are sampled from the
 * world and the overlay as frames pass, and kills and drops are read at the end. The test checks
 * the ranges of one run, then compares the kills and drops of a second run with the same seed.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/sandbox/SandboxEnemies.h"
#include "app/sandbox/SandboxHarness.h"
#include "app/sandbox/SandboxOrbs.h"
#include "core/framework/GameControl.h"
#include "core/framework/ShootObject.h"
#include "core/framework/TextOverlay.h"
#include "core/framework/UnitPlayer.h"
#include "progression/ui/UITextOverlay.h"

namespace {

struct Outcome {
    int kills = 0;
    int numbers = 0;
    int mostNumbersShown = 0;
    int drops = 0;
    size_t mostShotsFlying = 0;
    float farthestFromCentre = 0;  // the larger of |x| and |z|
    bool tankAlive = true;
};

size_t ShotsFlying(rs::Engine& engine) {
    size_t flying = 0;
    // Pooled shots waiting for reuse are inactive and add nothing; only those active together with
    // all their parents count as flying.
    for (const Corvex::ShootObject* shot : engine.world().FindObjectsOfType<Corvex::ShootObject>(true)) {
        flying += shot->gameObject()->activeInHierarchy() ? 1 : 0;
    }
    return flying;
}

int NumbersShown(const Corvex::UITextOverlay& overlay) {
    int shown = 0;
    for (const rs::Ref<rs::Text>& text : overlay.textOverlayList) {
        shown += text && text->gameObject()->activeSelf() && !text->text.empty() ? 1 : 0;
    }
    return shown;
}

Outcome PlayAMinute(uint32_t seed) {
    SandboxHarness sandbox(seed);
    Outcome outcome;
    // The address of outcome is the key under which Remove finds this handler. The handler writes
    // to a local, so it must be removed before the function returns.
    Corvex::TextOverlay::onTextOverlayE.Add(&outcome,
                                            [&outcome](const Corvex::TextOverlay&) { ++outcome.numbers; });
    for (int frame = 0; frame < 60 * 60; ++frame) {
        sandbox.Frame(1.0f / 60);
        // The search covers the whole world, so it runs only twice a second; a peak between two
        // samples goes unseen.
        if (frame % 30 == 0) {
            outcome.mostShotsFlying = std::max(outcome.mostShotsFlying, ShotsFlying(sandbox.engine()));
        }
        outcome.mostNumbersShown = std::max(outcome.mostNumbersShown, NumbersShown(*sandbox.Numbers()));
        if (const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
            const glm::vec3 at = tank->transform()->position();
            outcome.farthestFromCentre =
                std::max({outcome.farthestFromCentre, std::abs(at.x), std::abs(at.z)});
            // Once false it stays false, so a loss at any frame is kept even if a living tank is
            // found later.
            outcome.tankAlive = outcome.tankAlive && !tank->IsDestroyed();
        }
    }
    outcome.kills = sandbox.Enemies()->kills;
    Corvex::TextOverlay::onTextOverlayE.Remove(&outcome);
    outcome.drops = sandbox.Orbs()->drops;
    EXPECT_EQ(sandbox.Enemies()->ActiveCount(), 24);
    return outcome;
}

TEST(SandboxScenarioTest, AMinuteOfPlayRepeatsItselfWithKillsNumbersAndDrops) {
    const Outcome first = PlayAMinute(1);
    EXPECT_LE(first.farthestFromCentre, 24.0f) << "the tank stays within its limits";
    EXPECT_GT(first.kills, 5);
    EXPECT_GT(first.numbers, first.kills) << "every hit asks for a number";
    EXPECT_GT(first.mostNumbersShown, 0) << "and the numbers are drawn";
    EXPECT_GT(first.drops, 0);
    EXPECT_LT(first.mostShotsFlying, 200u) << "shots return to the pool";
    const Outcome second = PlayAMinute(1);
    EXPECT_EQ(second.kills, first.kills);
    EXPECT_EQ(second.drops, first.drops);
}

}  // namespace
