#include <memory>
#include <string>

#include "platform/data/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/World.h"
#include "platform/window/Window.h"
#include "run/rooms/DropPinControler.h"
#include "run/rooms/EnableMinigame.h"
#include "run/rooms/PinSlot.h"
#include "support/TestPaths.h"
#include "ui/OffscreenRenderTest.h"

namespace rs::test {
namespace {

// The drop-pin room with its board open, drawn through the real renderer on the offscreen driver
// from a camera square to the board; the picture is written next to the tests.
class DropPinScreenshotTest : public OffscreenRenderTest {
protected:
    // The pixel where a world point is drawn.
    glm::ivec4 PixelAt(const Image& picture, const glm::vec3& world) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return picture.Pixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    Camera* camera = nullptr;
};

TEST_F(DropPinScreenshotTest, TheOpenBoardShowsPinsSlotsPrizesAndTheDropButton) {
    GameObject* prefab = Assets::LoadTemplate("Prefab_Corvex/Rooms/DropPinRoom");
    ASSERT_NE(prefab, nullptr);
    GameObject* room = Instantiate(prefab, glm::vec3(0, 0, 14), glm::quat(1, 0, 0, 0));
    EnableMinigame* trigger = room->GetComponentInChildren<EnableMinigame>(true);
    ASSERT_NE(trigger, nullptr);
    trigger->TankEntered();
    DropPinControler* board = trigger->minigameObj->GetComponent<DropPinControler>();
    Transform* boardTransform = board->transform();
    // The run camera's tilt, moved back along the board's facing so the whole board fits.
    const glm::vec3 centre = boardTransform->TransformPoint(glm::vec3(0, 5, 0));
    GameObject* eye = GameObject::Create("Camera");
    eye->transform()->SetPositionAndRotation(centre - boardTransform->forward() * 14.0f,
                                             boardTransform->rotation());
    camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 50;
    Frames(80);  // prizes dealt and the ball in the holder

    const Image picture = Capture("drop_pin_board");
    ASSERT_EQ(picture.width, 800);

    Transform* pin = board->WallColl->transform()->Find("Pin0_0");
    ASSERT_NE(pin, nullptr);
    const glm::ivec4 pinPixel = PixelAt(picture, pin->position());
    EXPECT_GT(pinPixel.r, 200) << "pins are white";
    EXPECT_GT(pinPixel.b, 200);
    const glm::ivec4 between = PixelAt(picture, boardTransform->TransformPoint(glm::vec3(0, 8.125f, 0)));
    EXPECT_LT(between.r, 120) << "the board behind the pins is dark";

    for (const Ref<PinSlot>& slot : board->_PinSlots) {
        const glm::ivec4 prize = PixelAt(picture, slot->transform()->position());
        const bool coin = prize.r > 200 && prize.g > 150 && prize.b < 120;
        const bool gem = prize.b > 200 && prize.r < 140;
        EXPECT_TRUE(slot->Pintype == PinSlot::kCoins ? coin : gem)
            << "slot " << slot->SlotID << " shows its prize picture: " << prize.r << "," << prize.g << ","
            << prize.b;
    }

    const auto corners = board->DropBtn->GetComponent<RectTransform>()->ScreenCorners();
    const glm::vec2 buttonCentre = (corners[0] + corners[2]) * 0.5f;
    // A third of the button's width right of its centre: clear of the label at any interface scale.
    const float clearOfLabel = (corners[2].x - corners[0].x) / 3.0f;
    const glm::ivec4 button =
        picture.Pixel(static_cast<int>(buttonCentre.x + clearOfLabel), static_cast<int>(buttonCentre.y));
    EXPECT_GT(button.r, 200) << "the Drop button is orange";
    EXPECT_LT(button.b, 90);
}

}  // namespace
}  // namespace rs::test
