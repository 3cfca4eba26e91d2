/*
 * Turns anchors, pivot and anchored position into the transform's local position, and reads
 * outside changes to that position back. lastWritten_ holds the position written last, so a
 * difference from the transform means other code moved the element. Methods that rewrite the
 * position therefore call TakeExternalMoves first and WriteLocalPosition last. A layout pass asks
 * NeedsLayout and then calls LayOut, which remembers its inputs for the next comparison.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Transform.h"

namespace rs {

RS_REGISTER_COMPONENT(RectTransform);

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// Computed afresh on each call by climbing the parents until a root or an object without a parent
// rectangle; laidOutRect() avoids that climb.
UiRect RectTransform::rect() const {
    if (isRoot_) {
        return RectWithin(glm::vec2(0.0f));
    }
    const RectTransform* parent = parentRect();
    return RectWithin(parent ? parent->rect().size : glm::vec2(0.0f));
}

UiRect RectTransform::RectWithin(const glm::vec2& parentSize) const {
    // With anchors 0 and 1 in a parent 200 wide, a sizeDelta of -20 gives a width of 180.
    const glm::vec2 size = isRoot_ ? rootSize_ : sizeDelta + (anchorMax - anchorMin) * parentSize;
    return {-pivot * size, size};
}

glm::vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent || isRoot_) {
        return glm::vec2(0.0f);
    }
    return AnchorReferenceIn(parent->rect());
}

// The pivot picks the point between the two anchors: for a parent from -100 to 100, anchors 0 and
// 1 and pivot 0.25 give -50.
glm::vec2 RectTransform::AnchorReferenceIn(const UiRect& parentBox) const {
    const glm::vec2 lo = parentBox.min + anchorMin * parentBox.size;
    const glm::vec2 hi = parentBox.min + anchorMax * parentBox.size;
    return lo + (hi - lo) * pivot;
}

void RectTransform::TakeExternalMoves() const {
    const glm::vec2 local(transform()->localPosition());
    if (local != lastWritten_) {
        // If 50 was written and a tween has since set 60, the anchored position grows by 10. The
        // fields are mutable so that the const getter can do this too.
        anchoredPosition_ += local - lastWritten_;
        lastWritten_ = local;
    }
}

void RectTransform::WriteLocalPosition() {
    const RectTransform* parent = isRoot_ ? nullptr : parentRect();
    WriteLocalPosition(parent ? parent->rect() : UiRect{});
}

void RectTransform::WriteLocalPosition(const UiRect& parentBox) {
    // A root has no anchors to follow, so its local position is left alone.
    if (isRoot_) {
        return;
    }
    const glm::vec2 local = AnchorReferenceIn(parentBox) + anchoredPosition_;
    const float z = transform()->localPosition().z;
    transform()->SetLocalPosition({local, z});
    // Without this, the next TakeExternalMoves would take this write for an outside move and add
    // it again.
    lastWritten_ = local;
}

glm::vec2 RectTransform::anchoredPosition() const {
    TakeExternalMoves();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    TakeExternalMoves();
    anchoredPosition_ = position;
    WriteLocalPosition();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    // Done before the write below, which would otherwise overwrite an outside move and lose it.
    TakeExternalMoves();
    anchorMin = min;
    anchorMax = max;
    WriteLocalPosition();
}

void RectTransform::Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
    TakeExternalMoves();
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition_ = position;
    WriteLocalPosition();
}

void RectTransform::Stretch(const glm::vec4& margins) {
    TakeExternalMoves();
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    const glm::vec2 lowerLeft(margins.x, margins.y);
    const glm::vec2 upperRight(margins.z, margins.w);
    sizeDelta = -(lowerLeft + upperRight);
    // Left 10 and right 30 with a centred pivot give a sizeDelta of -40 and a position of -10; in
    // a parent from -100 to 100 the element spans -90 to 70.
    anchoredPosition_ = lowerLeft * (glm::vec2(1.0f) - pivot) - upperRight * pivot;
    WriteLocalPosition();
}

void RectTransform::SetSize(const glm::vec2& size) {
    glm::vec2 parentSize(0.0f);
    if (const RectTransform* parent = parentRect()) {
        parentSize = parent->rect().size;
    }
    // Inverse of RectWithin. The local position does not depend on the element's own size, so
    // nothing is written.
    sizeDelta = size - (anchorMax - anchorMin) * parentSize;
}

void RectTransform::MakeRoot(const glm::vec2& size) {
    isRoot_ = true;
    rootSize_ = size;
}

void RectTransform::Refresh() {
    TakeExternalMoves();
    WriteLocalPosition();
}

RectTransform::Placement RectTransform::CurrentPlacement(const UiRect& parentBox) const {
    return {anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition_, lastWritten_, parentBox};
}

bool RectTransform::NeedsLayout(const UiRect& parentBox) const {
    // The position is compared separately because CurrentPlacement reads anchoredPosition_ without
    // taking in outside moves.
    return !laidOutValid_ || glm::vec2(transform()->localPosition()) != lastWritten_ ||
           !(CurrentPlacement(parentBox) == laidOut_);
}

UiRect RectTransform::LayOut(const UiRect& parentBox) {
    TakeExternalMoves();
    WriteLocalPosition(parentBox);
    // Recorded after the write, so that it holds the new lastWritten_; an earlier copy could make
    // NeedsLayout ask again for an unchanged element.
    laidOut_ = CurrentPlacement(parentBox);
    laidOutValid_ = true;
    laidOutRect_ = RectWithin(parentBox.size);
    return laidOutRect_;
}

glm::vec2 RectTransform::LocalToScreen(const glm::vec2& local) const {
    return glm::vec2(transform()->TransformPoint({local, 0.0f}));
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    const UiRect box = rect();
    return {LocalToScreen(box.min), LocalToScreen({box.min.x, box.max().y}), LocalToScreen(box.max()),
            LocalToScreen({box.max().x, box.min.y})};
}

bool RectTransform::ScreenToLocal(const glm::vec2& screen, glm::vec2& local) const {
    return ScreenToLocal(transform()->localToWorldMatrix(), screen, local);
}

bool RectTransform::ScreenToLocal(const glm::mat4& toWorld, const glm::vec2& screen, glm::vec2& local) {
    // The plane z = 0 of this element, seen straight along the screen's depth axis.
    const glm::vec3 origin(toWorld[3]);
    const glm::vec3 axisX(toWorld[0]);
    const glm::vec3 axisY(toWorld[1]);
    // Near zero when the element is scaled to nothing or turned edge-on; local is then left unset.
    const float det = axisX.x * axisY.y - axisX.y * axisY.x;
    if (std::abs(det) < 1e-9f) {
        return false;
    }
    const glm::vec2 d = screen - glm::vec2(origin);
    // Solves d = x * axisX + y * axisY: axes (2, 0) and (0, 2) with d = (10, 6) give (5, 3).
    local = {(d.x * axisY.y - d.y * axisY.x) / det, (axisX.x * d.y - axisX.y * d.x) / det};
    return true;
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screen) const {
    glm::vec2 local;
    // The order matters: local has no value unless the conversion succeeds.
    return ScreenToLocal(screen, local) && rect().Contains(local);
}

}  // namespace rs
