/*
 * Flattens the objects under a root into one array in depth-first order and walks it for layout,
 * drawing and hit tests. Sync guards each walk: it rebuilds the array when the root's hierarchy
 * version differs from the recorded one. Parents come before children, so one forward pass can
 * hand boxes, clips and matrices down through the parent index, and the end index lets a pass jump
 * over a whole subtree. Drawing and raycasting share reach_ as scratch space, refilled by each
 * pass.
 */
#include "platform/ui/UiTree.h"

#include <span>

#include "platform/runtime/ComponentCast.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace rs {

namespace {

// A component the scene still holds (one waiting for destruction no longer counts).
bool Present(const Component* component) {
    return component != nullptr && !component->destroyPending();
}

bool Working(const Component* component) {
    return Present(component) && component->enabled();
}

// Passes that lay out again because a fitter or group reshaped the hierarchy, at most.
constexpr int kLayoutAttempts = 3;

}  // namespace

void UiTree::Sync(Transform& root) {
    // built_ covers the first call, when the initial version_ of 0 could happen to match the
    // root's.
    if (!built_ || root.hierarchyVersion() != version_) {
        Build(root);
    }
}

void UiTree::Build(Transform& root) {
    nodes_.clear();
    graphics_.clear();
    groups_.clear();
    Add(root, kNoParent);
    version_ = root.hierarchyVersion();
    built_ = true;
}

// Appends the object, then its children recursively. Its graphics and canvas groups go into the
// shared arrays before any child's, so a first index and a count describe them.
void UiTree::Add(Transform& transform, uint32_t parent) {
    const auto index = static_cast<uint32_t>(nodes_.size());
    GameObject* object = transform.gameObject();
    Node node{object,  &transform,
              nullptr, nullptr,
              nullptr, nullptr,
              nullptr, parent,
              0,       static_cast<uint32_t>(graphics_.size()),
              0,       static_cast<uint32_t>(groups_.size()),
              0};
    for (const auto& owned : object->components()) {
        Component* component = owned.get();
        if (component->destroyPending()) {
            continue;
        }
        if (auto* rect = ComponentCast<RectTransform>(component)) {
            // The first component of a kind wins; later ones on the same object are ignored.
            // Graphics and canvas groups are all kept.
            node.rect = node.rect ? node.rect : rect;
        } else if (auto* graphic = ComponentCast<Graphic>(component)) {
            graphics_.push_back(graphic);
        } else if (auto* fitter = ComponentCast<ContentSizeFitter>(component)) {
            node.fitter = node.fitter ? node.fitter : fitter;
        } else if (auto* group = ComponentCast<LayoutGroup>(component)) {
            node.group = node.group ? node.group : group;
        } else if (auto* mask = ComponentCast<RectMask>(component)) {
            node.mask = node.mask ? node.mask : mask;
        } else if (auto* canvasGroup = ComponentCast<CanvasGroup>(component)) {
            groups_.push_back(canvasGroup);
        } else if (auto* canvas = dynamic_cast<Canvas*>(component); canvas && parent != kNoParent) {
            // The root's own canvas is not recorded, so only canvases below the root count as
            // nested.
            node.canvas = node.canvas ? node.canvas : canvas;
        }
    }
    node.graphicCount = static_cast<uint32_t>(graphics_.size()) - node.firstGraphic;
    node.groupCount = static_cast<uint32_t>(groups_.size()) - node.firstGroup;
    nodes_.push_back(node);
    for (Transform* child : transform.children()) {
        Add(*child, index);
    }
    // Written through the index because adding children may have moved the array. With root 0, A
    // 1, A's child B 2 and C 3, A's end is 3, so skipping A lands on C.
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

void UiTree::Layout(Transform& root) {
    // Each retry syncs again and starts over from the root. If the hierarchy still changes on the
    // last attempt, the layout stays as far as it got until the next call.
    for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
        Sync(root);
        if (LayoutOnce(root)) {
            return;
        }
    }
}

bool UiTree::LayoutOnce(Transform& root) {
    boxes_.resize(nodes_.size());
    const RectTransform* rootRect = nodes_[0].rect;
    // The root's rectangle is taken as it stands; only the nodes below it are placed here.
    boxes_[0] = Present(rootRect) ? rootRect->rect() : UiRect{};
    for (uint32_t i = 1; i < nodes_.size();) {
        const Node& node = nodes_[i];
        // activeSelf is enough, since the subtree of an inactive ancestor has already been jumped
        // over.
        if (!node.object->activeSelf()) {
            i = node.end;
            continue;
        }
        // The fitter runs before the placement check, so a size it changes counts in this pass.
        // The group runs once its own box is known and before its children, which come later in
        // the array, are placed.
        if (Working(node.fitter)) {
            node.fitter->Fit();
        }
        if (Present(node.rect)) {
            const UiRect& parentBox = boxes_[node.parent];
            boxes_[i] =
                node.rect->NeedsLayout(parentBox) ? node.rect->LayOut(parentBox) : node.rect->laidOutRect();
        } else {
            boxes_[i] = UiRect{};
        }
        if (Working(node.group)) {
            node.group->Arrange();
        }
        // The array no longer matches the hierarchy and may point to removed elements, so the walk
        // stops before reading another node.
        if (root.hierarchyVersion() != version_) {
            return false;
        }
        ++i;
    }
    return true;
}

// A mask narrows only what its children get; its own graphics keep the clip inherited from the
// parent. Nested masks intersect, so a child shows only where all of them overlap.
void UiTree::Clip(uint32_t index, const Reach& parent, Reach& reach) const {
    reach.clipped = parent.childClipped;
    reach.clip = parent.childClip;
    reach.childClipped = reach.clipped;
    reach.childClip = reach.clip;
    if (const RectMask* mask = nodes_[index].mask; Working(mask)) {
        const UiRect own = mask->ScreenRect();
        reach.childClip = reach.clipped ? reach.clip.Intersect(own) : own;
        reach.childClipped = true;
    }
}

bool UiTree::DrawnElsewhere(uint32_t index) const {
    const Canvas* canvas = nodes_[index].canvas;
    return Working(canvas) && canvas->overrideSorting;
}

std::vector<UiTree::DrawItem> UiTree::DrawList(Transform& root, bool withRoot) {
    Sync(root);
    reach_.resize(nodes_.size());
    Reach top{};
    top.childClipped = false;
    top.childClip = UiRect{};
    reach_[0] = top;
    std::vector<DrawItem> items;
    for (uint32_t i = withRoot ? 0 : 1; i < nodes_.size();) {
        const Node& node = nodes_[i];
        // A nested canvas being drawn as the root must not be skipped as drawn elsewhere, hence
        // the test for i above 0.
        if (!node.object->activeInHierarchy() || (i > 0 && DrawnElsewhere(i))) {
            i = node.end;
            continue;
        }
        Reach& reach = reach_[i];
        Clip(i, i > 0 ? reach_[node.parent] : top, reach);
        for (uint32_t g = 0; g < node.graphicCount; ++g) {
            Graphic* graphic = graphics_[node.firstGraphic + g];
            if (Working(graphic)) {
                items.push_back({graphic, reach.clipped, reach.clip});
            }
        }
        ++i;
    }
    return items;
}

void UiTree::Raycast(Transform& root, const glm::vec2& screen, std::vector<Graphic*>& out, bool withRoot) {
    Sync(root);
    reach_.resize(nodes_.size());
    // Marks the nodes reached by this raycast. Skipped nodes keep an older number, so the
    // collecting loop ignores their stale data without clearing the array. Numbers start at 1,
    // which leaves 0 for a root that must not be hit.
    const uint64_t pass = ++pass_;
    Reach& top = reach_[0];
    top.pass = withRoot ? pass : 0;
    top.toScreen = root.localToWorldMatrix();
    top.box = Present(nodes_[0].rect) ? nodes_[0].rect->rect() : UiRect{};
    top.childClipped = false;
    top.childClip = UiRect{};
    top.raycasts = CanvasGroup::AllowsRaycasts(root.gameObject());
    top.clipped = false;
    // Geometry is worked out here, top down, so a widget moved since the last layout is hit where it is.
    for (uint32_t i = 1; i < nodes_.size();) {
        const Node& node = nodes_[i];
        if (!node.object->activeInHierarchy() || DrawnElsewhere(i)) {
            i = node.end;
            continue;
        }
        const Reach& parent = reach_[node.parent];
        Reach& reach = reach_[i];
        reach.pass = pass;
        reach.toScreen = parent.toScreen * node.transform->localMatrix();
        reach.box = Present(node.rect) ? node.rect->RectWithin(parent.box.size) : UiRect{};
        Clip(i, parent, reach);
        const CanvasGroup::RaycastRule rule = CanvasGroup::RaycastRuleOf(
            std::span<const CanvasGroup* const>(groups_.data() + node.firstGroup, node.groupCount));
        // A node's own groups can forbid hits outright. If they allow them, the parent's answer
        // still counts unless the rule stops there: a blocked parent with an allowing, stopping
        // child leaves the child hittable.
        reach.raycasts = rule.allows && (rule.stops || parent.raycasts);
        ++i;
    }
    // Later nodes are drawn on top, so walking backwards yields the frontmost hits first.
    for (uint32_t i = static_cast<uint32_t>(nodes_.size()); i-- > 0;) {
        if (reach_[i].pass == pass) {
            CollectHits(i, screen, out);
        }
    }
}

void UiTree::CollectHits(uint32_t index, const glm::vec2& screen, std::vector<Graphic*>& out) const {
    const Node& node = nodes_[index];
    const Reach& reach = reach_[index];
    if (!reach.raycasts || !Present(node.rect) || (reach.clipped && !reach.clip.Contains(screen))) {
        return;
    }
    glm::vec2 local;
    bool inside = false;
    bool tested = false;
    for (uint32_t g = node.graphicCount; g-- > 0;) {
        Graphic* graphic = graphics_[node.firstGraphic + g];
        if (!Working(graphic) || !graphic->raycastTarget) {
            continue;
        }
        // The point is converted at most once per node, and only when some graphic could take the
        // hit; all graphics of the node share the answer.
        if (!tested) {
            tested = true;
            inside = RectTransform::ScreenToLocal(reach.toScreen, screen, local) && reach.box.Contains(local);
        }
        if (inside) {
            out.push_back(graphic);
        }
    }
}

}  // namespace rs
