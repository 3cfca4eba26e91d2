/*
 * Turns pointer positions, scrolling, text, keys and pad state into calls on handler components,
 * walking up from the front hit to the nearest object with a fitting handler. Each pointer's press
 * and drag state lives in pointers_, and hovered_ keeps the chain of objects under it, so that a
 * move reports only differences. Panels are stamped when they are seen to become visible; the
 * highest stamp is on top, and the highlight is pulled into that panel before it moves or
 * confirms. Key has to run before NavigationStep in a frame, since it records that a text edit
 * used up the Escape.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/input/InputState.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace rs {

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

// Canvases are walked from the back of the active list, so the last one counts as frontmost, and
// within a canvas the order filled in by Raycast is kept. FrontHit depends on this, as it takes
// the first hit.
std::vector<EventSystem::Hit> EventSystem::RaycastAll(const glm::vec2& screen) const {
    std::vector<Hit> hits;
    std::vector<Graphic*> found;
    const std::vector<Canvas*> canvases = Canvas::ActiveCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        found.clear();
        (*canvas)->Raycast(screen, found);
        for (Graphic* graphic : found) {
            hits.push_back({graphic, graphic->gameObject(), (*canvas)->sortingOrder});
        }
    }
    return hits;
}

GameObject* EventSystem::FrontHit(const glm::vec2& screen) const {
    const std::vector<Hit> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

// The chain runs from the hit object up to its root, and only the difference to the last chain is
// reported. Going from button A to button B in panel P turns [A, P] into [B, P]: A gets an exit, B
// an enter and P nothing.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? hit->transform() : nullptr; t != nullptr; t = t->parent()) {
        chain.emplace_back(t->gameObject());
    }
    std::vector<Ref<GameObject>>& old = hovered_[data.pointerId];
    data.pointerEnter = hit;
    const auto contains = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& object) {
        return std::find(list.begin(), list.end(), object) != list.end();
    };
    // The new chain is stored before a handler runs and both loops use local copies, so a handler
    // that feeds in another pointer event neither sees the old hover state nor changes a list
    // being walked.
    const std::vector<Ref<GameObject>> previous = old;
    old = chain;
    for (const Ref<GameObject>& object : previous) {
        if (object && !contains(chain, object)) {
            Send<IPointerExitHandler>(object.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    // Enters run from the root down while exits run from the leaf up, so a parent is entered
    // before its child and left after it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !contains(previous, *it)) {
            Send<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

// A null hit makes an empty chain, so what was hovered gets its exit; erasing the entry afterwards
// keeps hovered_ from collecting the ids of lifted fingers.
void EventSystem::ExitAll(PointerEventData& data) {
    UpdateHover(data, nullptr);
    hovered_.erase(data.pointerId);
}

void EventSystem::PointerDown(int pointerId, const glm::vec2& screen) {
    PointerEventData& data = pointers_[pointerId];
    if (data.pointerPress || data.pointerDrag) {
        PointerUp(pointerId, data.position);
    }
    data = PointerEventData{};
    data.pointerId = pointerId;
    data.position = data.pressPosition = screen;
    GameObject* hit = FrontHit(screen);
    UpdateHover(data, hit);

    // Focus follows the press. Pressing where nothing up the hierarchy takes focus gives null
    // here, which clears the selection.
    GameObject* selectable = HandlerObject<ISelectHandler>(hit);
    if (selectable != selected()) {
        SetSelected(selectable);
    }
    // An object that handles only clicks is still remembered as pressed, because PointerUp
    // compares the click target with pointerPress. The down notification then finds no handler on
    // it and does nothing.
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (!press) {
        press = HandlerObject<IPointerClickHandler>(hit);
    }
    data.pointerPress = press;
    data.eligibleForClick = press != nullptr;
    // Looked up on its own, so the drag target may be another object than the pressed one, such as
    // a list that holds the button.
    data.pointerDrag = HandlerObject<IDragHandler>(hit);
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

// The distance is measured from where the press began, not from the last move, so slow movement
// adds up. With a threshold of 5, a press at (100, 100) moved to (103, 104) has travelled exactly
// 5 and starts the drag. Without useDragThreshold the first move starts it.
void EventSystem::BeginDragIfMoved(PointerEventData& data) {
    if (data.dragging || !data.pointerDrag) {
        return;
    }
    if (data.useDragThreshold && glm::length(data.position - data.pressPosition) < dragThreshold) {
        return;
    }
    data.dragging = true;
    // Dragging something else than what was pressed (a list under a button) cancels the press.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        Send<IPointerUpHandler>(data.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress = nullptr;
        data.eligibleForClick = false;
    }
    Send<IBeginDragHandler>(data.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

// The move that crosses the threshold sends OnBeginDrag and then OnDrag, so the drag target gets
// that move's position too. A pointer not seen before gets an entry here, which is how a mouse
// hovers without a press.
void EventSystem::PointerMove(int pointerId, const glm::vec2& screen) {
    PointerEventData& data = pointers_[pointerId];
    data.pointerId = pointerId;
    data.delta = screen - data.position;
    data.position = screen;
    UpdateHover(data, FrontHit(screen));
    BeginDragIfMoved(data);
    if (data.dragging && data.pointerDrag) {
        Send<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& screen) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) {
        return;
    }
    PointerEventData& data = found->second;
    data.delta = screen - data.position;
    data.position = screen;
    // Hit-tested before any handler runs: OnPointerUp may hide or move things, and the click is to
    // be judged by what lay under the pointer at release.
    GameObject* hit = FrontHit(screen);
    if (GameObject* press = data.pointerPress.get()) {
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A click needs the release to lead to the same object as the press. Sliding off a button
        // before letting go still sends its up, but no click.
        if (data.eligibleForClick && HandlerObject<IPointerClickHandler>(hit) == press) {
            Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    if (data.dragging && data.pointerDrag) {
        Send<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
    // The mouse stays on screen after its button is released, so its entry and hover chain are
    // kept for the next move.
    if (pointerId == PointerEventData::kMouseId) {
        UpdateHover(data, hit);
    } else {
        // A lifted finger hovers nothing any more.
        ExitAll(data);
        pointers_.erase(found);
    }
}

// Works on event data of its own, so scrolling leaves the press, drag and hover state of the
// pointers alone.
void EventSystem::Scroll(const glm::vec2& screen, const glm::vec2& delta) {
    PointerEventData data;
    data.position = screen;
    data.scrollDelta = delta;
    GameObject* target = HandlerObject<IScrollHandler>(FrontHit(screen));
    Send<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::SetSelected(GameObject* object) {
    if (object == selected()) {
        return;
    }
    GameObject* old = selected();
    // Stored before the notifications, so a handler that asks for selected() already gets the new
    // object. The old one hears of its loss first.
    selected_ = object;
    Send<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::TextInput(std::string_view utf8) {
    Send<ITextInputHandler>(selected(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Key(UiKey key) {
    // Checked before the key is sent, since the field may give up its focus in OnKey and would
    // then no longer count as being typed into. The flag stays set until NavigationStep takes it,
    // even if more keys follow.
    escapeEndedEdit_ = escapeEndedEdit_ || (key == UiKey::Escape && TypingIntoField());
    Send<ITextInputHandler>(selected(), [&](ITextInputHandler& h) { h.OnKey(key); });
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

bool EventSystem::IsPressed(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && (it->second.pointerPress || it->second.pointerDrag);
}

void EventSystem::Reset() {
    // The ids are copied first because PointerUp erases a finger's entry from pointers_, which
    // would break a loop running over that map.
    std::vector<int> ids;
    for (const auto& [id, data] : pointers_) {
        ids.push_back(id);
    }
    for (const int id : ids) {
        if (IsPressed(id)) {
            PointerUp(id, pointers_[id].position);
        }
    }
    pointers_.clear();
    hovered_.clear();
    selected_ = nullptr;
    panels_.clear();
    parts_.clear();
    highlighted_ = nullptr;
    backTaken_ = false;
    stickHeld_ = false;
}

// Keyboard and pad navigation ----------------------------------------------------------------

namespace {

// Stick deflections that count as a push, and as let go again: one push moves the highlight once.
constexpr float kStickPush = 0.5f;
// Lower than the push limit, so a stick trembling around 0.5 does not count as several pushes.
constexpr float kStickRelease = 0.25f;
// How much a sideways offset counts against a candidate, so that moving right prefers the one
// straight across to a nearer one diagonally.
constexpr float kSidewaysWeight = 2.0f;

// Takes the midpoint between corners 0 and 2, so these have to be diagonal to each other. A
// selectable without a rectangle counts as lying at (0, 0).
glm::vec2 ScreenCentre(const Selectable& selectable) {
    const RectTransform* rect = selectable.GetComponent<RectTransform>();
    if (rect == nullptr) {
        return glm::vec2(0.0f);
    }
    const auto corners = rect->ScreenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// Up is positive y, which has to match the screen coordinates that ScreenCentre returns.
glm::vec2 Unit(EventSystem::MoveDirection direction) {
    switch (direction) {
        case EventSystem::MoveDirection::Left:
            return {-1, 0};
        case EventSystem::MoveDirection::Right:
            return {1, 0};
        case EventSystem::MoveDirection::Up:
            return {0, 1};
        case EventSystem::MoveDirection::Down:
            return {0, -1};
    }
    return {0, 0};
}

bool KeyDown(const InputState& state, KeyCode key) {
    return state.keyDown(static_cast<int>(key));
}

}  // namespace

// The new entry starts as not shown, so the next RefreshPanels takes a visible root for one that
// just came up and gives it the highest stamp. That is what puts a panel registered again on top.
// Its joined parts stay, being kept in parts_.
void EventSystem::AddPanel(Component& owner, GameObject& root, std::function<void()> back) {
    RemovePanel(owner);
    panels_.push_back({Ref<Component>(&owner), Ref<GameObject>(&root), std::move(back), false, 0});
}

void EventSystem::RemovePanel(const Component& owner) {
    std::erase_if(panels_, [&owner](const Panel& panel) { return panel.owner.get() == &owner; });
}

void EventSystem::JoinPanel(Component& owner, GameObject& part) {
    parts_.push_back({Ref<Component>(&owner), Ref<GameObject>(&part)});
}

// Visibility is polled, and only the change from hidden to shown hands out a stamp. If A comes up
// as 1 and B as 2, hiding A, refreshing and showing it again gives it 3 and puts it above B. Of
// panels first seen shown in the same refresh, the one registered later wins.
void EventSystem::RefreshPanels() {
    std::erase_if(panels_, [](const Panel& panel) { return !panel.owner || !panel.root; });
    std::erase_if(parts_, [](const PanelPart& part) { return !part.owner || !part.part; });
    for (Panel& panel : panels_) {
        const bool shown = panel.root->activeInHierarchy();
        if (shown && !panel.shown) {
            panel.shownAt = ++panelClock_;
        }
        panel.shown = shown;
    }
}

// The result points into panels_, so it must not be used after a panel is added or removed, or
// after another refresh drops entries.
EventSystem::Panel* EventSystem::FindTopPanel() {
    RefreshPanels();
    Panel* top = nullptr;
    for (Panel& panel : panels_) {
        if (panel.shown && (top == nullptr || panel.shownAt > top->shownAt)) {
            top = &panel;
        }
    }
    return top;
}

GameObject* EventSystem::TopPanel() {
    const Panel* top = FindTopPanel();
    return top != nullptr ? top->root.get() : nullptr;
}

void EventSystem::AddSelectables(GameObject* root, std::vector<Selectable*>& found) {
    if (root == nullptr) {
        return;
    }
    for (Selectable* selectable : root->GetComponentsInChildren<Selectable>()) {
        if (selectable->isActiveAndEnabled() && selectable->IsInteractable()) {
            found.push_back(selectable);
        }
    }
}

// The root's selectables come before those of joined parts, and KeepHighlightOnTop takes the
// first, so a joined part gets the initial highlight only when the root has none to offer.
std::vector<Selectable*> EventSystem::PanelSelectables(const Panel* panel) const {
    std::vector<Selectable*> found;
    if (panel == nullptr) {
        return found;
    }
    AddSelectables(panel->root.get(), found);
    for (const PanelPart& part : parts_) {
        if (part.owner.get() == panel->owner.get()) {
            AddSelectables(part.part.get(), found);
        }
    }
    return found;
}

Selectable* EventSystem::highlighted() const {
    return highlighted_.get();
}

void EventSystem::SetHighlighted(Selectable* selectable) {
    highlighted_ = selectable;
}

// The highlight stays inside the top panel: a panel coming up highlights its first selectable.
void EventSystem::KeepHighlightOnTop() {
    // The list holds only active, interactable selectables, so a highlighted one that is disabled
    // or hidden loses the highlight here as well.
    const std::vector<Selectable*> candidates = PanelSelectables(FindTopPanel());
    if (std::find(candidates.begin(), candidates.end(), highlighted()) == candidates.end()) {
        SetHighlighted(candidates.empty() ? nullptr : candidates.front());
    }
}

// The lowest score wins, and on a tie the first one found. Moving right, a candidate at offset
// (100, 0) scores 100, while one at (50, 40) scores 50 + 2 * 40 = 130 and loses although it is
// nearer. Candidates level with the origin or behind it are skipped.
Selectable* EventSystem::Neighbour(const Selectable& from, MoveDirection direction) {
    const glm::vec2 origin = ScreenCentre(from);
    const glm::vec2 along = Unit(direction);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : PanelSelectables(FindTopPanel())) {
        const glm::vec2 offset = ScreenCentre(*candidate) - origin;
        const float ahead = glm::dot(offset, along);
        if (candidate == &from || ahead <= 0) {
            continue;
        }
        // The cross product with a unit vector gives the distance from the line through the origin
        // in the direction of travel.
        const float sideways = std::abs(offset.x * along.y - offset.y * along.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}

void EventSystem::Move(MoveDirection direction) {
    KeepHighlightOnTop();
    const Selectable* from = highlighted();
    if (from == nullptr) {
        return;
    }
    if (Selectable* next = Neighbour(*from, direction)) {
        SetHighlighted(next);
        RevealInScrollViews(*next);
    }
}

// A pad player sees what the highlight moved to: every scroll view holding it brings it in.
void EventSystem::RevealInScrollViews(const Selectable& selectable) {
    const auto* part = selectable.GetComponent<RectTransform>();
    if (part == nullptr) {
        return;
    }
    // Starts at the parent and goes outwards, so with nested scroll views the inner one scrolls
    // before the outer one.
    for (Transform* at = selectable.transform()->parent(); at != nullptr; at = at->parent()) {
        if (auto* scroll = at->gameObject()->GetComponent<ScrollRect>()) {
            scroll->ScrollIntoView(*part);
        }
    }
}

bool EventSystem::Submit() {
    KeepHighlightOnTop();
    Selectable* target = highlighted();
    if (target == nullptr) {
        return false;
    }
    target->OnSubmit();
    return true;
}

bool EventSystem::Back() {
    const Panel* top = FindTopPanel();
    if (top == nullptr) {
        return false;
    }
    // A copy: the action may close the panel and change the list.
    const std::function<void()> back = top->back;
    if (back) {
        back();
    }
    return true;
}

// Typing into a field keeps Return and Space for the text.
bool EventSystem::TypingIntoField() const {
    return HandlerObject<ITextInputHandler>(selected()) != nullptr;
}

// The axis pushed further decides, and a diagonal tie counts as horizontal. A push to 0.6 moves
// once; easing to 0.4 or swinging to another side does nothing until both axes are at 0.25 or
// less, and the next push counts from the following call.
void EventSystem::StickStep(const InputState& state) {
    const glm::vec2 stick(state.gamepadAxis(GamepadAxis::LeftX), state.gamepadAxis(GamepadAxis::LeftY));
    const float reach = std::max(std::abs(stick.x), std::abs(stick.y));
    if (stickHeld_) {
        stickHeld_ = reach > kStickRelease;
        return;
    }
    if (reach < kStickPush) {
        return;
    }
    stickHeld_ = true;
    if (std::abs(stick.x) >= std::abs(stick.y)) {
        Move(stick.x > 0 ? MoveDirection::Right : MoveDirection::Left);
    } else {
        Move(stick.y > 0 ? MoveDirection::Up : MoveDirection::Down);
    }
}

void EventSystem::NavigationStep(const InputState& state) {
    backTaken_ = false;
    // Taken and cleared before the early return, so that an Escape typed while no panel was shown
    // cannot swallow a back in a later frame.
    const bool escapeEndedEdit = std::exchange(escapeEndedEdit_, false);
    KeepHighlightOnTop();
    if (TopPanel() == nullptr) {
        stickHeld_ = false;
        return;
    }
    static constexpr std::pair<KeyCode, MoveDirection> kArrows[] = {
        {KeyCode::LeftArrow, MoveDirection::Left},
        {KeyCode::RightArrow, MoveDirection::Right},
        {KeyCode::UpArrow, MoveDirection::Up},
        {KeyCode::DownArrow, MoveDirection::Down},
    };
    for (const auto& [key, direction] : kArrows) {
        if (KeyDown(state, key)) {
            Move(direction);
        }
    }
    StickStep(state);
    // An Escape that ended a text edit still marks the key as taken, so nothing else answers it,
    // but the panel stays open. Returning here keeps a confirm pressed in the same frame from
    // acting on whatever panel is on top after going back.
    if (KeyDown(state, KeyCode::Escape) || state.gamepadButtonDown(GamepadButton::East)) {
        backTaken_ = true;
        if (!escapeEndedEdit) {
            Back();
        }
        return;
    }
    const bool confirm = KeyDown(state, KeyCode::Return) || KeyDown(state, KeyCode::Space) ||
                         state.gamepadButtonDown(GamepadButton::South);
    if (confirm && !TypingIntoField()) {
        Submit();
    }
}

}  // namespace rs
