/*
 * Checks that the listed panels of the run fit the window, both at the size the run starts with
 * and after a resize. Each case opens the run, forces every listed panel visible, sets the size to
 * look at, lays out the interface and compares screen corners with the window's edges. No picture
 * is drawn; the numbers come from the layout alone. The cases share one engine, so each clears the
 * world and the time scale for the next.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainGameFixture.h"
#include "platform/data/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace progression_test {
namespace {

struct WindowSize {
    int width;
    int height;
};

// Equal sizes test the layout the run starts with; different ones test that panels already shown
// follow a resize.
struct FitCase {
    const char* name;
    WindowSize opened;  // the size the run starts at
    WindowSize shown;   // the size the panels are looked at, after any resize
};

// Screen panels of the run by their object's path from the root of the part that holds them.
const char* const kPanels[] = {
    "Results/Lose/Title",
    "Results/Lose/CollectBtn",
    "Results/Win/Title",
    "Results/Win/CollectBtn",
    "Revive/RewpawnPanel",
    "Interface/PausePanel/Title",
    "Interface/PausePanel/Resume",
    "Interface/PausePanel/Menu",
    "Skill Offer/SkillUi/SkillSelectPopup",
    "Skill Offer/SkillUi/CombineInfoPopup",
    "Story/StoryUi/Bubble",
    "Story/StoryUi/Avatar",
    "Story/StoryUi/BtnSkip",
    "WaveDirector/WaveHud/WaveTxt",
    "WaveDirector/WaveHud/EndWaveUi",
    "WaveDirector/WaveHud/RoadMap",
    "Main Game/HUD/BossBars/BossBar",
    "OtherModes/NoelTreeWarp",
    "EmojiBubble/Avatar",
    "DropPinRoom/Board/Ui/DropBtn",
    "DropPinRoom/Board/Ui/CloseBtn",
};

class ScreenFitTest : public MainGameRunTest {
protected:
    // The run scene at the given size, with a drop-pin room beside it as a gate would bring one.
    void OpenRunAt(const WindowSize& size) {
        // Set before the scene is entered, so the run starts at this size and not at the one left
        // by the previous case.
        rs::Screen::SetSize(size.width, size.height);
        EnterMainGame();
        ASSERT_NE(rs::Instantiate(rs::Assets::LoadTemplate("Prefab_Corvex/Rooms/DropPinRoom")), nullptr);
    }
    // Shows the object at the path and every object above it.
    static rs::RectTransform* Reveal(const std::string& path) {
        // Splits at the first slash: "Results/Lose/Title" gives the root "Results" and the rest
        // "Lose/Title". The path needs at least one slash.
        const size_t slash = path.find('/');
        rs::GameObject* root = nullptr;
        // Looks at parentless objects only. If two share the name, the last one in the list wins.
        for (const auto& object : rs::World::Current()->objects()) {
            if (object->transform()->parent() == nullptr && object->name() == path.substr(0, slash)) {
                root = object.get();
            }
        }
        if (root == nullptr) {
            return nullptr;
        }
        rs::Transform* target = root->transform()->Find(path.substr(slash + 1));
        if (target == nullptr) {
            return nullptr;
        }
        // An object is visible only if all its ancestors are active, so the walk goes from the
        // target up to the root. Siblings are left as they were.
        for (rs::Transform* step = target; step != nullptr; step = step->parent()) {
            step->gameObject()->SetActive(true);
        }
        return target->gameObject()->GetComponent<rs::RectTransform>();
    }
};

TEST_F(ScreenFitTest, EveryScreenPanelOfTheRunLiesInsideTheWindow) {
    const FitCase cases[] = {
        {"1280x720", {1280, 720}, {1280, 720}},
        {"1920x1080", {1920, 1080}, {1920, 1080}},
        {"1080x1920", {1080, 1920}, {1080, 1920}},
        {"1920x1080 resized to 1280x720", {1920, 1080}, {1280, 720}},
        {"1280x720 resized to 1080x1920", {1280, 720}, {1080, 1920}},
        {"1080x1920 resized to 1920x1080", {1080, 1920}, {1920, 1080}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenRunAt(c.opened);
        std::vector<rs::RectTransform*> panels;
        for (const char* path : kPanels) {
            // Every panel is revealed before the resize, so they all go through it while active.
            panels.push_back(Reveal(path));
            ASSERT_NE(panels.back(), nullptr) << path;
        }
        rs::Screen::SetSize(c.shown.width, c.shown.height);
        // Applies the new size at once, so the corners can be read without running a frame.
        rs::UiSystem::LayoutAll();
        constexpr float kSlack = 0.5f;  // rounding at an edge the panel exactly meets
        for (size_t i = 0; i < panels.size(); ++i) {
            const auto corners = panels[i]->ScreenCorners();
            // Sorts the two opposite corners, so the edge checks do not depend on which of them is
            // the lower one.
            const glm::vec2 low = glm::min(corners[0], corners[2]);
            const glm::vec2 high = glm::max(corners[0], corners[2]);
            // A panel collapsed to nothing inside the window would pass all four edge checks, so a
            // width above one pixel is required first.
            EXPECT_GT(high.x - low.x, 1.0f) << kPanels[i] << " is drawn at all";
            EXPECT_GE(low.x, -kSlack) << kPanels[i];
            EXPECT_GE(low.y, -kSlack) << kPanels[i];
            EXPECT_LE(high.x, c.shown.width + kSlack) << kPanels[i];
            EXPECT_LE(high.y, c.shown.height + kSlack) << kPanels[i];
        }
        // Removes this case's objects, since Reveal searches by name and could otherwise pick a
        // panel of an earlier run.
        engine.world().DestroyAll();
        // The time scale is not part of the world, so a stop left behind by this run would carry
        // over into the next case.
        rs::Time::SetTimeScale(1);
    }
}

}  // namespace
}  // namespace progression_test
