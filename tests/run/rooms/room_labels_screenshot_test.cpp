/*
 * Renders a skill pedestal and a merchant stall through a fixed camera and checks the written
 * picture. The fixture builds the camera, instantiates the prefabs and searches screen rectangles
 * for colours, while the test gives the labels known contents and starts both bars. Label
 * positions are compared with the camera's own projection, and colours are read from the captured
 * image. The capture has to fall while the bars are partly full, because each bar is sampled once
 * in its filled part and once in its empty part.
 */
#include <memory>
#include <string>

#include "platform/data/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "platform/window/Window.h"
#include "run/rooms/BlackMaketItem.h"
#include "run/rooms/FirstSkillItem.h"
#include "support/TestPaths.h"
#include "ui/OffscreenRenderTest.h"

namespace rs::test {
namespace {

// A pedestal and a stall as the run camera sees them, drawn through the real renderer on the
// offscreen driver: their labels and standing bars hang over them; the picture is written next
// to the tests.
class RoomLabelsScreenshotTest : public OffscreenRenderTest {
protected:
    void SetUp() override {
        OffscreenRenderTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to
        // leave by itself before it creates any object.
        if (IsSkipped()) {
            return;
        }
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        // The eye is 18 units up and 10 behind the origin, so the two objects at z = 4 stand 14
        // units ahead of it, 4 to the left and right of its axis.
        eye->transform()->SetPosition(glm::vec3(0, 18, -10));
        eye->transform()->SetEulerAngles(glm::vec3(60, 0, 0));
        camera = eye->AddComponent<Camera>();
    }
    template <class T>
    T* Place(const char* path, const glm::vec3& position) {
        GameObject* prefab = Assets::LoadTemplate(path);
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // here, null is passed on, and the caller's ASSERT_NE ends the test.
        EXPECT_NE(prefab, nullptr) << path;
        GameObject* object = prefab ? Instantiate(prefab, position, glm::quat(1, 0, 0, 0)) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }
    static glm::vec2 Centre(const RectTransform& rect) {
        const auto corners = rect.ScreenCorners();
        // The midpoint of two opposite corners is the centre, even if the rectangle is rotated.
        return (corners[0] + corners[2]) * 0.5f;
    }
    // Whether a pixel of the rectangle has the colour the test asks for.
    template <class Match>
    static bool AnyPixel(const Image& picture, const RectTransform& rect, Match match) {
        // Treats corner 0 as the lowest x and y and corner 2 as the highest, with both edges
        // included. If they were the other way round the loops would not run and the answer would
        // be false.
        const auto corners = rect.ScreenCorners();
        for (int y = static_cast<int>(corners[0].y); y <= static_cast<int>(corners[2].y); ++y) {
            for (int x = static_cast<int>(corners[0].x); x <= static_cast<int>(corners[2].x); ++x) {
                if (match(picture.Pixel(x, y))) {
                    return true;
                }
            }
        }
        return false;
    }

    Camera* camera = nullptr;
};

TEST_F(RoomLabelsScreenshotTest, APedestalAndAStallShowTheirLabelsAndFillingBarsOverThem) {
    FirstSkillItem* pedestal = Place<FirstSkillItem>("Prefab_Corvex/Rooms/SkillPedestal", {-4, 0, 4});
    BlackMaketItem* stall = Place<BlackMaketItem>("Prefab_Corvex/Rooms/MerchantStall", {4, 0, 4});
    ASSERT_NE(pedestal, nullptr);
    ASSERT_NE(stall, nullptr);
    ASSERT_TRUE(pedestal->TxtPrice && pedestal->PercentImage && stall->TxtPrice && stall->PercentImage);
    pedestal->TxtPrice->text = "A";
    pedestal->TxtPrice->color = glm::vec4(1, 0, 0, 1);
    stall->SetPrice(150);
    // Set after SetPrice so that this larger value is the one in force when the tank enters.
    stall->ItemPrice = 1000000;  // the bar fills and stays full without a purchase
    Frames(2);
    // The tank's arrival is signalled by direct calls, so the scene needs neither a tank nor a
    // collision.
    pedestal->TankEntered();
    stall->TankEntered();
    Frames(30);  // half a second: both bars about a third full

    const Image picture = Capture("room_labels");
    ASSERT_EQ(picture.width, 800);

    struct Case {
        const char* name;
        const Transform* owner;
        const Text* label;
        const UiImage* bar;
    };
    const Case cases[] = {
        {"pedestal", pedestal->transform(), pedestal->TxtPrice.get(), pedestal->PercentImage.get()},
        {"stall", stall->transform(), stall->TxtPrice.get(), stall->PercentImage.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas* canvas = c.label->gameObject()->GetComponentInParent<Canvas>();
        ASSERT_NE(canvas, nullptr);
        // The expected place is worked out without the UI: the owner's world position plus the
        // canvas offset, projected to the screen. The label may be off by 2 pixels on each axis.
        const glm::vec3 anchor = camera->WorldToScreenPoint(c.owner->position() + canvas->worldOffset);
        const glm::vec2 labelAt = Centre(*canvas->GetComponent<RectTransform>());
        EXPECT_NEAR(labelAt.x, anchor.x, 2.0f) << "the label hangs where its owner is seen";
        EXPECT_NEAR(labelAt.y, anchor.y, 2.0f);

        const auto bar = c.bar->rectTransform()->ScreenCorners();
        // Samples lie at mid height, at 10% and 90% of the width. For a bar from x = 100 to 200
        // they fall at 110 and 190, well to either side of a fill edge near 133.
        const float y = (bar[0].y + bar[2].y) * 0.5f;
        const float width = bar[2].x - bar[0].x;
        const glm::ivec4 filled =
            picture.Pixel(static_cast<int>(bar[0].x + width * 0.1f), static_cast<int>(y));
        const glm::ivec4 empty =
            picture.Pixel(static_cast<int>(bar[0].x + width * 0.9f), static_cast<int>(y));
        EXPECT_GT(filled.r, 220) << "the filled part of the bar is white";
        EXPECT_GT(filled.g, 220);
        EXPECT_LT(empty.r, 100) << "the rest shows the dark back";
    }
    // One matching pixel is enough, since a glyph covers only part of its rectangle. Low green and
    // blue are required so that white pixels do not count as the red letter.
    EXPECT_TRUE(AnyPixel(picture, *pedestal->TxtPrice->rectTransform(), [](const glm::ivec4& p) {
        return p.r > 200 && p.g < 80 && p.b < 80;
    })) << "pedestal A's red letter is drawn";
    EXPECT_TRUE(AnyPixel(picture, *stall->TxtPrice->rectTransform(), [](const glm::ivec4& p) {
        return p.r > 200 && p.g > 200 && p.b > 200;
    })) << "the stall's white price is drawn";
}

}  // namespace
}  // namespace rs::test
