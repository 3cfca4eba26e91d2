#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace rs {

EventSystem& EventSystem::Current() {
    static EventSystem system;
    return system;
}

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
    const std::vector<Ref<GameObject>> previous = old;
    old = chain;
    for (const Ref<GameObject>& object : previous) {
        if (object && !contains(chain, object)) {
            Send<IPointerExitHandler>(object.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (*it && !contains(previous, *it)) {
            Send<IPointerEnterHandler>(it->get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
}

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

    GameObject* selectable = HandlerObject<ISelectHandler>(hit);
    if (selectable != selected()) {
        SetSelected(selectable);
    }
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (!press) {
        press = HandlerObject<IPointerClickHandler>(hit);
    }
    data.pointerPress = press;
    data.eligibleForClick = press != nullptr;
    data.pointerDrag = HandlerObject<IDragHandler>(hit);
    Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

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
    GameObject* hit = FrontHit(screen);
    if (GameObject* press = data.pointerPress.get()) {
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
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
    if (pointerId == PointerEventData::kMouseId) {
        UpdateHover(data, hit);
    } else {
        // A lifted finger hovers nothing any more.
        ExitAll(data);
        pointers_.erase(found);
    }
}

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
    selected_ = object;
    Send<ISelectHandler>(old, [](ISelectHandler& h) { h.OnDeselect(); });
    Send<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::TextInput(std::string_view utf8) {
    Send<ITextInputHandler>(selected(), [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::Key(UiKey key) {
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
}

}  // namespace rs
