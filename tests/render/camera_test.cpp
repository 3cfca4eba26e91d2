/*
 * Checks the camera's mapping between world and screen in both directions. The parameterised tests
 * take four poses, perspective and orthographic, and send the same world points to the screen and
 * back, or along a ray through the screen point. The plain tests pin down what a round trip cannot
 * show: which way the axes point, the scale in pixels and which camera counts as the main one.
 * Screen points carry the depth in z, which the way back needs.
 */
#include <glm/gtc/epsilon.hpp>

#include "platform/render/Camera.h"
#include "render/RenderFixture.h"

namespace rs::test {
namespace {

// The name appears in failure messages and, after clean-up, in the test name, so it has to stay
// unique among the poses. Angles are in degrees.
struct Pose {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    bool orthographic;
};

class CameraRoundTrip : public HeadlessTest, public testing::WithParamInterface<Pose> {
protected:
    Camera* camera = nullptr;
    void SetUp() override {
        HeadlessTest::SetUp();
        GameObject* object = GameObject::Create("Camera");
        object->transform()->SetPosition(GetParam().position);
        object->transform()->SetEulerAngles(GetParam().euler);
        camera = object->AddComponent<Camera>();
        camera->orthographic = GetParam().orthographic;
        // Set for perspective poses too, where the orthographic flag is false.
        camera->orthographicSize = 8.0f;
    }
};

const glm::vec3 kWorldPoints[] = {{0, 0, 0}, {3, 0, 5}, {-7, 1.5f, 2}, {2, -1, 12}, {0.5f, 4, -1}};

TEST_P(CameraRoundTrip, WorldToScreenAndBackGivesThePoint) {
    for (const glm::vec3& world : kWorldPoints) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // z is the distance in front of the camera, so a point nearer than the near plane has no
        // screen position worth comparing.
        if (screen.z <= camera->nearClipPlane) {
            continue;  // behind the camera
        }
        // Takes the whole screen point: x and y alone would give a line of possible points, and z
        // picks the one at the right depth.
        const glm::vec3 back = camera->ScreenToWorldPoint(screen);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(back, world, 1e-3f)))
            << GetParam().name << ": " << world.x << "," << world.y << "," << world.z << " came back as "
            << back.x << "," << back.y << "," << back.z;
    }
}

TEST_P(CameraRoundTrip, ScreenPointRayPassesThroughThePointsThatProjectThere) {
    for (const glm::vec3& world : kWorldPoints) {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        if (screen.z <= camera->nearClipPlane) {
            continue;
        }
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // With a direction of length 1, this dot product is the distance along the ray to the spot
        // nearest the point. If the ray passes through the point, that spot is the point itself.
        const float along = glm::dot(world - ray.origin, ray.direction);
        EXPECT_GT(along, 0.0f) << GetParam().name;
        EXPECT_LT(glm::distance(ray.GetPoint(along), world), 1e-3f) << GetParam().name;
        // Another spot on the same ray must land on the same pixel. For a point 20 units away this
        // tests the spot at 11; the added 1 keeps it clear of the ray's origin.
        const glm::vec3 again = camera->WorldToScreenPoint(ray.GetPoint(along * 0.5f + 1.0f));
        EXPECT_NEAR(again.x, screen.x, 0.05f);
        EXPECT_NEAR(again.y, screen.y, 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraRoundTrip,
                         testing::Values(Pose{"top-down perspective", {0, 20, -10}, {60, 0, 0}, false},
                                         Pose{"turned perspective", {5, 3, -8}, {15, 30, 5}, false},
                                         Pose{"straight down orthographic", {0, 30, 0}, {90, 0, 0}, true},
                                         Pose{"angled orthographic", {-4, 10, -4}, {45, 45, 0}, true}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "top-down perspective" becomes "top_down_perspective".
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

class CameraTest : public HeadlessTest {};

TEST_F(CameraTest, ScreenCentreLooksAlongForwardAndPlusXIsOnTheRight) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The camera is left at its starting pose, at the origin looking along +z. The screen is 1280
    // by 720, so its centre is at 640, 360.
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 10}).x, 640.0f);
    // Screen y grows upwards, so a higher point has a larger y.
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 10}).y, 360.0f);
    const Ray ray = camera->ScreenPointToRay({640, 360, 0});
    EXPECT_TRUE(glm::all(glm::epsilonEqual(ray.direction, glm::vec3(0, 0, 1), 1e-5f)));
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOneAndIsNoneWithoutCameras) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* plain = GameObject::Create("Plain")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), plain);
    GameObject* tagged = GameObject::Create("Main");
    tagged->SetTag("MainCamera");
    auto* main = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), main);
    // A tagged camera on an inactive object no longer counts, and the untagged one takes over
    // again.
    tagged->SetActive(false);
    EXPECT_EQ(Camera::main(), plain);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeight) {
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition({0, 10, 0});
    // Looking straight down, world +z points to the top of the screen.
    object->transform()->SetEulerAngles({90, 0, 0});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 5}).y, 720.0f, 1e-2f);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, -5}).y, 0.0f, 1e-2f);
    // Half the width is the size times the aspect ratio: 5 * 1280 / 720 = 8.89 units, which
    // reaches the right edge.
    EXPECT_NEAR(camera->WorldToScreenPoint({5.0f * 1280.0f / 720.0f, 0, 0}).x, 1280.0f, 1e-2f);
}

}  // namespace
}  // namespace rs::test
