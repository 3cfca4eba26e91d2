#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace rs {

class Graphic;
class InputState;

// Routes pointers to the interface: hit-tests the canvases front to back and sends enter, exit,
// down, up, click, drag and scroll notifications; holds the keyboard focus. The window's input
// (or a test) feeds it through the Pointer* entry points. Keys and the pad reach the panels the
// game registers: the panel shown last is on top, its selectables take the highlight, the arrows or
// the left stick move it, Return, Space or the pad's A confirm it and Escape or the pad's B go back.
class EventSystem {
public:
    enum class MoveDirection { Left, Right, Up, Down };

    struct Hit {
        Graphic* graphic;
        GameObject* object;
        int canvasOrder;
    };

    static EventSystem& Current();

    // Pixels a pressed pointer must travel before a drag starts.
    float dragThreshold = 5;

    void PointerDown(int pointerId, const glm::vec2& screen);
    void PointerMove(int pointerId, const glm::vec2& screen);
    void PointerUp(int pointerId, const glm::vec2& screen);
    void Scroll(const glm::vec2& screen, const glm::vec2& delta);
    void TextInput(std::string_view utf8);
    void Key(UiKey key);

    // Pointer-hit graphics under a screen point, front to back.
    std::vector<Hit> RaycastAll(const glm::vec2& screen) const;
    GameObject* selected() const { return selected_.get(); }
    void SetSelected(GameObject* object);
    bool IsPointerOverUi(int pointerId) const;
    bool IsPressed(int pointerId) const;
    // Ends every gesture (scene change): pressed objects get their up and end-drag; forgets the
    // panels and the highlight.
    void Reset();

    // A panel is the root's selectables while the root is shown; back runs when it is on top and
    // the player goes back (none: going back does nothing there, yet the key stays the panel's).
    // Registering an owner again replaces its entry and puts its panel on top.
    void AddPanel(Component& owner, GameObject& root, std::function<void()> back);
    void RemovePanel(const Component& owner);
    // The selectables under part also belong to the owner's panel (whenever it is registered),
    // for a control authored on a canvas of its own beside the panel; dropped with either.
    void JoinPanel(Component& owner, GameObject& part);
    // The shown panel that was shown last; none when no registered panel is shown.
    GameObject* TopPanel();
    Selectable* highlighted() const;
    void SetHighlighted(Selectable* selectable);
    // The selectable of the top panel nearest to from in that direction; none at the edge.
    Selectable* Neighbour(const Selectable& from, MoveDirection direction);
    // The nearest selectable of the top panel in that direction takes the highlight.
    void Move(MoveDirection direction);
    // Confirms the highlighted selectable; whether one was.
    bool Submit();
    // The top panel's back action; whether a panel was on top.
    bool Back();
    // Reads this frame's keys and pad and moves, confirms or goes back.
    void NavigationStep(const InputState& state);
    // Whether this frame's Escape or pad B went to a panel, so that nothing else answers it.
    bool backTaken() const { return backTaken_; }

    // First object from start upwards that has a handler of kind T; none when none has one.
    template <class T>
    static GameObject* HandlerObject(GameObject* start);
    // Calls fn on every enabled handler of kind T on that object; returns whether any was.
    template <class T, class Fn>
    static bool Send(GameObject* object, Fn&& fn);

private:
    void UpdateHover(PointerEventData& data, GameObject* hit);
    GameObject* FrontHit(const glm::vec2& screen) const;
    void BeginDragIfMoved(PointerEventData& data);
    void ExitAll(PointerEventData& data);

    struct Panel {
        Ref<Component> owner;
        Ref<GameObject> root;
        std::function<void()> back;
        bool shown = false;
        long long shownAt = 0;
    };
    void RefreshPanels();
    std::vector<Selectable*> PanelSelectables(const Panel* panel) const;
    static void AddSelectables(GameObject* root, std::vector<Selectable*>& found);
    Panel* FindTopPanel();
    void KeepHighlightOnTop();
    void RevealInScrollViews(const Selectable& selectable);
    bool TypingIntoField() const;
    void StickStep(const InputState& state);

    struct PanelPart {
        Ref<Component> owner;
        Ref<GameObject> part;
    };

    std::vector<Panel> panels_;
    std::vector<PanelPart> parts_;
    long long panelClock_ = 0;
    Ref<Selectable> highlighted_;
    bool backTaken_ = false;
    bool escapeEndedEdit_ = false;  // this frame's Escape gave up a text edit, so it is not a back
    bool stickHeld_ = false;
    std::map<int, PointerEventData> pointers_;
    std::map<int, std::vector<Ref<GameObject>>> hovered_;
    Ref<GameObject> selected_;
};

template <class T>
GameObject* EventSystem::HandlerObject(GameObject* start) {
    for (Transform* t = start ? start->transform() : nullptr; t != nullptr; t = t->parent()) {
        GameObject* object = t->gameObject();
        for (const auto& component : object->components()) {
            if (dynamic_cast<T*>(component.get()) && component->isActiveAndEnabled()) {
                return object;
            }
        }
    }
    return nullptr;
}

template <class T, class Fn>
bool EventSystem::Send(GameObject* object, Fn&& fn) {
    if (!object) {
        return false;
    }
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->components()) {
        if (dynamic_cast<T*>(component.get()) && component->isActiveAndEnabled()) {
            targets.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& target : targets) {
        if (Component* component = target.get(); component && component->isActiveAndEnabled()) {
            fn(*dynamic_cast<T*>(component));
        }
    }
    return !targets.empty();
}

}  // namespace rs
