#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/Object.h"

namespace rs {

class GameObject;

// Place of a scene object in the hierarchy. Axes: +X right, +Y up, +Z forward; yaw is the
// rotation about +Y in degrees, positive turning forward toward right.
class Transform : public Object {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}

    GameObject* gameObject() const { return gameObject_; }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    float yaw() const { return eulerAngles().y; }
    void SetYaw(float degrees);

    const glm::vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& local) {
        localPosition_ = local;
        MarkPoseChanged();
    }
    const glm::quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& local) {
        localRotation_ = local;
        MarkPoseChanged();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        MarkPoseChanged();
    }
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;
    void SetForward(const glm::vec3& direction);

    // Position, rotation and scale of this transform within its parent.
    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    // Direction: rotation only. Vector: rotation and scale.
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;
    glm::vec3 InverseTransformVector(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // Keeping the world pose adjusts the local values; otherwise the local values stay.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Finds a descendant by name; "a/b" walks one level per segment.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;

    // Changes whenever an object joins or leaves this subtree, children are reordered, or a
    // component is added to or removed from an object of it: caches of a subtree compare it.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    // Gives this transform and its ancestors a new hierarchy version.
    void MarkHierarchyChanged();
    // The newest hierarchy version handed out anywhere: it moves on any change of any hierarchy.
    static uint64_t LatestHierarchyVersion();
    // Changes whenever the world pose (position, rotation, scale) may have changed: this or an
    // ancestor's local values were written, or a parent changed. Caches of a world pose compare it.
    uint64_t poseVersion() const;

private:
    friend class GameObject;
    friend class World;
    void AttachTo(Transform* parent, int index);
    void Detach();
    void MarkPoseChanged() { poseStamp_ = ++poseClock_; }
    // A root neither turned nor scaled: its children's world pose is their local one moved.
    bool IsPlainRoot() const;

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint64_t hierarchyVersion_ = 0;
    inline static uint64_t poseClock_ = 0;
    uint64_t poseStamp_ = ++poseClock_;
};

}  // namespace rs
