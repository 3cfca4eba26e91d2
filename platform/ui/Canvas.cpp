/*
 * Keeps the list of enabled canvases, sizes and places each one for the screen, and passes drawing
 * and hit tests on to its UiTree. UpdateLayout has to run before DrawList and Raycast, because it
 * sets the scale, the pose and the hidden flag they depend on. Nested canvases leave their
 * placement to the enclosing one.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(Canvas);

namespace {

// Every canvas that is enabled on an active object, kept as canvases come and go.
std::vector<Canvas*>& Enabled() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // source files are initialised.
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Forget(Canvas* canvas) {
    std::erase(Enabled(), canvas);
}

}  // namespace

Canvas::~Canvas() {
    Forget(this);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) {
        gameObject()->AddComponent<RectTransform>();
    }
}

void Canvas::OnEnable() {
    // Removing first keeps the canvas in the list once, however often it is enabled.
    Forget(this);
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    Forget(this);
}

// The search starts at the parent, otherwise the canvas would find itself.
Canvas* Canvas::EnclosingCanvas() const {
    const Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

// The enclosing canvas should be laid out first, since a nested one copies the scale it holds at
// that moment.
void Canvas::UpdateLayout(const glm::vec2& screenSize) {
    screenSize_ = screenSize;
    if (const Canvas* enclosing = EnclosingCanvas()) {
        // The enclosing canvas places this element; only its scale is shared.
        scaleFactor_ = enclosing->scaleFactor();
        return;
    }
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    scaleFactor_ = scaler ? scaler->ScaleFor(screenSize) : 1.0f;
    RectTransform* root = GetComponent<RectTransform>();
    if (!root) {
        return;
    }
    root->pivot = glm::vec2(0.5f);
    if (followsWorld) {
        root->MakeRoot(worldSize);
        hidden_ = !PlaceOverWorld(screenSize);
    } else {
        // The size is in canvas units and the scale below turns it back into pixels. A 1920x1080
        // screen at scale 2 gives a 960x540 rectangle centred on (960, 540), which again covers
        // the whole screen.
        root->MakeRoot(screenSize / scaleFactor_);
        transform()->SetLocalPosition({screenSize * 0.5f, 0.0f});
        transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
        transform()->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    }
    tree_.Layout(*transform());
}

// The canvas's own pose is in screen pixels whatever its parent's, so it is written in world terms.
bool Canvas::PlaceOverWorld(const glm::vec2& screenSize) {
    const Transform* parent = transform()->parent();
    const glm::vec3 anchor = (parent != nullptr ? parent->position() : glm::vec3(0.0f)) + worldOffset;
    const Camera* camera = Camera::main();
    // Without a main camera the depth is -1, which the return line reads as unseen.
    glm::vec3 screen = camera != nullptr ? camera->WorldToScreenPoint(anchor) : glm::vec3(0.0f, 0.0f, -1.0f);
    if (camera != nullptr && camera->pixelWidth() > 0 && camera->pixelHeight() > 0) {
        // The camera counts the window's pixels; the canvas may be laid out for a drawable of another size.
        screen.x *= screenSize.x / static_cast<float>(camera->pixelWidth());
        screen.y *= screenSize.y / static_cast<float>(camera->pixelHeight());
    }
    const glm::vec3 parentScale = parent != nullptr ? parent->lossyScale() : glm::vec3(1.0f);
    // Cancels the parent's scale so the label keeps its size on screen: scale 1 under a parent
    // scaled by 2 is written as 0.5. A parent scale near zero is left out to avoid dividing by it.
    const auto undo = [](float scale, float parentScale) {
        return std::abs(parentScale) > 1e-6f ? scale / parentScale : scale;
    };
    transform()->SetPosition({screen.x, screen.y, 0.0f});
    transform()->SetRotation(glm::quat(1, 0, 0, 0));
    transform()->SetLocalScale(
        {undo(scaleFactor_, parentScale.x), undo(scaleFactor_, parentScale.y), undo(1.0f, parentScale.z)});
    return screen.z > 0.0f;
}

std::vector<Canvas::DrawItem> Canvas::DrawList() const {
    if (hidden_) {
        return {};
    }
    return tree_.DrawList(*transform(), EnclosingCanvas() != nullptr);
}

void Canvas::Raycast(const glm::vec2& screen, std::vector<Graphic*>& out) const {
    if (hidden_) {
        return;
    }
    tree_.Raycast(*transform(), screen, out, EnclosingCanvas() != nullptr);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Enabled()) {
        // Either the component or its whole object may be waiting for destruction. A nested canvas
        // that does not override sorting is skipped because the enclosing one draws it.
        if (!canvas->destroyPending() && !canvas->gameObject()->destroyPending() && canvas->DrawsOnItsOwn()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        // Ties go by creation, not by the order of enabling, so hiding and showing a canvas does
        // not move it in front of its equals.
        const uint64_t ia = a->gameObject()->creationIndex();
        const uint64_t ib = b->gameObject()->creationIndex();
        return ia != ib ? ia < ib : a->attachOrder() < b->attachOrder();
    });
    return canvases;
}

}  // namespace rs
