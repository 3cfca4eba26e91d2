/*
 * Checks the home group's popups from both sides: its task button opens the task board, and the
 * Back key hides the popups parented under the group.
 */
#include "menu/MenuSceneFixture.h"
#include "menu/chapters/PopupLevelSelect.h"
#include "menu/shell/PressFeedback.h"

namespace menu_test {
namespace {

using HomeButtonsTest = MenuSceneTest;

TEST_F(HomeButtonsTest, TheBackKeyHidesThePopupsOfTheHomeGroupAndTheButtonsGetPressFeedback) {
    ReturningProfile();
    OpenMenu();
    auto* group = rs::FindObjectOfType<PopupLevelSelect>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->BtnEmmaTask);
    EXPECT_NE(group->BtnEmmaTask->GetComponent<PressFeedback>(), nullptr);
    rs::GameObject* first = rs::GameObject::Create("OfferPopup", group->transform());
    rs::GameObject* second = rs::GameObject::Create("TaskPopup", group->transform());
    // Points the group at this plain child, so OpenEmmaTask acts on an object the test controls.
    // The other child is never opened through the group, yet Back has to hide it too.
    group->popupEmmaTask = second;
    second->SetActive(false);
    group->OpenEmmaTask();
    EXPECT_TRUE(second->activeSelf());
    Back();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(HomeButtonsTest, TheTaskButtonOpensTheTaskBoard) {
    ReturningProfile();
    OpenMenu();
    auto* group = rs::FindObjectOfType<PopupLevelSelect>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->popupEmmaTask);
    EXPECT_FALSE(group->popupEmmaTask->activeSelf());
    ClickOn(*group->BtnEmmaTask);
    EXPECT_TRUE(group->popupEmmaTask->activeSelf());
    // Opening the board must not bring up the exit popup as well.
    EXPECT_FALSE(nav->ExitPopup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace menu_test
