#pragma once

#include "platform/runtime/Component.h"

namespace Corvex_UI {

// The open panels that stop time (pause panel, level and perk menu, weapon tab). Time runs again
// only when the last of them closes, so one panel closing never lets the game run under another;
// a panel whose owner is destroyed counts as closed.
class TimeStopPanels {
public:
    // The owner's panel opens: time stops, and the battle state pauses when the panel pauses it.
    static void Open(const rs::Component& owner, bool pausesBattle);
    // The owner's panel closes (open or not): the battle resumes when asked and no other open
    // panel pauses it; time runs again when no other panel that stops time is open.
    static void Close(const rs::Component& owner, bool resumesBattle);
    // The owner's panel is gone without a close of its own (a hidden panel, a lost run): time is
    // left as it is.
    static void Forget(const rs::Component& owner);
    static bool AnyOpen();
    static bool IsOpen(const rs::Component& owner);
};

}  // namespace Corvex_UI
