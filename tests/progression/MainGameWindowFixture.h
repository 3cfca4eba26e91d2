#pragma once

#include "MainGameFixture.h"
#include "support/OffscreenWindow.h"

namespace progression_test {

// "Main Game" drawn through the real window and renderer; the test opens the window at its size.
using MainGameWindowTest = rs_test::OffscreenWindow<MainGameRunTest>;

}  // namespace progression_test
