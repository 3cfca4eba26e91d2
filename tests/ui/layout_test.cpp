#include "UiFixture.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace rs::test {
namespace {

using LayoutTest = UiTest;

glm::vec2 Centre(const RectTransform& rect) {
    const auto c = rect.ScreenCorners();
    return (c[0] + c[2]) * 0.5f;
}

TEST_F(LayoutTest, ScalerPicksPixelsPerUnitForEachMode) {
    struct Case {
        const char* name;
        CanvasScaler::ScaleMode mode;
        float match;
        glm::vec2 screen;
        float expected;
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
         }) {
        SCOPED_TRACE(c.name);
        CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.scaleFactor = 1.5f;
        scaler.referenceResolution = {800, 600};
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFor(c.screen), c.expected, 1e-5f);
    }
}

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
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(canvas->GetComponent<RectTransform>()->size(), glm::vec2(400, 300));
    // Anchored to the top-right corner, 10 units in: 20 pixels from the corner on this screen.
    GameObject* badge = GameObject::Create("badge", canvas->transform());
    RectTransform* rect = badge->AddComponent<RectTransform>();
    rect->pivot = {1, 1};
    rect->Place({1, 1}, {-10, -10}, {50, 20});
    UiSystem::LayoutAll();
    const auto corners = rect->ScreenCorners();
    EXPECT_NEAR(corners[2].x, 780.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 580.0f, 1e-3f);
    EXPECT_NEAR(corners[0].x, 680.0f, 1e-3f);
    EXPECT_NEAR(corners[0].y, 540.0f, 1e-3f);
    // A bigger screen keeps the element at the same place relative to the corner.
    Screen::SetSize(1200, 900);
    UiSystem::LayoutAll();
    EXPECT_NEAR(rect->ScreenCorners()[2].x, 1170.0f, 1e-3f);
}

TEST_F(LayoutTest, StretchedRectFollowsItsParentAndLocalMovesShiftTheAnchoredPosition) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("panel", canvas, {0, 0}, {400, 200});
    GameObject* fill = GameObject::Create("fill", panel->transform());
    RectTransform* inner = fill->AddComponent<RectTransform>();
    inner->Stretch({10, 20, 30, 40});
    UiSystem::LayoutAll();
    EXPECT_EQ(inner->size(), glm::vec2(360, 140));
    EXPECT_NEAR(inner->ScreenCorners()[0].x, 210.0f, 1e-3f);
    EXPECT_NEAR(inner->ScreenCorners()[0].y, 220.0f, 1e-3f);
    panel->SetSize({500, 300});
    UiSystem::LayoutAll();
    EXPECT_EQ(inner->size(), glm::vec2(460, 240));
    // Code (or a tween) moving the local position moves the anchored position with it.
    panel->transform()->SetLocalPosition(panel->transform()->localPosition() + glm::vec3(5, 7, 0));
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(5, 7));
    UiSystem::LayoutAll();
    EXPECT_NEAR(Centre(*panel).x, 405.0f, 1e-3f);
}

TEST_F(LayoutTest, GridPlacesCellsRowByRowAndReportsItsHeight) {
    Canvas* canvas = MakeCanvas();
    RectTransform* gridRect = MakeRect("grid", canvas, {0, 0}, {340, 100});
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
        cells.push_back(MakeRect("cell" + std::to_string(i), gridRect, {0, 0}, {10, 10}));
    }
    gridRect->gameObject()->AddComponent<ContentSizeFitter>();
    UiSystem::LayoutAll();
    EXPECT_EQ(gridRect->size().y, 5 + 3 * 100 + 2 * 10.0f);
    // The grid's top-left corner is at (230, 300 + 0).
    const glm::vec2 topLeft = gridRect->ScreenCorners()[1];
    const auto cellTopLeft = [&](int i) {
        return cells[static_cast<size_t>(i)]->ScreenCorners()[1] - topLeft;
    };
    EXPECT_EQ(cellTopLeft(0), glm::vec2(5, -5));
    EXPECT_EQ(cellTopLeft(2), glm::vec2(225, -5));
    EXPECT_EQ(cellTopLeft(3), glm::vec2(5, -115));
    EXPECT_EQ(cellTopLeft(6), glm::vec2(5, -225));
    EXPECT_EQ(cells[4]->size(), glm::vec2(100, 100));
    cells[0]->gameObject()->SetActive(false);
    UiSystem::LayoutAll();
    EXPECT_EQ(cellTopLeft(1), glm::vec2(5, -5)) << "hidden cells leave no gap";
    EXPECT_EQ(gridRect->size().y, 5 + 2 * 100 + 10.0f);
}

TEST_F(LayoutTest, VerticalAndHorizontalGroupsStackTheirChildren) {
    Canvas* canvas = MakeCanvas();
    RectTransform* column = MakeRect("column", canvas, {0, 0}, {200, 400});
    VerticalLayoutGroup* vertical = column->gameObject()->AddComponent<VerticalLayoutGroup>();
    vertical->spacing = 4;
    vertical->controlCrossSize = true;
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
    EXPECT_EQ(b->ScreenCorners()[1] - columnTop, glm::vec2(2, -44));
    EXPECT_EQ(a->size().x, 196.0f) << "children fill the column across";
    EXPECT_EQ(vertical->PreferredSize(), glm::vec2(196 + 4, 10 + 30 + 4 + 60));
    // 160 units of children centred in 400: they start 120 in.
    EXPECT_NEAR(c->ScreenCorners()[0].x - row->ScreenCorners()[0].x, 120.0f, 1e-3f);
    EXPECT_NEAR(d->ScreenCorners()[0].x - row->ScreenCorners()[0].x, 230.0f, 1e-3f);
    EXPECT_NEAR(d->ScreenCorners()[0].y - row->ScreenCorners()[0].y, 5.0f, 1e-3f);
}

}  // namespace
}  // namespace rs::test
