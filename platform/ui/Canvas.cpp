#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(Canvas);

namespace {

// Every canvas that is enabled on an active object, kept as canvases come and go.
std::vector<Canvas*>& Enabled() {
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
    Forget(this);
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    Forget(this);
}

Canvas* Canvas::EnclosingCanvas() const {
    const Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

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
    root->MakeRoot(screenSize / scaleFactor_);
    transform()->SetLocalPosition({screenSize * 0.5f, 0.0f});
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform()->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    tree_.Layout(*transform());
}

std::vector<Canvas::DrawItem> Canvas::DrawList() const {
    return tree_.DrawList(*transform(), EnclosingCanvas() != nullptr);
}

void Canvas::Raycast(const glm::vec2& screen, std::vector<Graphic*>& out) const {
    tree_.Raycast(*transform(), screen, out, EnclosingCanvas() != nullptr);
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Enabled()) {
        if (!canvas->destroyPending() && !canvas->gameObject()->destroyPending() && canvas->DrawsOnItsOwn()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        const uint64_t ia = a->gameObject()->creationIndex();
        const uint64_t ib = b->gameObject()->creationIndex();
        return ia != ib ? ia < ib : a->attachOrder() < b->attachOrder();
    });
    return canvases;
}

}  // namespace rs
