/*
 * Checks how a canvas nested inside another one is drawn and hit. The fixture lays out a button,
 * its label and a later backdrop, and each test reads two views of the result: raycast hits,
 * listed front to back, and draw items, gathered canvas by canvas from back to front. Tests change
 * the nested canvas, run the layout again and compare both views.
 */
#include "UiFixture.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

// A button under a full-screen backdrop of the same canvas, as the menu tutorial finds it.
class NestedCanvasTest : public UiTest {
protected:
    void SetUp() override {
        root = MakeCanvas("Menu");
        button = MakeImage("Button", root, {50, 0}, {100, 60});
        MakeImage("Label", button, {0, 0}, {40, 20});
        // Made after the button under the same parent, so it is drawn later and covers it.
        backdrop = MakeImage("Backdrop", root, {0, 0}, {800, 600});
        UiSystem::LayoutAll();
    }
    // With the root centred at (400,300), the button's offset of 50 puts its centre at (450,300),
    // a point that the label, the button and the backdrop all contain.
    std::vector<GameObject*> HitsAtButton() const {
        std::vector<GameObject*> objects;
        for (const EventSystem::Hit& hit : EventSystem::Current().RaycastAll({450, 300})) {
            objects.push_back(hit.object);
        }
        return objects;
    }
    std::vector<Graphic*> Drawn() const {
        std::vector<Graphic*> graphics;
        for (Canvas* canvas : Canvas::ActiveCanvases()) {
            for (const Canvas::DrawItem& item : canvas->DrawList()) {
                graphics.push_back(item.graphic);
            }
        }
        return graphics;
    }
    // Sets the override and the order before the layout, so that one pass sees both.
    Canvas* Lift(int order) {
        Canvas* lift = button->gameObject()->AddComponent<Canvas>();
        lift->overrideSorting = true;
        lift->sortingOrder = order;
        UiSystem::LayoutAll();
        return lift;
    }

    Canvas* root = nullptr;
    UiImage* button = nullptr;
    UiImage* backdrop = nullptr;
};

TEST_F(NestedCanvasTest, ABackdropDrawnLaterCoversTheButtonAndTakesItsTaps) {
    EXPECT_EQ(HitsAtButton().front(), backdrop->gameObject());
    const std::vector<Graphic*> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn.back(), backdrop);
}

TEST_F(NestedCanvasTest, ALiftedControlDrawsAndTakesTapsAboveTheBackdropWhereItWasPlaced) {
    Lift(10);
    const std::vector<GameObject*> hits = HitsAtButton();
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0]->name(), "Label");
    EXPECT_EQ(hits[1]->name(), "Button");
    EXPECT_EQ(hits[2], backdrop->gameObject());
    const std::vector<Graphic*> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u) << "every graphic is drawn once";
    EXPECT_EQ(drawn[0], backdrop);
    EXPECT_EQ(drawn[1], button);
    EXPECT_EQ(drawn[2]->gameObject()->name(), "Label");
    EXPECT_EQ(button->transform()->position(), glm::vec3(450, 300, 0));
}

TEST_F(NestedCanvasTest, ANestedCanvasThatDoesNotOverrideStaysPartOfItsCanvas) {
    button->gameObject()->AddComponent<Canvas>()->sortingOrder = 10;
    UiSystem::LayoutAll();
    // Order 10 has no effect without the override, so only the root is listed.
    EXPECT_EQ(Canvas::ActiveCanvases().size(), 1u);
    EXPECT_EQ(HitsAtButton().front(), backdrop->gameObject());
}

TEST_F(NestedCanvasTest, DroppingTheLiftPutsTheControlBackUnderTheBackdrop) {
    Canvas* lift = Lift(10);
    Destroy(lift);
    // The frame lets the destruction take effect before the layout is redone.
    Frames(1);
    UiSystem::LayoutAll();
    EXPECT_EQ(Canvas::ActiveCanvases().size(), 1u);
    EXPECT_EQ(HitsAtButton().front(), backdrop->gameObject());
    EXPECT_EQ(Drawn().size(), 3u);
}

}  // namespace
}  // namespace rs::test
