#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace rs {

RS_REGISTER_COMPONENT(Canvas);

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) {
        gameObject()->AddComponent<RectTransform>();
    }
}

void Canvas::UpdateLayout(const glm::vec2& screenSize) {
    screenSize_ = screenSize;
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
    for (Transform* child : std::vector<Transform*>(transform()->children())) {
        LayoutTree(child);
    }
}

void Canvas::LayoutTree(Transform* node) {
    GameObject* object = node->gameObject();
    if (!object->activeSelf()) {
        return;
    }
    if (RectTransform* rect = object->GetComponent<RectTransform>()) {
        if (ContentSizeFitter* fitter = object->GetComponent<ContentSizeFitter>();
            fitter && fitter->enabled()) {
            fitter->Fit();
        }
        rect->Refresh();
        if (LayoutGroup* group = object->GetComponent<LayoutGroup>(); group && group->enabled()) {
            group->Arrange();
        }
    }
    for (Transform* child : std::vector<Transform*>(node->children())) {
        LayoutTree(child);
    }
}

std::vector<Canvas::DrawItem> Canvas::DrawList() const {
    std::vector<DrawItem> items;
    for (Transform* child : transform()->children()) {
        CollectDrawItems(child, false, UiRect{}, items);
    }
    return items;
}

void Canvas::CollectDrawItems(Transform* node, bool clipped, const UiRect& clip,
                              std::vector<DrawItem>& out) const {
    GameObject* object = node->gameObject();
    if (!object->activeInHierarchy()) {
        return;
    }
    for (Graphic* graphic : object->GetComponents<Graphic>()) {
        if (graphic->enabled()) {
            out.push_back({graphic, clipped, clip});
        }
    }
    bool childClipped = clipped;
    UiRect childClip = clip;
    if (const RectMask* mask = object->GetComponent<RectMask>(); mask && mask->enabled()) {
        const UiRect own = mask->ScreenRect();
        childClip = clipped ? clip.Intersect(own) : own;
        childClipped = true;
    }
    for (Transform* child : node->children()) {
        CollectDrawItems(child, childClipped, childClip, out);
    }
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> canvases;
    if (World* world = World::Current()) {
        for (Canvas* canvas : world->FindObjectsOfType<Canvas>()) {
            // A canvas nested in another canvas draws as part of it.
            const Transform* parent = canvas->transform()->parent();
            if (canvas->enabled() && (!parent || !parent->gameObject()->GetComponentInParent<Canvas>())) {
                canvases.push_back(canvas);
            }
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

}  // namespace rs
