/*
 * Clicks through the menu's tabs, its exit question and a home button, starting each test on the
 * home tab, number 2. Switching tabs has to keep the panel, mark, highlight, tank and change event
 * in step. A tap on the home tab may build the menu again, so tests that go on using the menu
 * afterwards look nav up afresh. Back is tried on the home tab, on another tab and over an open
 * popup, as its effect depends on all three.
 */
#include "core/services/MyEventManager.h"
#include "items/inventory/InventoryTab.h"
#include "menu/MenuSceneFixture.h"

namespace menu_test {
namespace {

class TabsTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        ReturningProfile();
        OpenMenu();
        Seconds(0.6f);
    }
    // Goes through nav on each call, so it follows a newly built menu. Do not keep the returned
    // reference across a rebuild.
    rs::GameObject& TabButton(int tab) { return *nav->ListButtonActive[static_cast<size_t>(tab)]; }
    bool ExitShown() const { return nav->ExitPopup->gameObject()->activeSelf(); }
};

TEST_F(TabsTest, EachTabButtonShowsItsPanelAndOnlyTheEquipmentTabShowsTheTank) {
    std::vector<int> raised;
    MyEventManager::ChangeTabHome.Add(this, [&](int tab) { raised.push_back(tab); });
    // Starts away from the open tab 2 and returns to it last, so every click is a real change and
    // the possible rebuild comes at the end.
    for (const int tab : {1, 0, 3, 4, 2}) {
        ClickOn(TabButton(tab));
        Seconds(0.6f);
        // Until the menu tutorial is done, the home tab is its last step, which opens the menu afresh.
        nav = rs::FindObjectOfType<NavMenuControl>();
        ASSERT_NE(nav, nullptr);
        EXPECT_EQ(nav->CurrentSceneNum, tab);
        for (int other = 0; other < 5; ++other) {
            EXPECT_EQ(nav->ListScene[static_cast<size_t>(other)]->activeSelf(), other == tab)
                << tab << " " << other;
            const rs::GameObject* mark = TabButton(other).transform()->GetChild(0)->gameObject();
            EXPECT_EQ(mark->activeSelf(), other == tab) << "the mark of tab " << other;
        }
        EXPECT_EQ(nav->Tank3DObj->activeSelf(), tab == 1) << tab;
        EXPECT_NEAR(TabButton(tab).transform()->localScale().x, NavMenuControl::kHighlightScale, 0.01f);
        const float highlightX = nav->ActiveNav->anchoredPosition().x;
        EXPECT_NEAR(highlightX, TabButton(tab).GetComponent<rs::RectTransform>()->anchoredPosition().x, 0.5f);
    }
    // The handler writes to the local vector, so it is taken off the event before that vector goes
    // out of scope.
    MyEventManager::ChangeTabHome.Remove(this);
    // The exact list also shows that each click raised the event once, with no extra event from a
    // rebuild.
    EXPECT_EQ(raised, (std::vector<int>{1, 0, 3, 4, 2}));
}

TEST_F(TabsTest, TheEquipmentTabSizesItsGridForTheOwnedItems) {
    ASSERT_NE(InventoryTab::_instance.get(), nullptr);
    rs::RectTransform& content = *InventoryTab::_instance->ItemContentwrap;
    // A height of 10 is forced first, so the height found later must have been set by opening the
    // tab.
    content.SetSize({content.sizeDelta.x, 10});
    ClickOn(TabButton(1));
    // Deleted records stay in the list, so the grid is sized by this count and not by the list's
    // length.
    const int owned = InventoryTab::CountNotDeleted(MyUserData::LoadUserData().ListAllItem);
    EXPECT_FLOAT_EQ(content.sizeDelta.y, InventoryTab::ContentHeight(owned));
}

TEST_F(TabsTest, BackOnTheHomeTabAsksToLeaveAndBackAgainClosesTheQuestion) {
    Back();
    EXPECT_TRUE(ExitShown());
    // Clears the log so that the single sound counted below belongs to the closing press alone.
    recorder().ClearLog();
    Back();
    EXPECT_FALSE(ExitShown());
    EXPECT_EQ(recorder().CountOf("MenuUi_selectTik"), 1);
    Frames(3);
    EXPECT_FALSE(ExitShown()) << "the press that closed it does not open it again";
}

TEST_F(TabsTest, BackElsewhereOrOverAListedPopupShowsNothing) {
    ClickOn(TabButton(0));
    Back();
    EXPECT_FALSE(ExitShown()) << "shop tab";
    ClickOn(TabButton(2));
    Frames(1);
    // The click on tab 2 may have replaced the menu, so the popup list must come from the current
    // one.
    nav = rs::FindObjectOfType<NavMenuControl>();
    ASSERT_FALSE(nav->ListPopup.empty());
    nav->ListPopup[0]->SetActive(true);
    Back();
    EXPECT_FALSE(ExitShown()) << "a listed popup is open";
}

TEST_F(TabsTest, ExitQuitsTheGameAndCancelOnlyCloses) {
    Back();
    ASSERT_TRUE(ExitShown());
    ClickOn(*nav->ExitPopup->CancelButton);
    EXPECT_FALSE(ExitShown());
    // Checked before Exit is pressed, to show that neither opening nor cancelling the question
    // asks the game to quit.
    EXPECT_FALSE(rs::Application::quitRequested());
    Back();
    ClickOn(*nav->ExitPopup->ExitBtn);
    EXPECT_TRUE(rs::Application::quitRequested());
}

TEST_F(TabsTest, AHomeButtonShrinksWhilePressedAndComesBack) {
    rs::GameObject& play = *nav->ListTriggerBtn[0];
    const auto corners = play.GetComponent<rs::RectTransform>()->ScreenCorners();
    // The midpoint of two opposite corners is the button's centre. The pointer rests there for a
    // frame before the press.
    script.MoveMouse((corners[0] + corners[2]) * 0.5f);
    Frames(1);
    script.PressMouse(0);
    Seconds(0.2f);
    EXPECT_NEAR(play.transform()->localScale().x, 0.85f, 0.01f);
    // Released outside, so Play is not pressed.
    script.MoveMouse({5, 5});
    Frames(1);
    script.ReleaseMouse(0);
    Seconds(0.2f);
    EXPECT_NEAR(play.transform()->localScale().x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace menu_test
