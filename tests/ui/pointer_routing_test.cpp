/*
 * Drives the event system with scripted pointer positions and checks which widget is told about
 * them. Most tests lay out overlapping images whose recorder components append each notification
 * to one shared log, then compare that log with the expected lines, order included. Others watch
 * button clicks, states and tints instead. The log is emptied when a fixture is constructed, and
 * again inside tests that want to drop earlier notifications.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"

namespace rs::test {
namespace {

// Shared by all recorders, so the order of entries across different widgets is kept too.
std::vector<std::string> g_log;

// Writes every pointer notification it receives as "name:Kind(id@x,y)".
class PointerRecorder : public Component,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IDragHandler {
    RS_COMPONENT(PointerRecorder, Component)
public:
    RS_FIELDS()
    void OnPointerEnter(PointerEventData& d) override { Note("Enter", d); }
    void OnPointerExit(PointerEventData& d) override { Note("Exit", d); }
    void OnPointerDown(PointerEventData& d) override { Note("Down", d); }
    void OnPointerUp(PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(PointerEventData& d) override { Note("Click", d); }
    void OnDrag(PointerEventData& d) override { Note("Drag", d); }

private:
    // Coordinates are cut to whole numbers, so 450.9 would be logged as 450. The expected strings
    // in the tests depend on this exact format.
    void Note(const char* kind, const PointerEventData& d) {
        g_log.push_back(gameObject()->name() + ":" + kind + "(" + std::to_string(d.pointerId) + "@" +
                        std::to_string(static_cast<int>(d.position.x)) + "," +
                        std::to_string(static_cast<int>(d.position.y)) + ")");
    }
};

class PointerRoutingTest : public UiTest {
protected:
    // The log outlives a single test, so it must be emptied here or the lines of the previous test
    // would show up in the next.
    PointerRoutingTest() { g_log.clear(); }

    // Two overlapping squares: "back" from (300,200) to (500,400), "front" from (400,300) to (600,500).
    void MakeOverlap() {
        // Offsets are from the screen centre (400,300). The squares share x 400 to 500 and y 300
        // to 400, so (450,350) hits both, (350,250) only the back one and (550,450) only the front
        // one. The front one wins the overlap because it is made last.
        canvas = MakeCanvas();
        back = MakeImage("back", canvas, {0, 0}, {200, 200});
        front = MakeImage("front", canvas, {100, 100}, {200, 200});
        back->gameObject()->AddComponent<PointerRecorder>();
        front->gameObject()->AddComponent<PointerRecorder>();
        UiSystem::LayoutAll();
    }

    Canvas* canvas = nullptr;
    UiImage* back = nullptr;
    UiImage* front = nullptr;
};

TEST_F(PointerRoutingTest, RaycastListsHitsFrontToBack) {
    MakeOverlap();
    const auto hits = EventSystem::Current().RaycastAll({450, 350});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, front->gameObject());
    EXPECT_EQ(hits[1].object, back->gameObject());
    EXPECT_TRUE(EventSystem::Current().RaycastAll({100, 100}).empty());
}

TEST_F(PointerRoutingTest, TheFrontmostWidgetAloneTakesAPressInTheOverlap) {
    MakeOverlap();
    Click({450, 350}, 3);
    // The pointer with id 3 enters before it presses and exits after the click, which is why the
    // tests below look for Down at index 1 of the log.
    EXPECT_EQ(g_log, (std::vector<std::string>{"front:Enter(3@450,350)", "front:Down(3@450,350)",
                                               "front:Up(3@450,350)", "front:Click(3@450,350)",
                                               "front:Exit(3@450,350)"}));
    g_log.clear();
    Click({350, 250}, 0);
    ASSERT_GE(g_log.size(), 4u);
    EXPECT_EQ(g_log[1], "back:Down(0@350,250)") << "outside the overlap the back one is on top";
}

TEST_F(PointerRoutingTest, HitsPassThroughWhatIsNotARaycastTarget) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas below captures anything.
        void (*hide)(UiImage& front);
    };
    for (const Case& c :
         {Case{"raycast target off", [](UiImage& f) { f.raycastTarget = false; }},
          Case{"group does not block",
               [](UiImage& f) { f.gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
          Case{"graphic disabled", [](UiImage& f) { f.SetEnabled(false); }},
          Case{"object hidden", [](UiImage& f) { f.gameObject()->SetActive(false); }}}) {
        SCOPED_TRACE(c.name);
        // The fixture is built once for all four cases, so entries of the previous case have to go
        // by hand.
        g_log.clear();
        MakeOverlap();
        c.hide(*front);
        Click({450, 350});
        ASSERT_GE(g_log.size(), 2u);
        EXPECT_EQ(g_log[1], "back:Down(0@450,350)");
        // Each pass builds a new canvas and leaves the old one in the scene. Hiding it keeps its
        // squares from taking the press of the next case.
        canvas->gameObject()->SetActive(false);
    }
}

TEST_F(PointerRoutingTest, AGroupThatBlocksButIsNotInteractableSwallowsTheClick) {
    Canvas* c = MakeCanvas();
    Button* under = MakeImage("under", c, {0, 0}, {300, 300})->gameObject()->AddComponent<Button>();
    // Made after the larger button and centred on the same point, so it is in front where the
    // click lands.
    UiImage* overImage = MakeImage("over", c, {0, 0}, {100, 100});
    Button* over = overImage->gameObject()->AddComponent<Button>();
    CanvasGroup* group = overImage->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    int underClicks = 0, overClicks = 0;
    under->onClick.Add(this, [&] { ++underClicks; });
    over->onClick.Add(this, [&] { ++overClicks; });
    Click({400, 300});
    EXPECT_EQ(overClicks, 0);
    EXPECT_EQ(underClicks, 0) << "the group still blocks the pointer";
    EXPECT_EQ(over->currentState(), Selectable::State::Disabled);
    // Only the flag changes between the two clicks, so the second one shows that the group was
    // what held the button back.
    group->interactable = true;
    Click({400, 300});
    EXPECT_EQ(overClicks, 1);
}

TEST_F(PointerRoutingTest, AChildWithoutHandlersPassesTheNotificationToItsParentButton) {
    Canvas* c = MakeCanvas();
    UiImage* body = MakeImage("body", c, {0, 0}, {200, 80});
    Button* button = body->gameObject()->AddComponent<Button>();
    // The label covers the button's centre and so is the front hit, but it has no handler of its
    // own. The click has to climb to the parent to be counted.
    MakeImage("label", body, {0, 0}, {100, 40});
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
    // Pressed on the button, released elsewhere: no click.
    EventSystem::Current().PointerDown(0, {400, 300});
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);
    // The body spans x 300 to 500 and y 260 to 340, so (50,50) is well outside it. The count stays
    // at 1 and the button does not remain pressed.
    EventSystem::Current().PointerUp(0, {50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

TEST_F(PointerRoutingTest, ButtonLooksFollowHoverPressAndInteractable) {
    Canvas* c = MakeCanvas();
    UiImage* body = MakeImage("body", c, {0, 0}, {200, 80});
    Button* button = body->gameObject()->AddComponent<Button>();
    EventSystem& events = EventSystem::Current();
    // The mouse id is used because a mouse goes on hovering after its button is released, which
    // the highlighted tint after PointerUp relies on.
    events.PointerMove(PointerEventData::kMouseId, {400, 300});
    EXPECT_EQ(body->stateTint(), button->colors.highlightedColor);
    events.PointerDown(PointerEventData::kMouseId, {400, 300});
    EXPECT_EQ(body->stateTint(), button->colors.pressedColor);
    events.PointerUp(PointerEventData::kMouseId, {400, 300});
    EXPECT_EQ(body->stateTint(), button->colors.highlightedColor) << "the mouse still hovers";
    button->SetInteractable(false);
    EXPECT_EQ(body->stateTint(), button->colors.disabledColor);
    int clicks = 0;
    button->onClick.Add(this, [&] { ++clicks; });
    Click({400, 300});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRoutingTest, HigherSortingOrderCanvasIsInFront) {
    Canvas* low = MakeCanvas("low", 0);
    Canvas* high = MakeCanvas("high", 5);
    // The image on the high canvas is made first, so creation order of the images would favour the
    // other one. The sorting order, 5 against 0, must decide.
    MakeImage("onHigh", high, {0, 0}, {100, 100})->gameObject()->AddComponent<PointerRecorder>();
    MakeImage("onLow", low, {0, 0}, {100, 100})->gameObject()->AddComponent<PointerRecorder>();
    Click({400, 300});
    ASSERT_GE(g_log.size(), 2u);
    EXPECT_EQ(g_log[1], "onHigh:Down(0@400,300)");
}

TEST_F(PointerRoutingTest, EnterAndExitFollowTheHoverAcrossWidgetsPerPointer) {
    MakeOverlap();
    EventSystem& events = EventSystem::Current();
    events.PointerMove(PointerEventData::kMouseId, {350, 250});
    // This point is still inside the back square, but the front one now covers it, so the back one
    // gets its exit first and the front one its enter second.
    events.PointerMove(PointerEventData::kMouseId, {450, 350});
    // Still over the front square, so this move adds nothing to the log.
    events.PointerMove(PointerEventData::kMouseId, {550, 450});
    events.PointerMove(PointerEventData::kMouseId, {700, 550});
    EXPECT_EQ(g_log, (std::vector<std::string>{"back:Enter(-1@350,250)", "back:Exit(-1@450,350)",
                                               "front:Enter(-1@450,350)", "front:Exit(-1@700,550)"}));
}

TEST_F(PointerRoutingTest, DragGoesToThePressedWidgetWithEachPointerKeptApart) {
    MakeOverlap();
    EventSystem& events = EventSystem::Current();
    events.PointerDown(1, {350, 250});
    events.PointerDown(2, {550, 450});
    // Drops the enter and down entries of both pointers, leaving only what the moves cause.
    g_log.clear();
    events.PointerMove(1, {360, 250});
    // Pointer 2 leaves the front square, which gets an exit but also the drag, because the drag
    // belongs to the widget that was pressed and not to the one under the pointer.
    events.PointerMove(2, {100, 100});
    EXPECT_EQ(g_log, (std::vector<std::string>{"back:Drag(1@360,250)", "front:Exit(2@100,100)",
                                               "front:Drag(2@100,100)"}));
    g_log.clear();
    // The exit was already reported by the move, so only Up is left.
    events.PointerUp(2, {100, 100});
    EXPECT_EQ(g_log, (std::vector<std::string>{"front:Up(2@100,100)"})) << "released away from it: no click";
}

TEST_F(PointerRoutingTest, HitsFollowWidgetsMadeMovedReorderedHiddenAndDestroyedBetweenPointerEvents) {
    MakeOverlap();
    // No test step here calls the layout itself, so each raycast has to pick up the change made
    // just before it. An empty hit list gives "nothing" and is never read from.
    const auto frontAt = [](glm::vec2 screen) {
        const auto hits = EventSystem::Current().RaycastAll(screen);
        return hits.empty() ? std::string("nothing") : hits.front().object->name();
    };
    ASSERT_EQ(frontAt({450, 350}), "front");
    // Its centre is at (400-300, 300-200) = (100,100), clear of both squares.
    MakeImage("late", canvas, {-300, -200}, {100, 100});
    EXPECT_EQ(frontAt({100, 100}), "late") << "made since the last layout";
    // Moves the centre from (500,400) to (500,100), so the square now spans y 0 to 200.
    front->transform()->SetLocalPosition(front->transform()->localPosition() + glm::vec3(0, -300, 0));
    EXPECT_EQ(frontAt({450, 350}), "back") << "the front square moved away";
    EXPECT_EQ(frontAt({550, 150}), "front") << "and is hit where it went";
    front->transform()->SetLocalPosition(front->transform()->localPosition() + glm::vec3(0, 300, 0));
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(frontAt({450, 350}), "back") << "drawn first, so behind";
    back->gameObject()->SetActive(false);
    EXPECT_EQ(frontAt({450, 350}), "front");
    back->gameObject()->SetActive(true);
    Destroy(canvas->transform()->Find("late")->gameObject());
    // Destroys only the image component. The object stays active, so a hit on it afterwards could
    // only come from the image's old entry.
    Destroy(back);
    Frames(1);
    EXPECT_EQ(frontAt({100, 100}), "nothing");
    EXPECT_EQ(frontAt({350, 250}), "nothing") << "the back square lost its image";
    EXPECT_EQ(frontAt({450, 350}), "front");
}

TEST_F(PointerRoutingTest, AWidgetDestroyedWhilePressedIsForgotten) {
    MakeOverlap();
    EventSystem::Current().PointerDown(0, {550, 450});
    Destroy(front->gameObject());
    Frames(1);
    // Cleared after the frame, so anything logged from here on comes from the move or the release.
    g_log.clear();
    // This point is outside the back square, whose right edge is at x 500, so a logged line would
    // mean that the destroyed widget is still being notified.
    EventSystem::Current().PointerMove(0, {560, 450});
    EventSystem::Current().PointerUp(0, {560, 450});
    EXPECT_TRUE(g_log.empty());
}

}  // namespace
}  // namespace rs::test
