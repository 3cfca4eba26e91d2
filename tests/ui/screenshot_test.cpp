/*
 * Builds one canvas with most of the widget kinds on it, renders it at two window sizes and saves
 * both pictures. A few pixels are then read back at places computed from the layout, which ties
 * what was drawn to where the widgets say they are. The canvas is built once and must survive the
 * second window being opened, since the play button is used again after it. Small helpers create
 * each object with its rectangle first and its graphic second.
 */
#include <string>

#include "UiFixture.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/window/Window.h"
#include "support/OffscreenWindow.h"
#include "support/TestPaths.h"

namespace rs::test {
namespace {

// Draws a test canvas through the real window and renderer (offscreen driver, hidden window) at
// the reference resolution and at a wider window, and writes both pictures next to the tests.
class ScreenshotTest : public rs_test::OffscreenWindow<UiTest> {
protected:
    // Opens at the size BuildCanvas uses as its reference resolution, so layout units equal pixels
    // in the first picture.
    void SetUp() override { OpenWindow(800, 600); }

    RectTransform* Rect(const std::string& name, Component* parent) {
        GameObject* object = GameObject::Create(name, parent->transform());
        return object->AddComponent<RectTransform>();
    }
    UiImage* Sprite(const std::string& name, Component* parent, const std::string& sprite,
                    glm::vec4 color = {1, 1, 1, 1}, UiImage::Type type = UiImage::Type::Simple) {
        UiImage* image = Rect(name, parent)->gameObject()->AddComponent<UiImage>();
        // A sprite that cannot be set fails the test with its name, but building goes on. The
        // fatal ASSERT form cannot be used here because it needs a function returning void.
        EXPECT_TRUE(image->SetSprite(sprite)) << sprite;
        image->color = color;
        image->type = type;
        return image;
    }
    Text* Label(const std::string& name, Component* parent, const std::string& content, int size,
                TextAnchor align) {
        Text* text = Rect(name, parent)->gameObject()->AddComponent<Text>();
        text->text = content;
        text->fontSize = size;
        text->alignment = align;
        // Text lies on top of the controls, so it is kept out of raycasts and the pointer reaches
        // the graphic behind it.
        text->raycastTarget = false;
        return text;
    }

    void BuildCanvas() {
        Canvas* canvas = MakeCanvas();
        CanvasScaler* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {800, 600};
        // Has no influence at 800 by 600, where both sides equal the reference. At 1280 by 600 the
        // width is 1.6 times the reference and the height 1 times, and this value weighs the two.
        scaler->matchWidthOrHeight = 0.5f;

        UiImage* panel = Sprite("Panel", canvas, "panel", {0.13f, 0.16f, 0.24f, 1}, UiImage::Type::Sliced);
        // Leaves 16 units free on each side, so the panel is 768 by 568 at the reference size.
        panel->rectTransform()->Stretch({16, 16, 16, 16});

        Text* title = Label("Title", panel, "Ravelstorm <color=#FFC107>interface</color> test – Đức ✓", 30,
                            TextAnchor::MiddleCenter);
        title->rectTransform()->pivot = {0.5f, 1};
        title->rectTransform()->SetAnchors({0, 1}, {1, 1});
        // The anchors span the full width of the panel, so the x value is added to that width: 768
        // - 40 = 728. The y anchors are equal, so 50 is the height itself.
        title->rectTransform()->sizeDelta = {-40, 50};
        title->rectTransform()->SetAnchoredPosition({0, -14});

        UiImage* coin = Sprite("Coin", panel, "coins");
        coin->rectTransform()->pivot = {0, 1};
        coin->rectTransform()->Place({0, 1}, {24, -80}, {56, 56});
        Text* coins = Label("Coins", panel, "12,500", 26, TextAnchor::MiddleLeft);
        coins->rectTransform()->pivot = {0, 1};
        // The coin spans x 24 to 80, so the number starts 8 units after it and ends at 248, just
        // before the gem at 250.
        coins->rectTransform()->Place({0, 1}, {88, -80}, {160, 56});
        UiImage* gem = Sprite("Gem", panel, "gems");
        gem->rectTransform()->pivot = {0, 1};
        gem->rectTransform()->Place({0, 1}, {250, -80}, {56, 56});

        UiImage* playImage = Sprite("Play", panel, "button", {0.26f, 0.72f, 0.33f, 1}, UiImage::Type::Sliced);
        playImage->rectTransform()->Place({0, 0.5f}, {150, -20}, {220, 70});
        play = playImage->gameObject()->AddComponent<Button>();
        Text* playLabel = Label("Text", playImage, "PLAY", 30, TextAnchor::MiddleCenter);
        playLabel->rectTransform()->Stretch();

        UiImage* cooldown = Sprite("Cooldown", panel, "skill_7");
        cooldown->rectTransform()->Place({0, 0.5f}, {390, -20}, {80, 80});
        // Replaces the Simple type that the helper set, and the two lines below describe how the
        // filled image is cut.
        cooldown->type = UiImage::Type::Filled;
        cooldown->fillMethod = UiImage::FillMethod::Radial360;
        cooldown->fillAmount = 0.7f;

        RectTransform* gridRect = Rect("Grid", panel);
        gridRect->pivot = {1, 0.5f};
        // Three columns need 3 * 80 + 2 * 10 = 260 units and two rows 2 * 80 + 10 = 170, so the
        // six cells fit in 270 by 180.
        gridRect->Place({1, 0.5f}, {-24, 10}, {270, 180});
        GridLayoutGroup* grid = gridRect->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {80, 80};
        grid->spacing = {10, 10};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 3;
        // Both lists are read with the same index and need six entries each. The strings are parts
        // of sprite names, such as "frame_NOMAL" and "item_Weapon" for index 0, so their spelling
        // has to match the sprites.
        const char* rarities[] = {"NOMAL", "GOOD", "EPIC", "LEGENDARY", "MYTHIC", "DIVINE"};
        const char* items[] = {"Weapon", "Core", "Gear", "Shield", "Energy", "Accelerator"};
        for (int i = 0; i < 6; ++i) {
            UiImage* frame = Sprite(std::string("Cell") + rarities[i], gridRect,
                                    std::string("frame_") + rarities[i], {1, 1, 1, 1}, UiImage::Type::Sliced);
            UiImage* icon = Sprite("Image", frame, std::string("item_") + items[i]);
            icon->rectTransform()->Stretch({14, 14, 14, 14});
        }

        UiImage* track = Sprite("Slider", panel, "slot", {1, 1, 1, 1}, UiImage::Type::Sliced);
        track->rectTransform()->pivot = {0.5f, 0};
        track->rectTransform()->SetAnchors({0, 0}, {1, 0});
        track->rectTransform()->sizeDelta = {-120, 28};
        track->rectTransform()->SetAnchoredPosition({0, 40});
        slider = track->gameObject()->AddComponent<Slider>();
        RectTransform* fillArea = Rect("Fill Area", track);
        fillArea->Stretch({4, 4, 4, 4});
        UiImage* fill = Sprite("Fill", fillArea, "button", {0.98f, 0.55f, 0.0f, 1}, UiImage::Type::Sliced);
        // Presses over the fill go to the track behind it, whose object holds the slider.
        fill->raycastTarget = false;
        RectTransform* handleArea = Rect("Handle Area", track);
        handleArea->Stretch();
        UiImage* knob = Sprite("Handle", handleArea, "knob");
        knob->rectTransform()->sizeDelta = {40, 12};
        slider->fillRect = fill->rectTransform();
        slider->handleRect = knob->rectTransform();
        // Set after both rectangles are assigned, so the slider already has them when the value
        // arrives.
        slider->SetValue(0.65f);
        Text* volume = Label("Volume", panel, "Volume", 22, TextAnchor::LowerLeft);
        volume->rectTransform()->pivot = {0, 0};
        volume->rectTransform()->Place({0, 0}, {60, 74}, {200, 30});
    }

    glm::ivec4 PixelAtCentreOf(const Image& picture, const RectTransform& rect) {
        const auto c = rect.ScreenCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        const glm::vec2 centre = (c[0] + c[2]) * 0.5f;
        return picture.Pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }

    Button* play = nullptr;
    Slider* slider = nullptr;
};

TEST_F(ScreenshotTest, TestCanvasAtTheReferenceResolutionAndAWiderWindow) {
    BuildCanvas();
    const Image reference = Capture("ui_screenshot_800x600.png");
    ASSERT_EQ(reference.width, 800);
    const glm::ivec4 button = PixelAtCentreOf(reference, *play->GetComponent<RectTransform>());
    // The tint has green 0.72 and red 0.26, about 184 and 66 out of 255, so a margin of 40 leaves
    // room for the shading of the sprite.
    EXPECT_GT(button.g, button.r + 40) << "the play button is green";
    const glm::ivec4 fillEnd =
        reference.Pixel(static_cast<int>(slider->GetComponent<RectTransform>()->ScreenCorners()[0].x) + 30,
                        static_cast<int>(slider->GetComponent<RectTransform>()->ScreenCorners()[0].y) + 14);
    EXPECT_GT(fillEnd.r, 200) << "the slider's fill is orange at its start";

    // The offscreen driver cannot resize a drawable, so the wider window is a new one.
    OpenWindow(1280, 600);
    // Stops here if the second window has no renderer, before Capture needs it.
    ASSERT_TRUE(renderer);
    const Image wide = Capture("ui_screenshot_1280x600.png");
    ASSERT_EQ(wide.width, 1280);
    const glm::ivec4 movedButton = PixelAtCentreOf(wide, *play->GetComponent<RectTransform>());
    EXPECT_GT(movedButton.g, movedButton.r + 40) << "the button is drawn where the layout put it";
}

}  // namespace
}  // namespace rs::test
