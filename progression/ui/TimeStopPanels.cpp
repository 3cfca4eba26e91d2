/*
 * Tracks which panels hold time still, one entry per owner in a static list that drops dead owners
 * on each access. Open records its entry before stopping time. Close takes its own entry out first
 * and then judges from the remaining ones, separately, whether the battle and the clock may go on.
 */
#include "progression/ui/TimeStopPanels.h"

#include <algorithm>
#include <vector>

#include "core/framework/GameControl.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"

namespace Corvex_UI {

namespace {

struct OpenPanel {
    rs::Ref<const rs::Component> owner;
    bool pausesBattle = false;
};

// Weak handles: a scene change destroys the owners and so leaves nothing open for the next scene.
std::vector<OpenPanel>& Panels() {
    static std::vector<OpenPanel> panels;
    std::erase_if(panels, [](const OpenPanel& panel) { return !panel.owner; });
    return panels;
}

void Remove(const rs::Component& owner) {
    std::erase_if(Panels(), [&owner](const OpenPanel& panel) { return panel.owner.get() == &owner; });
}

}  // namespace

void TimeStopPanels::Open(const rs::Component& owner, bool pausesBattle) {
    // Opening again replaces the entry, so the latest pausesBattle counts and a single Close is
    // enough.
    Remove(owner);
    Panels().push_back({rs::Ref<const rs::Component>(&owner), pausesBattle});
    if (pausesBattle) {
        Corvex::GameControl::PauseGame();
    }
    rs::Time::SetTimeScale(0);
}

void TimeStopPanels::Close(const rs::Component& owner, bool resumesBattle) {
    Remove(owner);
    const std::vector<OpenPanel>& panels = Panels();
    // With panel A pausing the battle and panel B not, closing A may resume the battle, but the
    // time scale stays 0 until B closes too.
    const bool battleHeld =
        std::any_of(panels.begin(), panels.end(), [](const OpenPanel& panel) { return panel.pausesBattle; });
    if (resumesBattle && !battleHeld) {
        Corvex::GameControl::ResumeGame();
    }
    if (panels.empty()) {
        rs::Time::SetTimeScale(1);
    }
}

void TimeStopPanels::Forget(const rs::Component& owner) {
    Remove(owner);
}

bool TimeStopPanels::AnyOpen() {
    return !Panels().empty();
}

bool TimeStopPanels::IsOpen(const rs::Component& owner) {
    const std::vector<OpenPanel>& panels = Panels();
    return std::any_of(panels.begin(), panels.end(),
                       [&owner](const OpenPanel& panel) { return panel.owner.get() == &owner; });
}

}  // namespace Corvex_UI
