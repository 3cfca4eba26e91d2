#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#include <unistd.h>
#endif

#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "render/RenderFixture.h"

namespace rs::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)

constexpr std::size_t kLeakBytes = 4321;  // a size no library here allocates, to find in the report

// Each case runs in a child process (a fresh copy of this binary) that draws frames through every
// driver path, closes the window (which unloads the GL driver, as leaving the process does), and
// exits with the leak checker's verdict. The parent only reads the exit code and the report.
class DriverLeakTest : public WindowTest {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child opens its own GL context
        WindowTest::SetUp();
    }

    void BuildScene() {
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 10, 0});
        eye->transform()->SetEulerAngles({90, 0, 0});
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographic = true;
        eye->AddComponent<BlurEffect>()->blurSize = 2.0f;
        GameObject::Create("Box")->AddComponent<MeshRenderer>()->mesh = PrimitiveType::Box;
        GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    }

    [[noreturn]] void DrawCloseAndExitWithLeakVerdict() {
        Frames(3);
        engine.RemoveSystem(&renderer);
        window.Close();
        _exit(__lsan_do_recoverable_leak_check() != 0 ? 1 : 0);
    }
};

void LeakABlock(const RenderContext&) {
    volatile char* const block = new char[kLeakBytes];  // the only pointer, dropped on return
    block[0] = 1;
}

TEST_F(DriverLeakTest, FramesAndAClosedWindowLeaveNothingForTheLeakChecker) {
    BuildScene();
    EXPECT_EXIT(DrawCloseAndExitWithLeakVerdict(), testing::ExitedWithCode(0), "");
}

TEST_F(DriverLeakTest, ALeakInOurDrawingCodeIsReported) {
    BuildScene();
    int token = 0;
    renderer.AddOverlayPass(0, &token, LeakABlock);
    EXPECT_EXIT(DrawCloseAndExitWithLeakVerdict(), testing::ExitedWithCode(1),
                "Direct leak of 12963 byte\\(s\\) in 3 object\\(s\\)");
}

#else

TEST(DriverLeakTest, NeedsTheLeakChecker) {
    GTEST_SKIP() << "built without the address sanitizer";
}

#endif

}  // namespace
}  // namespace rs::test
