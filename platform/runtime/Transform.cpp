/*
 * Stores each pose relative to the parent and works out world values on demand by climbing the
 * parent chain; no world matrix is cached here. World setters convert their input into the
 * parent's space and then stamp the pose as changed. Links between parent and child are edited
 * through AttachTo and Detach, which keep parent_ and the parent's children_ list in agreement.
 * Two growing counters, one for poses and one for hierarchy changes, let callers see whether
 * something they cached is out of date.
 */
#include "platform/runtime/Transform.h"

#include <algorithm>
#include <iterator>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"

namespace rs {

namespace {
// Shared by all transforms, so a stamp is larger than those handed out before it, in whichever
// tree they were given.
uint64_t g_hierarchyStamp = 0;
}  // namespace

glm::mat4 Transform::localMatrix() const {
    // Translation times rotation times scale, written out: the rotation's columns scaled.
    const glm::mat3 rotation = glm::mat3_cast(localRotation_);
    return {glm::vec4(rotation[0] * localScale_.x, 0.0f), glm::vec4(rotation[1] * localScale_.y, 0.0f),
            glm::vec4(rotation[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f)};
}

glm::mat4 Transform::localToWorldMatrix() const {
    return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

// Climbs from here to the root with one stamp. Descendants keep theirs, since their own subtrees
// did not change.
void Transform::MarkHierarchyChanged() {
    const uint64_t stamp = ++g_hierarchyStamp;
    for (Transform* t = this; t != nullptr; t = t->parent_) {
        t->hierarchyVersion_ = stamp;
    }
}

uint64_t Transform::LatestHierarchyVersion() {
    return g_hierarchyStamp;
}

// With an own stamp of 5 and a parent stamp of 7 the result is 7; a later write here takes, say, 8
// and the result becomes 8.
uint64_t Transform::poseVersion() const {
    // Every write takes a fresh, larger stamp, so the largest along the chain moves on any change.
    uint64_t version = poseStamp_;
    for (const Transform* t = parent_; t != nullptr; t = t->parent_) {
        version = std::max(version, t->poseStamp_);
    }
    return version;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f))
                   : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.0f)) : world;
    MarkPoseChanged();
}

// Multiplies rotations alone instead of reading them out of the matrix, so scale along the chain
// does not distort the result.
glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    // Removes the parent's rotation from the left, the reverse of rotation(). Normalising keeps
    // rounding errors from building up over repeated writes.
    localRotation_ =
        parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
    MarkPoseChanged();
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return Math::ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Math::Euler(degrees));
}
glm::vec3 Transform::localEulerAngles() const {
    return Math::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(Math::Euler(degrees));
}

void Transform::SetYaw(float degrees) {
    glm::vec3 euler = eulerAngles();
    euler.y = degrees;
    SetEulerAngles(euler);
}

// A product per axis that ignores rotation between the levels, so it is exact only while the
// scaled axes stay aligned.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
void Transform::SetForward(const glm::vec3& direction) {
    SetRotation(Math::LookRotation(direction));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const {
    return rotation() * local;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}
glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    // A fourth component of 0 drops the translation, where TransformPoint uses 1 to keep it.
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 0.0f));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 0.0f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned but not scaled: a step of 1 forward moves one world unit even when
    // the object's scale is 2.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

// The side of the product picks the axes: a step on the left turns about the world's axes, a step
// on the right about the object's own.
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat step = Math::Euler(eulerDegrees);
    if (worldSpace) {
        SetRotation(step * rotation());
    } else {
        SetLocalRotation(glm::normalize(localRotation_ * step));
    }
}

// Turns the offset from the point, then the object itself by the same step, so it keeps its side
// towards the point. At (0,0,2), 90 degrees about +Y around the origin leads to (2,0,0).
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat step = glm::angleAxis(glm::radians(degrees), Math::Normalize(axis));
    SetPosition(point + step * (position() - point));
    SetRotation(step * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 direction = worldPoint - position();
    // When the point is the object's own position there is no direction, and the rotation stays as
    // it was.
    if (glm::dot(direction, direction) > 0.0f) {
        SetRotation(Math::LookRotation(direction, worldUp));
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) {
        t = t->parent_;
    }
    return const_cast<Transform*>(t);
}

void Transform::Detach() {
    if (parent_) {
        // Marked while the link still exists, so the ancestors being left learn of the change; the
        // climb in AttachTo reaches just the new ones.
        parent_->MarkHierarchyChanged();
        // A child is listed once. Pools attach returns last and hand out their oldest first, so the
        // search runs in from both ends.
        auto& siblings = parent_->children_;
        for (size_t front = 0, back = siblings.size(); front < back; ++front) {
            if (siblings[front] == this) {
                siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(front));
                break;
            }
            if (siblings[--back] == this) {
                siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(back));
                break;
            }
        }
        parent_ = nullptr;
        MarkPoseChanged();
    }
}

// Unlinks first, so index counts the siblings without this one. Moving A in [A, B, C] to index 2
// finds [B, C], is past the end and appends, giving [B, C, A]. A negative index appends too, and a
// null parent makes a root. Cycles are not checked here; SetParent does that before calling.
void Transform::AttachTo(Transform* parent, int index) {
    Detach();
    parent_ = parent;
    MarkPoseChanged();
    if (parent_) {
        auto& siblings = parent_->children_;
        if (index < 0 || index >= static_cast<int>(siblings.size())) {
            siblings.push_back(this);
        } else {
            siblings.insert(siblings.begin() + index, this);
        }
    }
    MarkHierarchyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from the object's own subtree would close a loop, and the walks up the parent chain
    // would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) {
        return;
    }
    if (!worldPositionStays) {
        AttachTo(parent, -1);
        gameObject_->RefreshActiveFromParent();
        return;
    }
    // Read before AttachTo: afterwards these calls would go through the new parent and give a
    // different pose.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    AttachTo(parent, -1);
    // Example: world position (5,0,0) under a plain root at (2,0,0) becomes local (3,0,0).
    if (parent_ != nullptr && parent_->IsPlainRoot()) {
        // Under a parent that only moves, the world pose becomes an offset: no matrix inverse needed.
        localPosition_ = worldPosition - parent_->localPosition_;
        localRotation_ = glm::normalize(worldRotation);
        localScale_ = worldScale;
        MarkPoseChanged();
    } else {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Dividing undoes the product in lossyScale(): world scale 2 under a parent scale of 4
        // needs a local 0.5. An axis the parent flattens to 0 gets 0, which avoids a division by
        // zero.
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    gameObject_->RefreshActiveFromParent();
}

bool Transform::IsPlainRoot() const {
    // Exact comparison on purpose strict: a slightly turned or scaled root takes the general path
    // in SetParent, which is correct for it too.
    return parent_ == nullptr && localRotation_ == glm::quat(1.0f, 0.0f, 0.0f, 0.0f) &&
           localScale_ == glm::vec3(1.0f);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<size_t>(index)] : nullptr;
}

// Matches direct children against the first segment and recurses with the rest. If two children
// are named "a" and the first has no "b", "a/b" goes on to the second. Without a slash, substr
// takes the whole path and deeper levels are not searched.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        Transform* parent = parent_;
        // The count still includes this transform, so the largest index lies past the end once it
        // is detached, and AttachTo appends.
        AttachTo(parent, std::clamp(index, 0, parent->childCount()));
    }
}

void Transform::SetAsLastSibling() {
    if (parent_) {
        AttachTo(parent_, -1);
    }
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

}  // namespace rs
