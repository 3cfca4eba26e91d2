/*
 * Checks that a canvas pinned to a scene object follows it on screen, keeps its pixel size and
 * vanishes when no camera sees it. SetUp builds the camera, a scaled owner and a child canvas with
 * one image. Each test then moves the owner or switches the camera off, runs a frame, and reads
 * back the image's corners and the draw list.
 */
#include <vector>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

// A label pinned over a scene object that the main camera sees from above and behind.
class WorldCanvasTest : public UiTest {
protected:
    void SetUp() override {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 18, -10});
        eye->transform()->SetEulerAngles({60, 0, 0});
        camera = eye->AddComponent<Camera>();
        owner = GameObject::Create("Stall");
        owner->transform()->SetPosition({3, 0, 4});
        owner->transform()->SetLocalScale({2, 2, 2});
        GameObject* label = GameObject::Create("Label", owner->transform());
        canvas = label->AddComponent<Canvas>();
        canvas->followsWorld = true;
        canvas->worldOffset = {0, 1, -1};
        canvas->worldSize = {120, 40};
        image = MakeImage("Bar", canvas, {0, 0}, {120, 40});
    }
    glm::vec2 LabelCentre() const {
        // Corners 0 and 2 are taken as opposite ones, so their mean is the centre and, in
        // LabelSize, their difference is the size.
        const auto corners = image->rectTransform()->ScreenCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    glm::vec2 LabelSize() const {
        const auto corners = image->rectTransform()->ScreenCorners();
        return corners[2] - corners[0];
    }
    size_t Drawn() const { return canvas->DrawList().size(); }

    Camera* camera = nullptr;
    GameObject* owner = nullptr;
    Canvas* canvas = nullptr;
    UiImage* image = nullptr;
};

TEST_F(WorldCanvasTest, ALabelFollowsItsOwnerOnScreenAtItsOwnSizeWhateverTheOwnersScale) {
    const glm::vec3 places[] = {{3, 0, 4}, {-6, 0, 10}, {0, -2, 1}};
    for (const glm::vec3& place : places) {
        owner->transform()->SetPosition(place);
        Frames(1);
        // The owner's scale is 2, yet the offset is added unscaled: for {3, 0, 4} the expected
        // point is {3, 1, 3}, not {3, 2, 2}.
        const glm::vec3 seen = camera->WorldToScreenPoint(place + canvas->worldOffset);
        EXPECT_NEAR(LabelCentre().x, seen.x, 0.5f) << place.x;
        EXPECT_NEAR(LabelCentre().y, seen.y, 0.5f) << place.x;
        EXPECT_NEAR(LabelSize().x, 120, 0.5f) << "the owner's scale does not stretch it";
        EXPECT_NEAR(LabelSize().y, 40, 0.5f);
        EXPECT_EQ(Drawn(), 1u);
    }
}

TEST_F(WorldCanvasTest, ALabelBehindTheCameraOrWithoutOneIsNotDrawnAndComesBackInView) {
    // The pinned point is {0, 1, -41}. Along the camera's view direction, about (0, -0.87, 0.5),
    // its depth is 17 * 0.87 - 31 * 0.5, just below zero, so it lies barely behind the camera.
    owner->transform()->SetPosition({0, 0, -40});
    Frames(1);
    EXPECT_TRUE(canvas->Hidden());
    EXPECT_EQ(Drawn(), 0u);
    // A hidden label must not catch pointer hits either.
    EXPECT_TRUE(EventSystem::Current().RaycastAll(LabelCentre()).empty());
    owner->transform()->SetPosition({0, 0, 4});
    Frames(1);
    EXPECT_FALSE(canvas->Hidden());
    EXPECT_EQ(Drawn(), 1u);
    camera->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(canvas->Hidden()) << "no camera sees it";
}

}  // namespace
}  // namespace rs::test
