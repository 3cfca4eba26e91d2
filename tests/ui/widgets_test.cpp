/*
 * Drives the widgets as a player would, by sending pointer, wheel, key and text events to the
 * current EventSystem, and checks their values, callbacks and laid-out rectangles. Positions are
 * in screen pixels with y pointing up and the canvas centre at (400, 300), where most widgets are
 * placed. Sizes and corners come from UiSystem::LayoutAll, so a test runs a layout pass after
 * building or changing a hierarchy and before reading them. ScrollTest shares one scrolling list
 * between its cases; the TextLayout tests at the end need no canvas.
 */
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Toggle.h"

namespace rs::test {
namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, SliderFollowsThePointerAlongItsTrackAndMovesItsFill) {
    Canvas* canvas = MakeCanvas();
    UiImage* track = MakeImage("slider", canvas, {0, 0}, {200, 20});  // x from 300 to 500
    Slider* slider = track->gameObject()->AddComponent<Slider>();
    GameObject* fillArea = GameObject::Create("fillArea", track->transform());
    fillArea->AddComponent<RectTransform>()->Stretch();
    // The fill starts with no size of its own; the slider gives it its extent within the stretched
    // area.
    RectTransform* fill = MakeRect("fill", fillArea->GetComponent<RectTransform>(), {0, 0}, {0, 0});
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> changes;
    slider->onValueChanged.Add(this, [&](float v) { changes.push_back(v); });
    EventSystem& events = EventSystem::Current();
    UiSystem::LayoutAll();
    // 50 pixels into a 200 pixel track is a quarter of the way, hence 2.5 on a range of 0 to 10.
    events.PointerDown(0, {350, 300});
    EXPECT_FLOAT_EQ(slider->value(), 2.5f) << "a press jumps to the pointer";
    events.PointerMove(0, {450, 300});
    EXPECT_FLOAT_EQ(slider->value(), 7.5f) << "dragging follows from the first pixel";
    // Far beyond the track's right end at 500: the value stops at the maximum while the drag goes
    // on.
    events.PointerMove(0, {900, 300});
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    events.PointerUp(0, {900, 300});
    // Three changes only. Releasing the pointer at a place that leaves the value alone raises no
    // further one.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    UiSystem::LayoutAll();
    // 3.4 was rounded to 3, and 3 / 10 of the 200 pixel track is 60.
    EXPECT_NEAR(fill->size().x, 60.0f, 1e-3f) << "fill covers the value's share of the track";
    // The second argument turns the callback off. The value is still clamped, so -4 becomes the
    // minimum 0.
    slider->SetValue(-4, false);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(changes.back(), 3.0f) << "a quiet set raises nothing";
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheck) {
    Canvas* canvas = MakeCanvas();
    UiImage* box = MakeImage("toggle", canvas, {0, 0}, {40, 40});
    UiImage* check = MakeImage("check", box, {0, 0}, {30, 30});
    Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    // Set before the listener is added, so the recorded changes come from the clicks alone and the
    // first click is known to switch it on.
    toggle->SetIsOn(false);
    std::vector<bool> changes;
    toggle->onValueChanged.Add(this, [&](bool on) { changes.push_back(on); });
    Click({400, 300});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // This click lands where the check now covers the box, and still has to flip the toggle.
    Click({400, 300});
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// A list of ten buttons in a masked viewport. The content is 1000 high and the viewport 300, so it
// can travel 700 pixels. At the top, row n spans from 450 - 100 * (n + 1) to 450 - 100 * n, which
// is how the tests pick their click points.
class ScrollTest : public UiTest {
protected:
    // A 200x300 viewport (x 300..500, y 150..450) over a grid of 10 rows of 100.
    ScrollTest() {
        Canvas* canvas = MakeCanvas();
        UiImage* view = MakeImage("view", canvas, {0, 0}, {200, 300});
        view->gameObject()->AddComponent<RectMask>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        GameObject* contentObject = GameObject::Create("content", view->transform());
        content = contentObject->AddComponent<RectTransform>();
        // Anchored along the viewport's top edge with the pivot on top, so the content takes the
        // viewport's width and grows downwards as rows are added.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        GridLayoutGroup* grid = contentObject->AddComponent<GridLayoutGroup>();
        grid->cellSize = {200, 100};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 1;
        contentObject->AddComponent<ContentSizeFitter>();
        for (int i = 0; i < 10; ++i) {
            // The size given here doesn't matter: the grid sets a row to its cell size.
            UiImage* row = MakeImage("row" + std::to_string(i), content, {0, 0}, {10, 10});
            buttons.push_back(row->gameObject()->AddComponent<Button>());
        }
        scroll->content = content;
        UiSystem::LayoutAll();
    }

    // Corner 1 is at the top and corner 0 at the bottom. The value is 450 with the list at its top
    // and grows as it scrolls down, up to 1150.
    float ContentTop() const { return content->ScreenCorners()[1].y; }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> buttons;
};

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsBoundsAndCancelsTheButtonUnderTheFinger) {
    EXPECT_EQ(content->size().y, 1000.0f) << "the fitter sized the content to its rows";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "starts at the top";
    int clicks = 0;
    buttons[1]->onClick.Add(this, [&] { ++clicks; });
    EventSystem& events = EventSystem::Current();
    // This point lies in row 1, which spans 250 to 350, so the press lands on the button whose
    // clicks are counted.
    events.PointerDown(0, {400, 300});
    events.PointerMove(0, {400, 350});
    events.PointerMove(0, {400, 500});
    events.PointerUp(0, {400, 500});
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    // The pointer rose 200 pixels from the press, and the content followed by all of it: 450 + 200
    // = 650.
    EXPECT_NEAR(ContentTop(), 650.0f, 1e-3f);
    // Far past the end: the content stops with its bottom on the viewport's bottom.
    events.PointerDown(0, {400, 200});
    events.PointerMove(0, {400, 2000});
    events.PointerUp(0, {400, 2000});
    EXPECT_NEAR(content->ScreenCorners()[0].y, 150.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollTest, WheelScrollsAndScrollToTopReturns) {
    EventSystem::Current().Scroll({400, 300}, {0, -2});
    EXPECT_NEAR(ContentTop(), 450.0f + 2 * scroll->scrollSensitivity, 1e-3f)
        << "wheel toward the user shows what is below";
    // Five steps back against two forward would overshoot the top by three, so the result has to
    // be clamped.
    EventSystem::Current().Scroll({400, 300}, {0, 5});
    EXPECT_NEAR(ContentTop(), 450.0f, 1e-3f) << "never past the top";
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 700 pixels of travel.
    EXPECT_NEAR(ContentTop(), 450.0f + 350.0f, 1e-3f);
    scroll->ScrollToTop();
    EXPECT_NEAR(ContentTop(), 450.0f, 1e-3f);
}

TEST_F(ScrollTest, RowsOutsideTheViewportTakeNoPointer) {
    int clicks = 0;
    buttons[4]->onClick.Add(this, [&] { ++clicks; });
    Click({400, 20});  // where row 4 lies, below the viewport
    EXPECT_EQ(clicks, 0);
    scroll->SetVerticalNormalizedPosition(0.5f);  // rows 3.5..6.5 visible
    UiSystem::LayoutAll();
    // The content's top is now at 800, which puts row 4 between 300 and 400, inside the viewport.
    // The same button that ignored the first click takes this one.
    Click({400, 370});
    EXPECT_EQ(clicks, 1);
}

// The pad moves the highlight down a list longer than its viewport: each row it lands on is
// scrolled into sight, and going back up brings the top rows back.
TEST_F(ScrollTest, TheHighlightMovedByThePadIsScrolledIntoTheViewport) {
    EventSystem& events = EventSystem::Current();
    // The scroll rect serves as the panel's key here and again in RemovePanel at the end of the
    // test.
    events.AddPanel(*scroll, *scroll->gameObject(), [] {});
    events.SetHighlighted(buttons[0]);
    // A row counts as visible only when it is wholly inside the viewport; the tolerance absorbs
    // rounding in the layout.
    const auto inView = [](const Button& row) {
        const auto corners = row.GetComponent<RectTransform>()->ScreenCorners();
        return corners[0].y >= 150.0f - 1e-3f && corners[2].y <= 450.0f + 1e-3f;
    };
    for (int row = 1; row < 10; ++row) {
        events.Move(EventSystem::MoveDirection::Down);
        // The corners read below are up to date only after a layout pass that follows the scroll.
        UiSystem::LayoutAll();
        // Fatal, because the later checks mean little once the highlight has left the expected
        // row.
        ASSERT_EQ(events.highlighted(), buttons[static_cast<size_t>(row)]);
        EXPECT_TRUE(inView(*buttons[static_cast<size_t>(row)])) << "row " << row;
    }
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f) << "the last row sits on the bottom";
    for (int row = 8; row >= 0; --row) {
        events.Move(EventSystem::MoveDirection::Up);
        UiSystem::LayoutAll();
        EXPECT_TRUE(inView(*buttons[static_cast<size_t>(row)])) << "row " << row;
    }
    EXPECT_NEAR(ContentTop(), 450.0f, 1e-3f) << "back at the top";
    events.RemovePanel(*scroll);
}

TEST_F(WidgetsTest, InputFieldTakesTypedUtf8UpToItsLimitAndEndsOnReturn) {
    Canvas* canvas = MakeCanvas();
    UiImage* box = MakeImage("name", canvas, {0, 0}, {300, 40});
    Text* shown = MakeRect("text", box, {0, 0}, {280, 30})->gameObject()->AddComponent<Text>();
    UiImage* hint = MakeImage("placeholder", box, {0, 0}, {280, 30});
    InputField* field = box->gameObject()->AddComponent<InputField>();
    field->textComponent = shown;
    field->placeholder = hint;
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.Add(this, [&](const std::string& s) { ended.push_back(s); });
    std::vector<bool> keyboard;
    // A static hook that captures a local vector by reference, so it has to be cleared before the
    // test returns.
    InputField::keyboardRequest = [&](bool open) { keyboard.push_back(open); };
    EventSystem& events = EventSystem::Current();
    events.TextInput("ignored");
    EXPECT_EQ(field->text(), "") << "no focus, no typing";
    Click({400, 300});
    EXPECT_TRUE(field->isFocused());
    events.TextInput("Đức");
    events.TextInput("\n");
    // The limit counts code points, not bytes: the name typed first uses three of the five, so
    // only "An" still fits and the rest is dropped.
    events.TextInput("Anh!");
    EXPECT_EQ(field->text(), "ĐứcAn") << "five code points, line breaks dropped";
    events.Key(UiKey::Backspace);
    EXPECT_EQ(field->text(), "ĐứcA");
    events.Key(UiKey::Backspace);
    events.Key(UiKey::Backspace);
    EXPECT_EQ(field->text(), "Đứ") << "a two-byte character goes whole";
    // Return gives up focus, reports the text once and asks for the keyboard to close, which is
    // the false in the keyboard list.
    events.Key(UiKey::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Đứ"}));
    EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
    EXPECT_EQ(shown->text, "Đứ");
    events.TextInput("x");
    EXPECT_EQ(field->text(), "Đứ");
    field->SetText("");
    EXPECT_TRUE(hint->enabled()) << "the placeholder shows again when empty";
    InputField::keyboardRequest = nullptr;
}

// How an edit ends decides whether a caller takes the text: only Return confirms it.
TEST_F(WidgetsTest, InputFieldTellsHowItsEditEnded) {
    struct Case {
        // Takes the field because hiding it needs its object; the other ways of ending go through
        // the event system alone.
        const char* name;
        std::function<void(InputField&)> end;
        InputField::EndReason reason;
    };
    const std::vector<Case> cases = {
        {"Return", [](InputField&) { EventSystem::Current().Key(UiKey::Return); },
         InputField::EndReason::Done},
        {"Escape", [](InputField&) { EventSystem::Current().Key(UiKey::Escape); },
         InputField::EndReason::Canceled},
        {"focus moved away", [](InputField&) { EventSystem::Current().SetSelected(nullptr); },
         InputField::EndReason::Deselected},
        {"field hidden", [](InputField& field) { field.gameObject()->SetActive(false); },
         InputField::EndReason::Deselected},
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        UiImage* box = MakeImage(c.name, canvas, {0, 0}, {300, 40});
        InputField* field = box->gameObject()->AddComponent<InputField>();
        EXPECT_EQ(field->endReason(), InputField::EndReason::None) << c.name;
        // Gives the field focus without a click. Typed text reaches only a focused field, so this
        // comes before TextInput.
        field->ActivateInputField();
        EventSystem::Current().TextInput("Ann");
        EXPECT_EQ(field->endReason(), InputField::EndReason::None) << c.name << ": still editing";
        c.end(*field);
        EXPECT_FALSE(field->isFocused()) << c.name;
        // Losing focus and being hidden report the same reason, so a caller can't tell them apart
        // by it.
        EXPECT_EQ(field->endReason(), c.reason) << c.name;
        // The boxes of all cases share one spot on the canvas, so the old one is removed and a
        // frame is run before the next is made.
        Destroy(box->gameObject());
        Frames(1);
    }
}

TEST(TextLayoutTest, RichTextSplitsIntoColouredSegments) {
    const auto segments = TextLayout::Parse(
        "Deal <color=#FF0000>120</color> damage <color=yellow>x2</color><b>", {1, 1, 1, 1}, true);
    // Spaces stay with the text around the tags, and the tags that were understood vanish. The
    // fifth segment is the unknown tag, kept as text of its own.
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_EQ(segments[0].text, "Deal ");
    EXPECT_EQ(segments[1].text, "120");
    EXPECT_EQ(segments[1].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(segments[2].text, " damage ");
    EXPECT_EQ(segments[2].color, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(segments[3].text, "x2");
    EXPECT_EQ(segments[4].text, "<b>") << "unknown tags stay as written";
    // With the last argument false, markup is not interpreted and the string comes through
    // unchanged.
    EXPECT_EQ(TextLayout::Parse("<color=#FF0000>a</color>", {1, 1, 1, 1}, false)[0].text,
              "<color=#FF0000>a</color>");
}

TEST(TextLayoutTest, WrapsAtTheBoxWidthKeepsLineBreaksAndAligns) {
    TextLayout::Settings settings;
    settings.pixelSize = 20;
    settings.box = {120, 200};
    settings.alignment = TextAnchor::UpperCenter;
    const TextLayout layout = TextLayout::Build("one two three four\nfive", settings);
    // The line break alone gives two lines; a third can only come from wrapping the first four
    // words at 120 pixels.
    ASSERT_GE(layout.lines().size(), 3u);
    for (const auto& line : layout.lines()) {
        EXPECT_LE(line.width, 120);
        // Centred lines start at half of the width they leave free, within one pixel to allow for
        // rounding.
        EXPECT_NEAR(line.x, (120 - line.width) / 2, 1);
    }
    // The written line break survives wrapping: "five" stands alone after the last one.
    EXPECT_EQ(layout.PlainText().substr(layout.PlainText().rfind('\n') + 1), "five");
    settings.wrap = false;
    // Without wrapping the text stays on one line, whatever the box width.
    EXPECT_EQ(TextLayout::Build("one two three four", settings).lines().size(), 1u);
    settings.truncate = true;
    // The same settings object is changed further on. A box 30 high has room for one line at size
    // 20, so of the wrapped lines just one is left.
    settings.box = {40, 30};
    settings.wrap = true;
    EXPECT_EQ(TextLayout::Build("aaa bbb ccc ddd", settings).lines().size(), 1u) << "only lines that fit";
    // A word without spaces, far wider than the box, must still yield a line: the layout may not
    // come back empty or loop looking for a place to break.
    EXPECT_GT(TextLayout::Build("ééééééééééééééééééééé", settings).lines().size(), 0u);
}

}  // namespace
}  // namespace rs::test
