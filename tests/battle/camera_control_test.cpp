/*
 * Checks how the camera rig follows and zooms with the player's tank, and how it fades its blur
 * and takes shake requests. MakeRig builds a rig with a child camera, and MakeSpeedTank supplies a
 * tank together with the battle state through which the rig finds it. Following and zooming run on
 * scaled time and ease towards their targets, so those tests let several seconds pass and compare
 * with a tolerance. Blur fades run on real time, so they are stepped in frames of 0.05 s.
 */
#include "BattleFixture.h"
#include "core/framework/CameraControl.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"

namespace battle_test {
namespace {

// A tank whose speed a test sets.
class SpeedTank : public UnitPlayer {
    RS_COMPONENT(SpeedTank, UnitPlayer)
public:
    float speed = 0;
    RS_FIELDS(RS_F(speed))
    float GetVelocity() const override { return speed; }
};

class CameraControlTest : public BattleTest {
protected:
    // A rig with its camera 10 behind it (and an orthographic size of 5) and, when asked, a blur.
    Corvex::CameraControl* MakeRig(bool withBlur = true, const glm::vec3& offset = glm::vec3(0.0f)) {
        // The rig stays inactive while it is put together, so the camera, the blur and the offset
        // are in place when the control starts up and looks for them.
        rs::GameObject* rig = rs::GameObject::Create("CameraRig");
        rig->SetActive(false);
        rs::GameObject* cameraObject = rs::GameObject::Create("Camera", rig->transform());
        cameraObject->transform()->SetLocalPosition({0, 0, -10});
        cameraObject->AddComponent<rs::Camera>()->orthographicSize = 5;
        if (withBlur) {
            cameraObject->AddComponent<rs::BlurEffect>();
        }
        auto* control = rig->AddComponent<Corvex::CameraControl>();
        control->posOffset = offset;
        rig->SetActive(true);
        return control;
    }

    // Makes the tank before the battle state, which picks its player on creation.
    SpeedTank* MakeSpeedTank(const glm::vec3& position) {
        SpeedTank* tank = MakeTank<SpeedTank>();
        tank->transform()->SetPosition(position);
        MakeBattleState();
        return tank;
    }

    // The camera's local z, negative because it sits behind the rig; a larger distance is a
    // smaller number.
    static float CameraDistance(Corvex::CameraControl* rig) { return rig->camT->localPosition().z; }
};

TEST_F(CameraControlTest, CreationFindsTheChildCameraRestValuesAndSwitchesTheBlurOff) {
    Corvex::CameraControl* rig = MakeRig();
    EXPECT_EQ(Corvex::CameraControl::GetMainCamera(), rig->cam.get());
    // The rest values are taken from the camera as it was built: local z -10 and orthographic size
    // 5. The zoom later starts from them.
    EXPECT_FLOAT_EQ(rig->defaultZoom, -10);
    EXPECT_FLOAT_EQ(rig->defaultZoomOrtho, 5);
    ASSERT_TRUE(rig->blurEffect);
    EXPECT_FALSE(rig->blurEffect->enabled());
}

TEST_F(CameraControlTest, WithTheLimitOnTheRigSettlesInsideTheRectangleWithTheOffsetAddedFirst) {
    struct Case {
        float tankX;
        float offsetX;
        float rigX;
    };
    // The rectangle reaches from -30 to 30 in x. A tank at 28 with offset 5 aims at 33 and is held
    // at 30; clamping before adding the offset would leave the rig at 33. At 20 the sum of 25 is
    // inside and stays as it is.
    for (const Case c : {Case{50, 0, 30}, Case{28, 5, 30}, Case{20, 5, 25}, Case{-45, 0, -30}}) {
        SpeedTank* tank = MakeSpeedTank({c.tankX, 0, 0});
        Corvex::CameraControl* rig = MakeRig(true, {c.offsetX, 12, 0});
        rig->enableLimit = true;
        Seconds(3);
        const glm::vec3 at = rig->transform()->position();
        EXPECT_NEAR(at.x, c.rigX, 1e-3f) << c.tankX;
        EXPECT_NEAR(at.y, 12, 1e-3f) << "height is never clamped";
        // Both go before the next case, so that its rig follows its own tank.
        rs::Destroy(rig->gameObject());
        rs::Destroy(tank->gameObject());
        Frames(1);
    }
}

TEST_F(CameraControlTest, TheFirstFramePlacesTheRigOnTheTankWithoutTheRectangle) {
    MakeSpeedTank({50, 0, 0});
    Corvex::CameraControl* rig = MakeRig(true, {0, 12, -4});
    rig->enableLimit = true;
    rig->trackSpeed = 0.001f;  // so the follow step itself barely moves it
    Frames(1);
    // 50 lies outside the limit of 30, so arriving there shows that the first placement skips the
    // clamp. The offset does apply: z is 0 - 4.
    EXPECT_NEAR(rig->transform()->position().x, 50, 0.1f);
    EXPECT_NEAR(rig->transform()->position().z, -4, 0.1f);
}

TEST_F(CameraControlTest, ZoomTargetsFollowTheTankSpeed) {
    struct Case {
        float speed;
        float distance;
        float size;
    };
    // Standing still keeps the rest values, speed 3 doubles them to -20 and 10, and 1.5 lies
    // halfway at -15 and 7.5.
    for (const Case c : {Case{0, -10, 5}, Case{3, -20, 10}, Case{1.5f, -15, 7.5f}}) {
        SpeedTank* tank = MakeSpeedTank({0, 0, 0});
        tank->speed = c.speed;
        Corvex::CameraControl* rig = MakeRig();
        Seconds(8);
        EXPECT_NEAR(CameraDistance(rig), c.distance, 0.01f) << c.speed;
        EXPECT_NEAR(rig->cam->orthographicSize, c.size, 0.01f) << c.speed;
        rs::Destroy(rig->gameObject());
        rs::Destroy(tank->gameObject());
        Frames(1);
    }
}

TEST_F(CameraControlTest, WithoutAPlayerTheRigStaysAndOnlyTheDistanceEasesBackToRest) {
    // No battle state is made here, so the rig has no player to follow.
    Corvex::CameraControl* rig = MakeRig();
    rig->transform()->SetPosition({4, 9, 2});
    rig->camT->SetLocalPosition({0, 0, -18});
    rig->cam->orthographicSize = 7;
    Seconds(8);
    EXPECT_EQ(rig->transform()->position(), glm::vec3(4, 9, 2));
    EXPECT_NEAR(CameraDistance(rig), -10, 0.01f);
    // The size stays at the 7 set above instead of returning to the rest value of 5.
    EXPECT_FLOAT_EQ(rig->cam->orthographicSize, 7);
}

TEST_F(CameraControlTest, NothingMovesWhileTheGameIsPaused) {
    SpeedTank* tank = MakeSpeedTank({0, 0, 0});
    Corvex::CameraControl* rig = MakeRig();
    // Lets the rig settle on the tank first, so any later movement must come from the changes made
    // below.
    Frames(2);
    tank->transform()->SetPosition({10, 0, 0});
    tank->speed = 3;
    rs::Time::SetTimeScale(0);
    Seconds(2);
    // No frame runs after this, so the checks still see the rig as the pause left it.
    rs::Time::SetTimeScale(1);
    EXPECT_NEAR(rig->transform()->position().x, 0, 1e-4f);
    EXPECT_NEAR(CameraDistance(rig), -10, 1e-4f);
}

TEST_F(CameraControlTest, ABlurFadeRunsOnRealTimeWhilePausedAndEndsAtItsTarget) {
    Corvex::CameraControl* rig = MakeRig();
    rs::BlurEffect* blur = rig->blurEffect.get();
    rs::Time::SetTimeScale(0);
    Corvex::CameraControl::TurnBlurOn();
    EXPECT_TRUE(blur->enabled());
    // After 0.1 s the fade is under way, so the size must lie strictly between its two ends.
    Frames(2, 0.05f);
    EXPECT_GT(blur->blurSize, 0.0f);
    EXPECT_LT(blur->blurSize, 2.0f);
    Frames(4, 0.05f);  // 0.3 s of real time in all
    EXPECT_FLOAT_EQ(blur->blurSize, 2.0f);
    EXPECT_TRUE(blur->enabled());

    Corvex::CameraControl::TurnBlurOff();
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(blur->blurSize, 0.0f);
    // Fading to zero also switches the effect off, whereas the fade up to 2 left it on.
    EXPECT_FALSE(blur->enabled());
    rs::Time::SetTimeScale(1);
}

TEST_F(CameraControlTest, OfTwoOverlappingFadesTheLastToEndWins) {
    Corvex::CameraControl* rig = MakeRig();
    rs::BlurEffect* blur = rig->blurEffect.get();
    Corvex::CameraControl::FadeBlur(blur, 0, 2);
    Frames(2, 0.05f);
    Corvex::CameraControl::FadeBlur(blur, 2, 0);
    // By now the first fade has run for 5 frames, 0.25 s, and the second for 3, 0.15 s. Both write
    // the same blur size, so the one that finishes later sets the final value.
    Frames(3, 0.05f);  // the first has ended, the second still runs
    EXPECT_GT(blur->blurSize, 0.0f);
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(blur->blurSize, 0.0f);
    EXPECT_FALSE(blur->enabled());
}

TEST_F(CameraControlTest, WithoutABlurEffectOrARigTheBlurOperationsDoNothing) {
    EXPECT_EQ(Corvex::CameraControl::GetMainCamera(), nullptr);
    Corvex::CameraControl::TurnBlurOn();  // no rig
    rs::BlurEffect loose;
    // The effect is handed over directly, but a fade still needs a rig.
    Corvex::CameraControl::FadeBlur(&loose, 0, 2);
    EXPECT_FLOAT_EQ(loose.blurSize, 2.0f) << "untouched default";

    Corvex::CameraControl* rig = MakeRig(false);
    Corvex::CameraControl::TurnBlurOn();
    // Half a second is longer than a fade takes. TurnBlurOn must not add an effect to a camera
    // that has none.
    Frames(10, 0.05f);
    EXPECT_FALSE(rig->blurEffect);
    EXPECT_EQ(rig->GetComponentInChildren<rs::BlurEffect>(true), nullptr);
}

TEST_F(CameraControlTest, ACameraShakeIsStoredHalvedAndMovesNothing) {
    Corvex::CameraControl* rig = MakeRig();
    rig->transform()->SetPosition({1, 2, 3});
    Corvex::Arx::CameraShake(0.8f);
    // 0.8 is stored as 0.4. The zero request keeps that value instead of clearing it.
    EXPECT_FLOAT_EQ(rig->camShakeMagnitude, 0.4f);
    Corvex::Arx::CameraShake(0);
    EXPECT_FLOAT_EQ(rig->camShakeMagnitude, 0.4f) << "a zero request is ignored";
    Frames(5);
    EXPECT_EQ(rig->transform()->position(), glm::vec3(1, 2, 3));
    EXPECT_EQ(rig->camT->localPosition(), glm::vec3(0, 0, -10));

    rig->gameObject()->SetActive(false);
    // Had the inactive rig heard this, the stored value would be 1.
    Corvex::Arx::CameraShake(2);
    EXPECT_FLOAT_EQ(rig->camShakeMagnitude, 0.4f) << "a disabled rig does not listen";
}

}  // namespace
}  // namespace battle_test
