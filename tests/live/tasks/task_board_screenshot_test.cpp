/*
 * Renders the opened board at a portrait and a landscape size and checks it in two ways: the
 * layout by whether the buttons lie inside the window, the colours by single pixels of one
 * captured picture. Positions come from the live rects, so the same checks fit both sizes.
 */
#include <string>

#include "live/tasks/PopupEmmaTask.h"
#include "menu/MenuWindowFixture.h"
#include "menu/chapters/PopupLevelSelect.h"

namespace live_test {
namespace {

// The task board opened from the home tab with the mouse, one row collectable, drawn through the
// real renderer on the offscreen driver.
class TaskBoardScreenshotTest : public menu_test::MenuWindowTest {};

TEST_P(TaskBoardScreenshotTest, OneCollectableRowAndTheBadge) {
    // Far above the first target, so row 0 is ready and its bar full; the other tasks stay at zero
    // and row 1 serves as the dimmed example.
    ReturningProfile([](UserData& profile) { profile.TaskItemData[0].CurrentTaskExp = 1000000; });
    OpenMenu();
    Seconds(0.8f);
    auto* group = rs::FindObjectOfType<PopupLevelSelect>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(Inside(*group->BtnEmmaTask->GetComponent<rs::RectTransform>()));
    ClickOn(*group->BtnEmmaTask);
    auto* board = rs::FindObjectOfType<PopupEmmaTask>();
    ASSERT_NE(board, nullptr);
    Seconds(0.3f);
    ASSERT_GE(board->ListRows.size(), 2u);
    const ListTaskItem& ready = *board->ListRows[0];
    const ListTaskItem& waiting = *board->ListRows[1];
    const rs::Image picture = Capture("task_board");
    EXPECT_EQ(board->NumTaskready, 1);
    // The casts give the braced list a single element type, which the loop needs.
    for (const rs::Component* part : {static_cast<const rs::Component*>(ready.BtnCollect.get()),
                                      static_cast<const rs::Component*>(waiting.BtnCollect.get()),
                                      static_cast<const rs::Component*>(board->CloseBtn.get())}) {
        EXPECT_TRUE(Inside(*part)) << part->gameObject()->name();
    }
    // 0.4 of the width right of the centre is a tenth of the width in from the button's right
    // edge.
    const glm::ivec4 live =
        PixelAt(picture, Centre(*ready.BtnCollect) + Size(*ready.BtnCollect) * glm::vec2(0.4f, 0));
    const glm::ivec4 dim =
        PixelAt(picture, Centre(*waiting.BtnCollect) + Size(*waiting.BtnCollect) * glm::vec2(0.4f, 0));
    EXPECT_NEAR(live.g, 140, 20) << "the collectable row's button is lit green";
    // Compared with the lit button, not a fixed colour: with 140 there, the dimmed one must be
    // below 110.
    EXPECT_LT(dim.g, live.g - 30) << "a row short of its target shows its button dimmed";
    const glm::ivec4 badge = PixelAt(picture, Centre(*board->TaskNoti->GetComponent<rs::RectTransform>()));
    EXPECT_GT(badge.r, 200);
    EXPECT_LT(badge.g, 100) << "the badge is shown red";
    const glm::ivec4 fill =
        PixelAt(picture, Centre(*ready.SlideProgess) - Size(*ready.SlideProgess) * glm::vec2(0.45f, 0));
    EXPECT_GT(fill.g, 170) << "the full bar is filled green";
}

INSTANTIATE_TEST_SUITE_P(Windows, TaskBoardScreenshotTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Gives test names such as 1080x1920.
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace live_test
