/*
 * Sends pointer events straight to the event system and checks what a joystick shows and reports.
 * A press inside the stick's area brings up its background and makes that finger the steering one;
 * the frames that follow report its tilt until it lifts or the stick is hidden. The fixture
 * collects the reports in a vector, which tests clear before the part they want to count. Presses
 * and moves are told apart by the pointer id given first in each call.
 */
#include <vector>

#include "UiFixture.h"
#include "platform/ui/DynamicJoystick.h"

namespace rs::test {
namespace {

// The stick's area covers the left half of the screen; the background is 200 units wide, so a
// finger 100 units from where it landed is a full tilt.
class JoystickTest : public UiTest {
protected:
    JoystickTest() {
        Canvas* canvas = MakeCanvas();
        // In screen pixels the area spans x from 0 to 400 over the full height of 600.
        UiImage* area = MakeImage("area", canvas, {-200, 0}, {400, 600});
        area->color.a = 0;
        RectTransform* bg = MakeRect("background", area, {0, -150}, {200, 200});
        RectTransform* knob = MakeRect("handle", bg, {0, 0}, {80, 80});
        stick = area->gameObject()->AddComponent<DynamicJoystick>();
        stick->background = bg;
        stick->handle = knob;
        background = bg;
        handle = knob;
        // Added after the references, so the stick hides its background now.
        stick->gameObject()->SetActive(false);
        stick->gameObject()->SetActive(true);
        // Added after the stick was switched off and on, so nothing from that set-up can land in
        // the reports.
        stick->onValueChanged.Add(this, [this](glm::vec2 v) { reports.push_back(v); });
        // Tests send a press before they run any frame, so the rectangles have to be laid out
        // already for the press to find the area.
        UiSystem::LayoutAll();
    }

    DynamicJoystick* stick = nullptr;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    std::vector<glm::vec2> reports;
};

TEST_F(JoystickTest, AppearsWhereTheFingerLandsAndReportsEveryFrameWhileHeld) {
    EXPECT_FALSE(background->gameObject()->activeSelf()) << "hidden until touched";
    EventSystem& events = EventSystem::Current();
    events.PointerDown(4, {150, 200});
    EXPECT_TRUE(background->gameObject()->activeSelf());
    const auto corners = background->ScreenCorners();
    // Corners 0 and 2 are opposite each other, so their mean is the centre of the background.
    EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 150.0f, 1e-3f);
    EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 200.0f, 1e-3f);
    // The finger is 30 right and 40 up of where it landed; over a radius of 100 that is a tilt of
    // (0.3, 0.4).
    events.PointerMove(4, {180, 240});
    reports.clear();
    Frames(3);
    ASSERT_EQ(reports.size(), 3u) << "one report per frame while held";
    for (const glm::vec2& v : reports) {
        EXPECT_NEAR(v.x, 0.3f, 1e-5f);
        EXPECT_NEAR(v.y, 0.4f, 1e-5f);
    }
    const auto knob = handle->ScreenCorners();
    EXPECT_NEAR((knob[0].x + knob[2].x) / 2, 180.0f, 1e-3f) << "the knob sits under the finger";
}

TEST_F(JoystickTest, LengthNeverExceedsOneHoweverFarTheFingerGoes) {
    EventSystem& events = EventSystem::Current();
    events.PointerDown(0, {150, 200});
    for (const glm::vec2 p :
         {glm::vec2{390, 200}, glm::vec2{150, 590}, glm::vec2{10, 10}, glm::vec2{700, 500}}) {
        events.PointerMove(0, p);
        Frames(1);
        ASSERT_FALSE(reports.empty());
        EXPECT_LE(glm::length(reports.back()), 1.0f + 1e-6f);
        EXPECT_NEAR(glm::length(reports.back()), 1.0f, 1e-5f);
    }
}

TEST_F(JoystickTest, ReleaseReportsExactlyZeroOnceThenNothing) {
    EventSystem& events = EventSystem::Current();
    events.PointerDown(0, {150, 200});
    // Full tilt to the right, so the zero below is a real change.
    events.PointerMove(0, {250, 200});
    Frames(2);
    reports.clear();
    events.PointerUp(0, {250, 200});
    // No frame has run since the release: the report comes from PointerUp itself. The zero is
    // compared exactly, since game code may test for it.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(stick->value(), glm::vec2(0.0f, 0.0f));
    Frames(3);
    EXPECT_EQ(reports.size(), 1u) << "silent while released";
    EXPECT_FALSE(background->gameObject()->activeSelf());
}

TEST_F(JoystickTest, IgnoresTouchesOutsideItsAreaAndASecondFinger) {
    EventSystem& events = EventSystem::Current();
    // The area ends at x = 400.
    events.PointerDown(0, {600, 300});
    Frames(1);
    EXPECT_FALSE(stick->held());
    EXPECT_TRUE(reports.empty());
    events.PointerDown(1, {150, 200});
    events.PointerDown(2, {100, 100});
    events.PointerMove(2, {300, 500});
    Frames(1);
    ASSERT_FALSE(reports.empty());
    // The first finger has not moved, so a held stick reports zero; any tilt here would have come
    // from finger 2, which landed inside the area as well.
    EXPECT_EQ(reports.back(), glm::vec2(0.0f)) << "the second finger does not steer";
    events.PointerUp(2, {300, 500});
    EXPECT_TRUE(stick->held()) << "lifting the other finger does not release the stick";
}

TEST_F(JoystickTest, HidingTheStickWhileHeldReleasesIt) {
    EventSystem::Current().PointerDown(0, {150, 200});
    EventSystem::Current().PointerMove(0, {200, 200});
    Frames(1);
    reports.clear();
    stick->gameObject()->SetActive(false);
    // Switching the object off sends the zero at once, without waiting for a frame, so whatever
    // listens is not left with the last tilt.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], glm::vec2(0.0f));
}

}  // namespace
}  // namespace rs::test
