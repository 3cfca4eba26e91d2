/*
 * Checks that the menu scene holds its selection component and that going back replaces the menu
 * with a new one without starting a run.
 */
#include "menu/MenuSceneFixture.h"
#include "menu/shell/MenuSelectControl.h"

namespace menu_test {
namespace {

using MenuScenePartsTest = MenuSceneTest;

TEST_F(MenuScenePartsTest, TheSelectionComponentIsPlacedAndBackLoadsTheMenuAfresh) {
    ReturningProfile();
    OpenMenu();
    EXPECT_NE(rs::FindObjectOfType<MenuSelectControl>(), nullptr);
    ASSERT_EQ(nav->BackScene, "Main Menu");
    // This reference turns empty once its object is destroyed, which tells the old menu from the
    // new one.
    const rs::Ref<NavMenuControl> before(nav);
    nav->BackFc();
    Frames(2);
    EXPECT_FALSE(before) << "the menu was left";
    EXPECT_NE(rs::FindObjectOfType<NavMenuControl>(), nullptr) << "and built again";
    EXPECT_TRUE(runStarts.empty());
}

}  // namespace
}  // namespace menu_test
