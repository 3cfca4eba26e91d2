/*
 * Turns a stream of raw events into per-frame answers about keys, mouse, touches, controller and
 * named inputs. A frame runs in a fixed order: BeginFrame clears the edges, Apply folds in the
 * events one by one, then AdvanceAxes eases the keyboard axes from the keys now held. Held
 * buttons, stick values and positions carry over between frames, while down and up marks, the
 * wheel and touch deltas do not. Named inputs store nothing but the two eased axis values; the
 * rest is computed from device state at each query, through the two tables below.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>

#include "platform/runtime/DevLog.h"

namespace rs {

namespace {

// Stick readings smaller than this count as rest, so a stick that does not centre exactly causes
// no drift.
constexpr float kStickDeadZone = 0.19f;
constexpr float kAxisSensitivity = 3.0f;  // units per second toward a held direction
constexpr float kAxisGravity = 3.0f;      // units per second back to rest
constexpr float kWheelAxisScale = 0.1f;   // one wheel notch reads as 0.1 on "Mouse ScrollWheel"

struct NamedButton {
    const char* name;
    std::initializer_list<KeyCode> keys;
    int mouseButton;  // -1: none
    std::initializer_list<GamepadButton> pad;
};

// A mouseButton of -1 fails the range check in the mouse queries, so such an entry reads false
// there without a special case.
const NamedButton kButtons[] = {
    {"Fire1", {KeyCode::LeftControl}, 0, {GamepadButton::South}},
    {"Fire2", {KeyCode::LeftAlt}, 1, {GamepadButton::East}},
    {"Fire3", {}, 2, {GamepadButton::West}},
    {"Jump", {KeyCode::Space}, -1, {GamepadButton::North}},
    {"Cancel", {}, -1, {GamepadButton::Back, GamepadButton::Start}},
};

struct NamedAxis {
    const char* name;
    std::initializer_list<KeyCode> negative;
    std::initializer_list<KeyCode> positive;
    GamepadAxis stick;
};

// The order matters: AdvanceAxes feeds smoothHorizontal_ from entry 0 and smoothVertical_ from
// entry 1.
const NamedAxis kAxes[] = {
    {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}, GamepadAxis::LeftX},
    {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}, GamepadAxis::LeftY},
};

const NamedButton* FindButton(const std::string& name) {
    for (const NamedButton& b : kButtons) {
        if (name == b.name) {
            return &b;
        }
    }
    return nullptr;
}

const NamedAxis* FindAxis(const std::string& name) {
    for (const NamedAxis& a : kAxes) {
        if (name == a.name) {
            return &a;
        }
    }
    return nullptr;
}

void WarnUnknown(const std::string& name) {
    static std::set<std::string> warned;
    // insert reports true only the first time a name is seen, so a name queried every frame logs
    // one line.
    if (warned.insert(name).second) {
        DevLog().warn("input: no named input '{}'", name);
    }
}

// Values past the dead zone are not rescaled: 0.1 gives 0, 0.5 stays 0.5, and 1.2 is cut to 1.
float DeadZoned(float value) {
    return std::abs(value) < kStickDeadZone ? 0.0f : std::clamp(value, -1.0f, 1.0f);
}

// The stronger of the keyboard and stick readings wins.
float Stronger(float keys, float stick) {
    return std::abs(stick) > std::abs(keys) ? stick : keys;
}

float EaseAxis(float current, float target, float dt) {
    if (target != 0.0f && current != 0.0f && (target > 0.0f) != (current > 0.0f)) {
        current = 0.0f;  // reversing snaps through rest instead of gliding across it
    }
    const float rate = target != 0.0f ? kAxisSensitivity : kAxisGravity;
    const float step = rate * dt;
    if (std::abs(target - current) <= step) {
        return target;
    }
    return current + (target > current ? step : -step);
}

}  // namespace

void InputState::BeginFrame() {
    keysDown_.reset();
    keysUp_.reset();
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    padDown_.fill(false);
    padUp_.fill(false);
    wheel_ = glm::vec2(0.0f);
    // A lifted finger stays readable for the frame it ended in and is removed only here, at the
    // start of the next.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        // Clearing Began here is what lets ApplyTouch report Moved from the finger's second frame
        // on.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
}

void InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Key:
            ApplyKey(event.code, event.pressed);
            break;
        case InputEvent::Kind::MouseMove:
            mousePosition_ = event.position;
            if (mouseSimulatesTouch_ && mouseHeld_[0]) {
                ApplyTouch(kMouseFinger, event.position, TouchPhase::Moved);
            }
            break;
        case InputEvent::Kind::MouseButton:
            ApplyMouseButton(event.code, event.pressed);
            break;
        case InputEvent::Kind::Wheel:
            // Wheel events within a frame add up: two of 1 make 2, which "Mouse ScrollWheel" reads
            // as 0.2.
            wheel_ += event.position;
            break;
        case InputEvent::Kind::TouchBegin:
            ApplyTouch(event.code, event.position, TouchPhase::Began);
            break;
        case InputEvent::Kind::TouchMove:
            ApplyTouch(event.code, event.position, TouchPhase::Moved);
            break;
        case InputEvent::Kind::TouchEnd:
            ApplyTouch(event.code, event.position, TouchPhase::Ended);
            break;
        case InputEvent::Kind::GamepadButton:
            ApplyGamepadButton(event.code, event.pressed);
            break;
        case InputEvent::Kind::GamepadAxis:
            // The code indexes padAxes_ directly, so an unknown axis is dropped first. A stored
            // value stands until the next event for that axis.
            if (event.code >= 0 && event.code < static_cast<int>(GamepadAxis::Count)) {
                padAxes_[static_cast<size_t>(event.code)] = std::clamp(event.value, -1.0f, 1.0f);
            }
            break;
        case InputEvent::Kind::Focus:
        case InputEvent::Kind::Quit:
            break;  // the input system hands these to the engine
    }
}

void InputState::ApplyKey(int code, bool pressed) {
    // An event that repeats the current state is dropped, so a repeated press makes no new down
    // edge. A press and release in one frame set both edges and leave the key not held.
    if (!Valid(code) || keysHeld_[code] == pressed) {
        return;
    }
    keysHeld_[code] = pressed;
    (pressed ? keysDown_ : keysUp_)[code] = true;
}

void InputState::ApplyMouseButton(int button, bool pressed) {
    if (!ValidButton(button) || mouseHeld_[button] == pressed) {
        return;
    }
    mouseHeld_[button] = pressed;
    (pressed ? mouseDown_ : mouseUp_)[button] = true;
    if (button == 0 && mouseSimulatesTouch_) {
        // The finger lands where the last MouseMove left the pointer; the button event's own
        // position is not read.
        ApplyTouch(kMouseFinger, mousePosition_, pressed ? TouchPhase::Began : TouchPhase::Ended);
    }
}

// Switching on while the left button is already held starts no touch; the finger appears with the
// next press.
void InputState::SetMouseSimulatesTouch(bool on) {
    if (mouseSimulatesTouch_ && !on && mouseHeld_[0]) {
        ApplyTouch(kMouseFinger, mousePosition_, TouchPhase::Ended);  // no finger left down for good
    }
    mouseSimulatesTouch_ = on;
}

void InputState::ApplyGamepadButton(int button, bool pressed) {
    if (button < 0 || button >= static_cast<int>(kPadButtons)) {
        return;
    }
    const size_t i = static_cast<size_t>(button);
    if (padHeld_[i] == pressed) {
        return;
    }
    padHeld_[i] = pressed;
    (pressed ? padDown_ : padUp_)[i] = true;
}

// The pointer leads into touches_, so it must not be kept past anything that adds or erases
// touches.
Touch* InputState::FindTouch(int fingerId) {
    const auto found = std::find_if(touches_.begin(), touches_.end(),
                                    [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return found == touches_.end() ? nullptr : &*found;
}

void InputState::ApplyTouch(int fingerId, const glm::vec2& position, TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (phase == TouchPhase::Began) {
        // A second Began for a finger still in the list is ignored, which keeps each finger id
        // unique.
        if (touch == nullptr) {
            touches_.push_back({fingerId, position, glm::vec2(0.0f), TouchPhase::Began});
        }
        return;
    }
    if (touch == nullptr) {
        return;  // a move or end of a finger we never saw go down
    }
    // Summing keeps the whole frame's movement: x going from 10 to 14 to 20 in two events gives a
    // delta of 10, not 6. The old position is needed here, so it is overwritten only afterwards.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // Ended replaces even Began, so a tap that starts and stops within one frame is seen once, as
    // Ended.
    if (phase == TouchPhase::Ended || touch->phase != TouchPhase::Began) {
        touch->phase = phase;  // a touch that began this frame still reports Began when it moves
    }
}

float InputState::axisRaw(const std::string& name) const {
    if (name == "Mouse ScrollWheel") {
        return wheel_.y * kWheelAxisScale;
    }
    if (const NamedAxis* a = FindAxis(name)) {
        const auto any = [this](std::initializer_list<KeyCode> keys) {
            return std::any_of(keys.begin(), keys.end(),
                               [this](KeyCode k) { return key(static_cast<int>(k)); });
        };
        // Opposite directions held together cancel out to 0.
        const float keys = (any(a->positive) ? 1.0f : 0.0f) - (any(a->negative) ? 1.0f : 0.0f);
        return Stronger(keys, DeadZoned(gamepadAxis(a->stick)));
    }
    // A button name also works as an axis, reading 1 while held and 0 otherwise.
    if (FindButton(name)) {
        return button(name) ? 1.0f : 0.0f;
    }
    WarnUnknown(name);
    return 0.0f;
}

float InputState::axis(const std::string& name) const {
    if (const NamedAxis* a = FindAxis(name)) {
        // Only the keyboard share is eased; the stick is compared with it at its current value.
        const float keys = a->stick == GamepadAxis::LeftX ? smoothHorizontal_ : smoothVertical_;
        return Stronger(keys, DeadZoned(gamepadAxis(a->stick)));
    }
    return axisRaw(name);
}

void InputState::AdvanceAxes(float dt) {
    const auto keyTarget = [this](const NamedAxis& a) {
        const auto any = [this](std::initializer_list<KeyCode> keys) {
            return std::any_of(keys.begin(), keys.end(),
                               [this](KeyCode k) { return key(static_cast<int>(k)); });
        };
        return (any(a.positive) ? 1.0f : 0.0f) - (any(a.negative) ? 1.0f : 0.0f);
    };
    // With no key held the target is 0, so the value glides back to rest over several frames.
    smoothHorizontal_ = EaseAxis(smoothHorizontal_, keyTarget(kAxes[0]), dt);
    smoothVertical_ = EaseAxis(smoothVertical_, keyTarget(kAxes[1]), dt);
}

bool InputState::button(const std::string& name) const {
    if (const NamedButton* b = FindButton(name)) {
        return std::any_of(b->keys.begin(), b->keys.end(),
                           [this](KeyCode k) { return key(static_cast<int>(k)); }) ||
               mouseButton(b->mouseButton) ||
               std::any_of(b->pad.begin(), b->pad.end(),
                           [this](GamepadButton p) { return gamepadButton(p); });
    }
    // An axis name counts as held while its raw value is not 0, so with the stick at rest, A and D
    // together read as not held.
    if (FindAxis(name)) {
        return axisRaw(name) != 0.0f;
    }
    WarnUnknown(name);
    return false;
}

bool InputState::buttonDown(const std::string& name) const {
    if (const NamedButton* b = FindButton(name)) {
        // One bound input going down is enough, even if another is already held: with Back held,
        // pressing Start reports "Cancel" down again.
        return std::any_of(b->keys.begin(), b->keys.end(),
                           [this](KeyCode k) { return keyDown(static_cast<int>(k)); }) ||
               mouseButtonDown(b->mouseButton) ||
               std::any_of(b->pad.begin(), b->pad.end(),
                           [this](GamepadButton p) { return gamepadButtonDown(p); });
    }
    // Edges of an axis name come from its keys alone; pushing the stick gives none.
    if (const NamedAxis* a = FindAxis(name)) {
        const auto downIn = [this](std::initializer_list<KeyCode> keys) {
            return std::any_of(keys.begin(), keys.end(),
                               [this](KeyCode k) { return keyDown(static_cast<int>(k)); });
        };
        return downIn(a->positive) || downIn(a->negative);
    }
    WarnUnknown(name);
    return false;
}

bool InputState::buttonUp(const std::string& name) const {
    if (const NamedButton* b = FindButton(name)) {
        return std::any_of(b->keys.begin(), b->keys.end(),
                           [this](KeyCode k) { return keyUp(static_cast<int>(k)); }) ||
               mouseButtonUp(b->mouseButton) ||
               std::any_of(b->pad.begin(), b->pad.end(),
                           [this](GamepadButton p) { return gamepadButtonUp(p); });
    }
    // Letting go of A while LeftArrow stays down reports an up here, although button() still reads
    // true.
    if (const NamedAxis* a = FindAxis(name)) {
        const auto upIn = [this](std::initializer_list<KeyCode> keys) {
            return std::any_of(keys.begin(), keys.end(),
                               [this](KeyCode k) { return keyUp(static_cast<int>(k)); });
        };
        return upIn(a->positive) || upIn(a->negative);
    }
    WarnUnknown(name);
    return false;
}

}  // namespace rs
