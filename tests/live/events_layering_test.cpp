/*
 * Opens the month card popup on the home tab and checks, at two window sizes, that it shields the
 * event buttons lying under it. A raycast at the centre of each covered button must hit the popup
 * first, and clicks on those same spots must leave the rescue, gift and seasonal windows closed.
 * The raycasts all run before the first click, because a click can close the popup and change what
 * lies on top.
 */
#include <string>
#include <vector>

#include "live/LiveHome.h"
#include "live/gift/CheckZezaNoti.h"
#include "live/gift/ZezaGiftControl.h"
#include "live/rescue/TheQueenBtn.h"
#include "live/seasonal/NoelPanelControl.h"
#include "menu/MenuWindowFixture.h"
#include "menu/chapters/PopupLevelSelect.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/EventSystem.h"

namespace menu_test {
namespace {

// The home tab's event buttons sit under the home group's popups: an open popup takes the taps
// where a button lies, and no event window opens behind it.
class EventsLayeringTest : public MenuWindowTest {};

TEST_P(EventsLayeringTest, AnOpenHomePopupCoversTheEventButtonsAndTakesTheirTaps) {
    ReturningProfile(live_test::AtChapter(4));
    live_test::ClearHomeTabStore();
    OpenMenu();
    Frames(70);
    auto* group = rs::FindObjectOfType<PopupLevelSelect>();
    auto* rescue = rs::FindObjectOfType<TheQueenBtn>(true);
    auto* gift = rs::FindObjectOfType<CheckZezaNoti>(true);
    auto* seasonal = rs::FindObjectOfType<NoelPanelControl>(true);
    ASSERT_TRUE(group && rescue && gift && seasonal);
    // Each name goes into the failure trace. The gift bar's rectangle comes from the entry
    // component itself, the other two from their OpenBtn.
    const std::vector<std::pair<std::string, const rs::RectTransform*>> buttons = {
        {"rescue", rescue->OpenBtn->GetComponent<rs::RectTransform>()},
        {"gift bar", gift->GetComponent<rs::RectTransform>()},
        {"seasonal", seasonal->OpenBtn->GetComponent<rs::RectTransform>()},
    };

    ClickOn(*group->BtnMonthCard);
    Frames(5);
    rs::GameObject* popup = group->popupChest.get();
    ASSERT_TRUE(popup->activeInHierarchy()) << "the month cards show";
    const auto* area = popup->GetComponent<rs::RectTransform>();
    std::vector<glm::vec2> covered;
    for (const auto& [name, button] : buttons) {
        SCOPED_TRACE(name);
        const glm::vec2 spot = Centre(*button);
        const auto corners = area->ScreenCorners();
        // Corner 0 serves as the minimum and corner 2 as the maximum on both axes; a spot exactly
        // on the edge counts as covered.
        if (spot.x < corners[0].x || spot.x > corners[2].x || spot.y < corners[0].y ||
            spot.y > corners[2].y) {
            continue;  // outside the popup: nothing to cover
        }
        covered.push_back(spot);
        const std::vector<rs::EventSystem::Hit> hits = rs::EventSystem::Current().RaycastAll(spot);
        ASSERT_FALSE(hits.empty());
        // Hits come front to back, so the first one decides who gets the tap. A descendant of the
        // popup is accepted, since the spot may fall on a card or button inside it.
        EXPECT_TRUE(hits.front().object->transform()->IsChildOf(popup->transform()))
            << "the tap goes to " << hits.front().object->name();
    }
    // Keeps the test from passing with nothing checked, should the layout at some window size
    // leave all three centres outside the popup.
    EXPECT_FALSE(covered.empty()) << "the popup lies over at least one event button";
    for (const glm::vec2& spot : covered) {
        if (!popup->activeInHierarchy()) {
            break;  // its close mark lay there: what is behind is uncovered now
        }
        ClickAt(spot);
        Frames(3);
    }
    EXPECT_FALSE(rescue->windowShown()) << "no event window opened behind the popup";
    EXPECT_FALSE(gift->parrent->gameObject()->activeInHierarchy());
    EXPECT_FALSE(seasonal->PopupNoelObj->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Windows, EventsLayeringTest,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1280, 720)),
                         rs_test::WindowSizeName);

}  // namespace
}  // namespace menu_test
