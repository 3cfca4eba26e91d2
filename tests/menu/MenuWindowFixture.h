#pragma once

#include "menu/MenuSceneFixture.h"
#include "support/OffscreenWindow.h"

namespace menu_test {

// "Main Menu" drawn through the real window and renderer at the size of the test's parameter.
using MenuWindowTest = rs_test::SizedOffscreenWindow<MenuSceneTest>;

}  // namespace menu_test
