/*
 * Plays scripted key presses against a running LevelKit fight and checks which panels are up,
 * whether time is stopped and whether the battle counts as playing. Each row of the table starts a
 * fresh fight through StartFight, then Send delivers one key at a time and lets the panels settle.
 * NowShown and Take read the state afterwards, and comparing two snapshots shows whether anything
 * moved while a panel stayed open.
 */
#include <memory>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "app/sandbox/LevelKitHarness.h"
#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "platform/input/KeyCode.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/World.h"
#include "progression/ui/UILevelPerkMenu.h"
#include "progression/ui/UIPauseMenu.h"
#include "progression/ui/UIWeaponAbilityTab.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Thirty frames of 1/60 s make 0.5 s.
constexpr int kFramesAfterKey = 30;  // past every panel's 0.25 s fade and close wait

// LevelKit's pause panel, level and perk menu and weapon tab answered from the keyboard, with
// enemies chasing the tank: time stands still while any of them is open, and Escape closes the
// topmost one.
class LevelKitPanelsTest : public ::testing::Test {
protected:
    // Holding and releasing Tab are separate keys because other keys are sent while it is down.
    enum class Key { C, HoldTab, LetGoTab, Escape, Wheel };
    // The field order matters: NowShown and the expected values in the test fill this by position
    // as pause, perk, tab.
    struct Shown {
        bool pause = false;
        bool perk = false;
        bool tab = false;

        bool Any() const { return pause || perk || tab; }
        bool operator==(const Shown&) const = default;
    };
    struct Step {
        Key key;
        Shown after;
    };
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    // Where the tank and every standing enemy are, and the tank's weapon in hand.
    struct Snapshot {
        // The tank comes first if there is one, then the enemies. Equality is exact and covers the
        // length, so an enemy appearing or vanishing counts as a change too.
        std::vector<glm::vec3> positions;
        glm::vec3 tankHeading{0.0f};
        // Stays -1 when there is no player to read it from.
        int weapon = -1;

        bool operator==(const Snapshot&) const = default;
        // Lets GoogleTest print a readable snapshot when a comparison fails. Heights are compared
        // but not printed.
        friend void PrintTo(const Snapshot& snapshot, std::ostream* out) {
            *out << "weapon " << snapshot.weapon << ", heading (" << snapshot.tankHeading.x << ", "
                 << snapshot.tankHeading.z << "), tank then enemies at";
            for (const glm::vec3& at : snapshot.positions) {
                *out << " (" << at.x << ", " << at.z << ")";
            }
        }
    };

    // The driver walks the tank onto the wave trigger and fights until enemies chase it; from
    // then on only the keys act.
    void StartFight() {
        kit = std::make_unique<LevelKitHarness>(23);
        // Gives the enemies at most 720 frames, 12 s of game time at full speed, and stops as soon
        // as three are standing.
        for (int frame = 0; frame < 60 * 12 && Enemies().size() < 3; ++frame) {
            kit->Frame(kFrame);
        }
        ASSERT_GE(Enemies().size(), 3u) << "enemies came";
        const Snapshot before = Take();
        Idle(kFramesAfterKey);
        // Proves that a snapshot does change over this many frames when nothing is open; without
        // that, equal snapshots under a panel would show nothing.
        ASSERT_NE(Take(), before) << "with no panel up the enemies chase the tank";
    }
    void Idle(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Ticks the engine directly and not through the harness's Frame, so the driver does
            // not steer the tank while the keys are being tested.
            kit->engine().Tick(kFrame);
        }
    }
    void Send(Key key) {
        rs::ScriptedInput& script = kit->script();
        switch (key) {
            case Key::C:
                script.TapKey(rs::KeyCode::C);
                break;
            case Key::HoldTab:
                script.PressKey(rs::KeyCode::Tab);
                break;
            case Key::LetGoTab:
                script.ReleaseKey(rs::KeyCode::Tab);
                break;
            case Key::Escape:
                script.TapKey(rs::KeyCode::Escape);
                break;
            case Key::Wheel:
                script.Scroll(1);
                break;
        }
        // The input calls merely script the key; these frames let the game read it and the panels
        // finish opening or closing before the caller looks.
        Idle(kFramesAfterKey);
    }
    std::vector<Corvex::UnitAI*> Enemies() const {
        std::vector<Corvex::UnitAI*> standing;
        for (Corvex::UnitAI* unit : kit->engine().world().FindObjectsOfType<Corvex::UnitAI>()) {
            // Leaves out units that are destroyed or whose object is inactive in the hierarchy,
            // though the search may still return them.
            if (!unit->IsDestroyed() && unit->gameObject()->activeInHierarchy()) {
                standing.push_back(unit);
            }
        }
        return standing;
    }
    Snapshot Take() const {
        Snapshot snapshot;
        const Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer();
        if (tank) {
            snapshot.positions.push_back(tank->transform()->position());
            snapshot.tankHeading = tank->transform()->forward();
            snapshot.weapon = tank->weaponID;
        }
        for (const Corvex::UnitAI* enemy : Enemies()) {
            snapshot.positions.push_back(enemy->transform()->position());
        }
        return snapshot;
    }
    static Shown NowShown() {
        // The pause panel may not exist, so the instance is checked before its object's active
        // flag is read.
        const Corvex_UI::UIPauseMenu* pause = Corvex_UI::UIPauseMenu::instance.get();
        return {pause && pause->gameObject()->activeSelf(), Corvex_UI::UILevelPerkMenu::IsOn(),
                Corvex_UI::UIWeaponAbilityTab::IsOn()};
    }

    std::unique_ptr<LevelKitHarness> kit;
};

TEST_F(LevelKitPanelsTest, TimeStandsStillUnderAnyOpenPanelAndEscapeClosesTheTopmost) {
    using K = Key;
    const Shown none{};
    const Shown pause{true, false, false};
    const Shown perk{false, true, false};
    const Shown tab{false, false, true};
    const Shown perkAndTab{false, true, true};
    const Shown pauseAndTab{true, false, true};
    // Where Escape closes the weapon tab, Tab is still held down, and the later release must leave
    // the panel underneath as it was. The perk menu can be closed by C as well as by Escape.
    const Row rows[] = {
        {"the weapon tab held and let go over the perk menu",
         {{K::C, perk}, {K::HoldTab, perkAndTab}, {K::LetGoTab, perk}, {K::C, none}}},
        {"a second Escape closes the pause panel", {{K::Escape, pause}, {K::Escape, none}}},
        {"the perk menu opened after the pause closes alone",
         {{K::Escape, pause}, {K::Escape, none}, {K::C, perk}, {K::Escape, none}}},
        {"Escape closes the weapon tab over the pause panel, then the panel",
         {{K::Escape, pause},
          {K::HoldTab, pauseAndTab},
          {K::Escape, pause},
          {K::LetGoTab, pause},
          {K::Escape, none}}},
        {"Escape closes the weapon tab over the perk menu, then the menu",
         {{K::C, perk}, {K::HoldTab, perkAndTab}, {K::Escape, perk}, {K::LetGoTab, perk}, {K::Escape, none}}},
        {"the wheel under the weapon tab switches nothing",
         {{K::HoldTab, tab}, {K::Wheel, tab}, {K::LetGoTab, none}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartFight();
        // A failed ASSERT inside StartFight returns from that function alone, so the test has to
        // stop itself here.
        if (HasFatalFailure()) {
            return;
        }
        for (size_t i = 0; i < row.steps.size(); ++i) {
            const Step& step = row.steps[i];
            const bool heldBefore = NowShown().Any();
            // Taken before the key is sent, so the comparison below spans the key and all the
            // frames that follow it.
            const Snapshot before = Take();
            Send(step.key);
            const Shown shown = NowShown();
            EXPECT_EQ(shown, step.after) << "step " << i << ": pause " << shown.pause << " perk "
                                         << shown.perk << " tab " << shown.tab;
            EXPECT_EQ(rs::Time::timeScale(), step.after.Any() ? 0 : 1) << "step " << i;
            // With the tab alone open the time scale is 0 and yet the battle still counts as
            // playing, so the two checks are independent.
            EXPECT_EQ(Corvex::GameControl::IsGamePlaying(), !step.after.pause && !step.after.perk)
                << "step " << i << ": the pause and the menu hold the battle, the tab does not";
            // Frames run freely before a first panel opens and after the last one closes, so
            // snapshots are compared only when a panel is up on both sides of the step. In the
            // first row that means the Tab press and release, not the C that opens or closes the
            // menu. In the wheel row the weapon in the snapshot shows that scrolling switched
            // nothing.
            if (heldBefore && step.after.Any()) {
                EXPECT_EQ(Take(), before) << "step " << i << ": nothing moved or switched under a panel";
            }
        }
        // Without this, the next StartFight would build its new harness before make_unique's
        // assignment released the old one, and both would be alive at once.
        kit.reset();
    }
}

}  // namespace
