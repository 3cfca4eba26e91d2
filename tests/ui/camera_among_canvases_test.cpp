/*
 * Checks where a camera's picture falls in the drawing order of screen canvases, by rendering one
 * real frame and reading back three pixels. Each case sets the camera's order against a red canvas
 * at 0 and a blue one at 10. The pixels are sorted into the layer whose colour they show and
 * compared with the layers the case expects.
 */
#include <string>

#include <gtest/gtest.h>

#include "OffscreenRenderTest.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/UiImage.h"

namespace rs::test {
namespace {

enum class Seen { Back, Box, Front };

struct AmongCase {
    const char* name;
    bool amongCanvases;
    int canvasOrder;
    Seen besideTheFront;  // where the box lies outside the front canvas's square
    Seen underTheFront;   // where the front square lies over the box
};

// A full-screen red canvas at order 0 and a small blue one at order 10, over a camera that sees a
// green box in the middle of the screen.
class CameraAmongCanvasesTest : public OffscreenRenderTest, public testing::WithParamInterface<AmongCase> {
protected:
    // The three layers are pure red, green and blue, so a strong channel with two weak ones names
    // the layer.
    static Seen Classify(const glm::ivec4& pixel) {
        if (pixel.r > 200 && pixel.g < 60 && pixel.b < 60) {
            return Seen::Back;
        }
        if (pixel.g > 200 && pixel.r < 60 && pixel.b < 60) {
            return Seen::Box;
        }
        // A colour of no layer, such as the black background or a blend, gives a value equal to no
        // enumerator, so the expectation fails instead of passing as a wrong layer.
        return pixel.b > 200 && pixel.r < 60 && pixel.g < 60 ? Seen::Front : static_cast<Seen>(-1);
    }
};

TEST_P(CameraAmongCanvasesTest, TheCameraDrawsBetweenTheCanvasesItsOrderFallsIn) {
    const AmongCase& c = GetParam();
    MakeImage("back", MakeCanvas("Back", 0), {0, 0}, {800, 600})->color = {1, 0, 0, 1};
    // The blue square covers 380..420 by 280..320, so the pixel at x = 440 lies 20 pixels outside
    // it but still on the box.
    MakeImage("front", MakeCanvas("Front", 10), {0, 0}, {40, 40})->color = {0, 0, 1, 1};
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -10});
    Camera* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    camera->amongCanvases = c.amongCanvases;
    camera->canvasOrder = c.canvasOrder;
    if (c.amongCanvases) {
        camera->clearFlags = CameraClearFlags::Depth;  // the canvases below stay seen around the box
    }
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetLocalScale({3, 3, 3});
    MeshRenderer* mesh = box->AddComponent<MeshRenderer>();
    mesh->mesh = PrimitiveType::Box;
    mesh->material.color = {0, 1, 0, 1};
    // Unlit keeps the box pure green; shading could darken it below the threshold of 200.
    mesh->material.unlit = true;
    // The capture has to be asked for before the frame that it is to record.
    renderer->CaptureNextFrame();
    Frames(1);
    const Image& picture = renderer->capturedFrame();
    EXPECT_EQ(Classify(picture.Pixel(10, 10)), Seen::Back) << "the corner shows the back canvas";
    EXPECT_EQ(Classify(picture.Pixel(400 + 40, 300)), c.besideTheFront);
    EXPECT_EQ(Classify(picture.Pixel(400, 300)), c.underTheFront);
}

// The camera draws after the canvases whose order is not above its own: at 0 it already covers
// red, at 5 it is still under blue, and at 10 it covers both. The first and fourth cases share
// order 0, which shows that the order counts only with amongCanvases set.
INSTANTIATE_TEST_SUITE_P(Orders, CameraAmongCanvasesTest,
                         testing::Values(AmongCase{"BeforeTheCanvases", false, 0, Seen::Back, Seen::Front},
                                         AmongCase{"BelowBoth", true, -1, Seen::Back, Seen::Front},
                                         AmongCase{"BetweenThem", true, 5, Seen::Box, Seen::Front},
                                         AmongCase{"AtTheBacksOrder", true, 0, Seen::Box, Seen::Front},
                                         AmongCase{"OverBoth", true, 10, Seen::Box, Seen::Box}),
                         [](const testing::TestParamInfo<AmongCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace rs::test
