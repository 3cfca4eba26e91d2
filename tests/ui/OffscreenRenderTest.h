#pragma once

#include "support/OffscreenWindow.h"
#include "ui/UiFixture.h"

namespace rs::test {

// A UI test drawing through the real renderer into a hidden 800 x 600 window on the offscreen
// driver; skipped where no GL context can be made.
class OffscreenRenderTest : public rs_test::OffscreenWindow<UiTest> {
protected:
    void SetUp() override { OpenWindow(800, 600); }
};

}  // namespace rs::test
