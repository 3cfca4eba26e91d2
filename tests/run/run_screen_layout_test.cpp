/*
 * Loads the main game scene, runs it for ten frames and checks the laid-out UI by comparing screen
 * boxes. The wave title must read as chapter 1 with no blank white image over it, and the movement
 * guide must be drawn by a non-empty text that stays clear of the title. The fixture puts its own
 * UI system into the engine and takes it out again.
 */
#include <string>
#include <vector>

#include "RunFixture.h"
#include "platform/runtime/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "run/request/InGameControler.h"
#include "run/waves/SpawnControler.h"
#include "support/ChapterProfile.h"

namespace run_test {
namespace {

struct ScreenBox {
    glm::vec2 low;
    glm::vec2 high;
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 100 and one starting there give 100 < 100, which is false.
    bool Overlaps(const ScreenBox& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

ScreenBox BoxOf(const rs::RectTransform& rect) {
    const auto corners = rect.ScreenCorners();
    return {corners[0], corners[2]};
}

// A picture-less opaque white image is a blank square on screen.
bool IsBlankSquare(const rs::UiImage& image) {
    return image.sprite == nullptr && image.color.a > 0.5f && image.color.r > 0.9f && image.color.g > 0.9f &&
           image.color.b > 0.9f;
}

// The run screen at its start, laid out for a phone-sized screen.
class RunScreenLayoutTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        rs::Screen::SetSize(1280, 720);
        engine.AddSystem(&ui);
    }
    void TearDown() override {
        engine.world().DestroyAll();
        // The engine holds a pointer to ui, a member of this fixture, so ui is removed before the
        // fixture goes.
        engine.RemoveSystem(&ui);
        RunTest::TearDown();
    }

    rs::UiSystem ui;
};

TEST_F(RunScreenLayoutTest, NoBlankSquareCoversTheModeTitleAndTheGuideHandIsAHand) {
    test_support::SaveChapterProfile(1);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(10);
    // Layout is run once more so that the corners read below match the current tree.
    rs::UiSystem::LayoutAll();
    const SpawnControler* director = SpawnControler::_instance.get();
    ASSERT_NE(director, nullptr);
    ASSERT_TRUE(director->WaveTxt);
    EXPECT_EQ(director->WaveTxt->text, "CHAPTER 1");
    const ScreenBox title = BoxOf(*director->WaveTxt->rectTransform());
    for (const rs::UiImage* image : rs::FindObjectsOfType<rs::UiImage>()) {
        if (IsBlankSquare(*image)) {
            EXPECT_FALSE(BoxOf(*image->rectTransform()).Overlaps(title))
                << image->gameObject()->name() << " covers the title";
        }
    }
    const InGameControler* run = InGameControler::Instance.get();
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->guideMove);
    EXPECT_TRUE(run->guideMove->activeSelf()) << "shown at the run's start";
    EXPECT_EQ(run->guideMove->GetComponent<rs::UiImage>(), nullptr);
    const rs::Text* hand = run->guideMove->GetComponent<rs::Text>();
    ASSERT_NE(hand, nullptr);
    EXPECT_FALSE(hand->text.empty());
    EXPECT_FALSE(BoxOf(*hand->rectTransform()).Overlaps(title));
}

}  // namespace
}  // namespace run_test
