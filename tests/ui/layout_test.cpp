/*
 * Checks where rectangles end up on screen for scaled canvases, anchored and stretched rectangles,
 * and layout groups, and that changes made by game code take effect within the same frame. Most of
 * the simpler tests build a small tree, call LayoutAll and compare screen corners. The frame tests
 * instead hand a change to a component that runs it during the updates, run one frame, and then
 * look at both the corners and what a raycast hits. Screen positions are in pixels with y pointing
 * up, while sizes and offsets are in canvas units, and the two agree only where the scale is 1.
 */
#include <functional>

#include "UiFixture.h"
#include "platform/runtime/World.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace rs::test {
namespace {

using LayoutTest = UiTest;

// Corner 0 is the lower left, 1 the upper left and 2 the upper right, so the mean of 0 and 2 is
// the centre.
glm::vec2 Centre(const RectTransform& rect) {
    const auto c = rect.ScreenCorners();
    return (c[0] + c[2]) * 0.5f;
}

// Runs a piece of game code once, in the next frame's updates.
class DuringNextFrame : public Component {
    RS_COMPONENT(DuringNextFrame, Component)
public:
    RS_FIELDS()
    std::function<void()> action;

protected:
    void Update() override {
        if (action) {
            // The action is moved out and the field cleared before it runs, because a moved-from
            // function is not sure to be empty. It therefore runs once, and may set a new action
            // for a later frame without having it wiped.
            const std::function<void()> run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

// Takes the first hit as the front one and gives null when nothing is hit, so a caller that uses
// the result directly needs something under the point.
GameObject* FrontObjectAt(const glm::vec2& screen) {
    const std::vector<EventSystem::Hit> hits = EventSystem::Current().RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

// The reference size is 800 by 600, so a 1600 by 300 screen has ratios 2 across and 0.5 down.
// Match 0 takes the width's ratio and match 1 the height's. Match 0.5 averages their logarithms,
// log2 2 = 1 and log2 0.5 = -1, giving 2 to the power 0, which is 1; a plain average would give
// 1.25.
TEST_F(LayoutTest, ScalerPicksPixelsPerUnitForEachMode) {
    struct Case {
        const char* name;
        CanvasScaler::ScaleMode mode;
        float match;
        glm::vec2 screen;
        float expected;
        // Defaulted, so only the Expand cases have to name it.
        CanvasScaler::ScreenMatchMode matchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    };
    for (const Case& c : {
             Case{"constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize, 0, {1600, 900}, 1.5f},
             Case{"follow width", CanvasScaler::ScaleMode::ScaleWithScreenSize, 0, {1600, 600}, 2.0f},
             Case{"follow height", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, {1600, 300}, 0.5f},
             Case{"halfway in log space",
                  CanvasScaler::ScaleMode::ScaleWithScreenSize,
                  0.5f,
                  {1600, 300},
                  1.0f},
             Case{"reference size", CanvasScaler::ScaleMode::ScaleWithScreenSize, 0, {800, 600}, 1.0f},
             Case{"expand on a wide screen: the height decides",
                  CanvasScaler::ScaleMode::ScaleWithScreenSize,
                  0,
                  {1600, 300},
                  0.5f,
                  CanvasScaler::ScreenMatchMode::Expand},
             Case{"expand on a tall screen: the width decides",
                  CanvasScaler::ScaleMode::ScaleWithScreenSize,
                  1,
                  {400, 1200},
                  0.5f,
                  CanvasScaler::ScreenMatchMode::Expand},
             Case{"expand at constant pixel size",
                  CanvasScaler::ScaleMode::ConstantPixelSize,
                  0,
                  {400, 1200},
                  1.5f,
                  CanvasScaler::ScreenMatchMode::Expand},
         }) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        // Set for every case: only constant pixel size may use the 1.5, and the other modes have
        // to ignore it.
        scaler.scaleFactor = 1.5f;
        scaler.referenceResolution = {800, 600};
        scaler.matchWidthOrHeight = c.match;
        // Expand takes the smaller ratio and ignores the match value. The cases are chosen to show
        // it: on the wide screen match 0 would give 2, and on the tall one match 1 would give 2,
        // where 0.5 is expected.
        scaler.screenMatchMode = c.matchMode;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-5f);
    }
}

// This is the inverse of ScaleFor: canvas units per pixel instead of pixels per unit. 1080/720 and
// 1920/1280 are both 1.5, so the result does not depend on the match value, and a constant scale
// of 2 gives 1/2.
TEST_F(LayoutTest, GetScaleFactorTurnsScreenPixelsIntoCanvasUnits) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    EXPECT_FLOAT_EQ(scaler.GetScaleFactor({720, 1280}), 1.5f);
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 2;
    EXPECT_FLOAT_EQ(scaler.GetScaleFactor({1080, 1920}), 0.5f);
}

TEST_F(LayoutTest, CanvasCoversTheScreenInItsOwnUnits) {
    Canvas* canvas = MakeCanvas();
    CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {400, 300};
    UiSystem::LayoutAll();
    // 800/400 and 600/300 are both 2, so the canvas measures 400 by 300 of its own units.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->size(), glm::vec2(400, 300));
    // Anchored to the top-right corner, 10 units in: 20 pixels from the corner on this screen.
    GameObject* badge = GameObject::Create("badge", canvas->transform());
    RectTransform* rect = badge->AddComponent<RectTransform>();
    // With the pivot in the upper-right corner, the position places that corner rather than the
    // centre.
    rect->pivot = {1, 1};
    rect->Place({1, 1}, {-10, -10}, {50, 20});
    UiSystem::LayoutAll();
    const auto corners = rect->ScreenCorners();
    // 800 - 10 * 2 = 780, and the left edge is 50 * 2 further in, at 680. Vertically, 600 - 20 =
    // 580 and 580 - 40 = 540.
    EXPECT_NEAR(corners[2].x, 780.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 580.0f, 1e-3f);
    EXPECT_NEAR(corners[0].x, 680.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 540.0f, 1e-3f);
    // A bigger screen keeps the element at the same place relative to the corner.
    Screen::SetSize(1200, 900);
    UiSystem::LayoutAll();
    // The scale is now 3, so the inset is 30 pixels: 1200 - 30 = 1170.
    EXPECT_NEAR(rect->ScreenCorners()[2].x, 1170.0f, 1e-3f);
}

TEST_F(LayoutTest, AnExpandingCanvasKeepsItsReferenceRectangleOnScreenAtAnyAspect) {
    Canvas* canvas = MakeCanvas();
    CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    scaler->referenceResolution = {400, 300};
    // Exactly the reference size, so the panel shows where the reference rectangle lies on screen.
    RectTransform* panel = MakeRect("panel", canvas, {0, 0}, {400, 300});
    struct Case {
        glm::ivec2 screen;
        glm::vec2 low;  // the panel's lower-left corner on screen
        glm::vec2 high;
    };
    // Screens taken one after another, so each one after the first is a resize.
    for (const Case& c : {
             Case{{800, 600}, {0, 0}, {800, 600}},
             Case{{1600, 300}, {600, 0}, {1000, 300}},
             Case{{300, 1200}, {0, 487.5f}, {300, 712.5f}},
             Case{{800, 600}, {0, 0}, {800, 600}},
         }) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        Screen::SetSize(c.screen.x, c.screen.y);
        UiSystem::LayoutAll();
        const auto corners = panel->ScreenCorners();
        EXPECT_NEAR(corners[0].x, c.low.x, 1e-2f);
        EXPECT_NEAR(corners[0].y, c.low.y, 1e-2f);
        EXPECT_NEAR(corners[2].x, c.high.x, 1e-2f);
        EXPECT_NEAR(corners[2].y, c.high.y, 1e-2f);
    }
}

TEST_F(LayoutTest, StretchedRectFollowsItsParentAndLocalMovesShiftTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("panel", canvas, {0, 0}, {400, 200});
    GameObject* fill = GameObject::Create("fill", panel->transform());
    RectTransform* inner = fill->AddComponent<RectTransform>();
    // The margins are left, bottom, right and top. Inside 400 by 200 they leave 400 - 10 - 30 =
    // 360 by 200 - 20 - 40 = 140.
    inner->Stretch({10, 20, 30, 40});
    UiSystem::LayoutAll();
    EXPECT_EQ(inner->size(), glm::vec2(360, 140));
    // The panel's lower-left corner is at (200,200), and the left and bottom margins are added to
    // it.
    EXPECT_NEAR(inner->ScreenCorners()[0].x, 210.0f, 1e-3f);
    EXPECT_NEAR(inner->ScreenCorners()[0].y, 220.0f, 1e-3f);
    panel->SetSize({500, 300});
    UiSystem::LayoutAll();
    // The margins stay fixed while the parent grows, so the whole increase of 100 by 100 goes to
    // the child.
    EXPECT_EQ(inner->size(), glm::vec2(460, 240));
    // Code (or a tween) moving the local position moves the anchored position with it.
    panel->transform()->SetLocalPosition(panel->transform()->localPosition() + glm::vec3(5, 7, 0));
    // Read before any layout: the anchored position follows the move at once, and the layout below
    // must keep it rather than put the panel back.
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(5, 7));
    UiSystem::LayoutAll();
    EXPECT_NEAR(Centre(*panel).x, 405.0f, 1e-3f);
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowAndReportsItsHeight) {
    Canvas* canvas = MakeCanvas();
    RectTransform* gridRect = MakeRect("grid", canvas, {0, 0}, {340, 100});
    // The pivot is on the top edge, so when the fitter changes the height the grid grows downward
    // and its top stays put.
    gridRect->pivot = {0.5f, 1};
    GridLayoutGroup* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 100};
    grid->spacing = {10, 10};
    grid->padding.top = 5;
    grid->padding.left = 5;
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 7; ++i) {
        // The cells start at 10 by 10, so the size of 100 by 100 checked below can only come from
        // the grid.
        cells.push_back(MakeRect("cell" + std::to_string(i), gridRect, {0, 0}, {10, 10}));
    }
    gridRect->gameObject()->AddComponent<ContentSizeFitter>();
    UiSystem::LayoutAll();
    // Seven cells in three columns make three rows: 5 of top padding, three cells and two gaps,
    // 325 in all.
    EXPECT_EQ(gridRect->size().y, 5 + 3 * 100 + 2 * 10.0f);
    // The grid's top-left corner is at (230, 300 + 0).
    const glm::vec2 topLeft = gridRect->ScreenCorners()[1];
    const auto cellTopLeft = [&](int i) {
        return cells[static_cast<size_t>(i)]->ScreenCorners()[1] - topLeft;
    };
    EXPECT_EQ(cellTopLeft(0), glm::vec2(5, -5));
    // Column 2 starts at 5 + 2 * (100 + 10) = 225. The next cell wraps to row 1, which starts 5 +
    // 110 = 115 down.
    EXPECT_EQ(cellTopLeft(2), glm::vec2(225, -5));
    EXPECT_EQ(cellTopLeft(3), glm::vec2(5, -115));
    EXPECT_EQ(cellTopLeft(6), glm::vec2(5, -225));
    EXPECT_EQ(cells[4]->size(), glm::vec2(100, 100));
    cells[0]->gameObject()->SetActive(false);
    UiSystem::LayoutAll();
    EXPECT_EQ(cellTopLeft(1), glm::vec2(5, -5)) << "hidden cells leave no gap";
    // Six visible cells fill two rows, so the fitted height shrinks to 215.
    EXPECT_EQ(gridRect->size().y, 5 + 2 * 100 + 10.0f);
}

TEST_F(LayoutTest, VerticalAndHorizontalGroupsStackTheirChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* column = MakeRect("column", canvas, {0, 0}, {200, 400});
    VerticalLayoutGroup* vertical = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 4;
    // For a column the cross direction is the width, so the children's own 50 is replaced while
    // their heights are kept.
    vertical->controlCrossSize = true;
    // The order is left, right, top, bottom.
    vertical->padding = {2, 2, 10, 0};
    RectTransform* a = MakeRect("a", column, {0, 0}, {50, 30});
    RectTransform* b = MakeRect("b", column, {0, 0}, {50, 60});
    RectTransform* row = MakeRect("row", canvas, {0, -250}, {400, 50});
    HorizontalLayoutGroup* horizontal = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    horizontal->spacing = 10;
    horizontal->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* c = MakeRect("c", row, {0, 0}, {100, 20});
    RectTransform* d = MakeRect("d", row, {0, 0}, {50, 40});
    UiSystem::LayoutAll();
    const glm::vec2 columnTop = column->ScreenCorners()[1];
    EXPECT_EQ(a->ScreenCorners()[1] - columnTop, glm::vec2(2, -10));
    // Below the top padding of 10 come the first child's 30 and the spacing of 4, so the second
    // starts 44 down.
    EXPECT_EQ(b->ScreenCorners()[1] - columnTop, glm::vec2(2, -44));
    // 200 less 2 on each side.
    EXPECT_EQ(a->size().x, 196.0f) << "children fill the column across";
    EXPECT_EQ(vertical->PreferredSize(), glm::vec2(196 + 4, 10 + 30 + 4 + 60));
    // 160 units of children centred in 400: they start 120 in.
    EXPECT_NEAR(c->ScreenCorners()[0].x - row->ScreenCorners()[0].x, 120.0f, 1e-3f);
    // The first child starts at 120, is 100 wide and is followed by a gap of 10, hence 230.
    EXPECT_NEAR(d->ScreenCorners()[0].x - row->ScreenCorners()[0].x, 230.0f, 1e-3f);
    // A child 40 high centred in a row of 50 leaves 5 below it.
    EXPECT_NEAR(d->ScreenCorners()[0].y - row->ScreenCorners()[0].y, 5.0f, 1e-3f);
}

TEST_F(LayoutTest, WhatGameCodeChangesInAFrameIsLaidOutAndHitWhereItIsByTheFrameEnd) {
    // Panel "a" spans (200,200)-(600,400); its badge hangs from its upper-right corner.
    struct Case {
        const char* name;
        std::function<void(RectTransform& a, RectTransform& b, RectTransform& badge)> change;
        glm::vec2 expectedUpperRight;
    };
    const Case cases[] = {
        {"badge anchored to the lower-left corner",
         [](RectTransform&, RectTransform&, RectTransform& badge) {
             // The badge's pivot is its upper-right corner, so that corner lands on the anchor
             // point, the panel's lower-left corner.
             badge.SetAnchors({0, 0}, {0, 0});
         },
         {200, 200}},
        {"panel resized",
         [](RectTransform& a, RectTransform&, RectTransform&) {
             // The panel grows about its centre at (400,300): half of 500 by 300 further out is
             // (650,450).
             a.SetSize({500, 300});
         },
         {650, 450}},
        {"panel's anchor field written",
         [](RectTransform& a, RectTransform&, RectTransform&) {
             // The fields are written directly, with no setter to announce the change, so the
             // layout has to notice it by itself. The anchor at 0.75 of 800 puts the panel's
             // centre at 600 and its right edge at 800.
             a.anchorMin = a.anchorMax = {0.75f, 0.5f};
         },
         {800, 400}},
        {"badge moved to panel b",
         [](RectTransform&, RectTransform& b, RectTransform& badge) {
             // Passing false keeps the local placement rather than the world position, so the
             // badge hangs from the upper-right corner of b, which is centred at (150,100) and 100
             // across.
             badge.transform()->SetParent(b.transform(), false);
         },
         {200, 150}},
        {"panel moved by its transform",
         [](RectTransform& a, RectTransform&, RectTransform&) {
             a.transform()->SetLocalPosition(a.transform()->localPosition() + glm::vec3(10, 5, 0));
         },
         {610, 405}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = MakeCanvas();
        RectTransform* a = MakeRect("a", canvas, {0, 0}, {400, 200});
        RectTransform* b = MakeRect("b", canvas, {-250, -200}, {100, 100});
        RectTransform* badge = MakeImage("badge", a, {0, 0}, {50, 20})->rectTransform();
        badge->pivot = {1, 1};
        badge->SetAnchors({1, 1}, {1, 1});
        // Lets the layout settle first, so that the single frame below has only the one change to
        // deal with.
        Frames(2);
        ASSERT_EQ(badge->ScreenCorners()[2], glm::vec2(600, 400));
        // The change runs in the middle of a frame and captures locals by reference, which holds
        // because that frame runs below, before they go out of scope.
        canvas->gameObject()->AddComponent<DuringNextFrame>()->action = [&] { c.change(*a, *b, *badge); };
        Frames(1);
        EXPECT_EQ(badge->ScreenCorners()[2], c.expectedUpperRight);
        // Stepping back half of the 50 by 20 badge gives its centre. The raycast has to find the
        // badge there, so hit testing must use the new rectangle too.
        EXPECT_EQ(FrontObjectAt(c.expectedUpperRight - glm::vec2(25, 10)), badge->gameObject());
        Destroy(canvas->gameObject());
        // Lets the destroyed canvas go before the next case builds one in the same place, where
        // old and new badges could both be hit.
        Frames(1);
    }
}

TEST_F(LayoutTest, APanelResizedWhileHiddenIsPlacedInItsNewRectangleWhenShown) {
    Canvas* canvas = MakeCanvas();
    GameObject* frame = GameObject::Create("frame", canvas->transform());
    // Filling the canvas, this rectangle changes with the screen even while the panel inside it is
    // hidden.
    frame->AddComponent<RectTransform>()->Stretch();
    // Hung 250 by 150 units in from the upper-right corner of the screen.
    RectTransform* panel = MakeRect("panel", frame->GetComponent<RectTransform>(), {0, 0}, {400, 200});
    panel->Place({1, 1}, {-250, -150}, {400, 200});
    RectTransform* badge = MakeRect("badge", panel, {0, 0}, {50, 20});
    badge->pivot = {1, 1};
    badge->SetAnchors({1, 1}, {1, 1});
    Frames(1);
    // The panel's centre is at (800 - 250, 600 - 150) = (550,450), and half its size further out
    // is (750,550).
    ASSERT_EQ(badge->ScreenCorners()[2], glm::vec2(750, 550));
    panel->gameObject()->SetActive(false);
    Screen::SetSize(1000, 600);
    // The parent has taken its new size by the end of these frames. When the panel is shown later
    // nothing is being resized any more, so showing it must itself be enough to have it placed.
    Frames(2);
    canvas->gameObject()->AddComponent<DuringNextFrame>()->action = [&] {
        panel->gameObject()->SetActive(true);
    };
    Frames(1);
    // The screen is 200 wider, so the right-anchored panel and its badge move from 750 to 950.
    EXPECT_EQ(badge->ScreenCorners()[2], glm::vec2(950, 550));
}

TEST_F(LayoutTest, ACanvasMadeDuringAFrameIsDrawnAndHitByItsEndAndGoneOnceDestroyed) {
    Canvas* below = MakeCanvas("below");
    // Covers the whole screen, so every raycast below hits something and its result can be used
    // without a null check.
    MakeImage("floor", below, {0, 0}, {800, 600});
    Frames(1);
    Canvas* popup = nullptr;
    UiImage* button = nullptr;
    below->gameObject()->AddComponent<DuringNextFrame>()->action = [&] {
        // Made during the updates of a running frame, so the canvas did not exist when that frame
        // began.
        popup = GameObject::Create("popup")->AddComponent<Canvas>();
        popup->sortingOrder = 5;
        button = MakeImage("button", popup, {100, 0}, {80, 40});
    };
    Frames(1);
    ASSERT_NE(popup, nullptr);
    // The list runs from the lowest sorting order to the highest, so the popup with order 5 comes
    // last.
    EXPECT_EQ(Canvas::ActiveCanvases(), (std::vector<Canvas*>{below, popup}));
    const std::vector<Canvas::DrawItem> drawn = popup->DrawList();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].graphic, button);
    EXPECT_EQ(FrontObjectAt({500, 300}), button->gameObject());
    popup->gameObject()->SetActive(false);
    // No frame runs between the switch and the raycast: hit testing has to respect the active
    // state at once, both when hiding and when showing again.
    EXPECT_EQ(FrontObjectAt({500, 300})->name(), "floor") << "a hidden canvas is not hit";
    popup->gameObject()->SetActive(true);
    EXPECT_EQ(FrontObjectAt({500, 300}), button->gameObject());
    Destroy(popup->gameObject());
    // Destruction is only checked after a frame, unlike the hiding above.
    Frames(1);
    EXPECT_EQ(Canvas::ActiveCanvases(), (std::vector<Canvas*>{below}));
    EXPECT_EQ(FrontObjectAt({500, 300})->name(), "floor");
}

}  // namespace
}  // namespace rs::test
