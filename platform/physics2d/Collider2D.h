#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace rs {

class PhysicsWorld2D;
class Rigidbody2D;

// Maps points of a collider's object into the frame of the body that carries it.
struct ShapeFrame2D {
    glm::mat4 toBody{1.0f};  // object space -> body space (x, y used)
    glm::vec2 Point(const glm::vec2& local) const { return glm::vec2(toBody * glm::vec4(local, 0.0f, 1.0f)); }
    // How much the frame stretches lengths (the larger of its two axes).
    float Scale() const;
};

// Base of the 2D collider shapes. A collider belongs to the nearest Rigidbody2D on its object or
// above it, or is static when there is none; its board is the nearest PhysicsWorld2D above it.
// Changed fields take effect at the board's next physics step.
class Collider2D : public Component {
    RS_ABSTRACT_COMPONENT(Collider2D, Component)
public:
    bool isTrigger = false;  // reports overlaps, pushes nothing
    float friction = 0.4f;
    float restitution = 0.0f;  // bounciness, 0..1
    float density = 1.0f;
    glm::vec2 offset{0.0f};
    RS_FIELDS(RS_F(isTrigger), RS_F(friction), RS_F(restitution), RS_F(density), RS_F(offset))

    Rigidbody2D* attachedRigidbody() const;
    bool hasShapes() const { return !fixtures_.empty(); }

    // Adds this collider's shapes to body; false (and nothing added) when the shape is unusable.
    virtual bool BuildShapes(const ShapeFrame2D& frame,
                             std::vector<std::unique_ptr<b2Shape>>& shapes) const = 0;
    // Every value the shapes are made from, so a change is noticed.
    virtual void AppendShapeKey(std::vector<float>& key) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    Ref<PhysicsWorld2D> world_;
    Ref<Rigidbody2D> attachedBody_;
    b2Body* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool ownsBody_ = false;        // a static collider stands on a body of its own, moved in place
    glm::mat4 builtFrom_{0.0f};    // the object's placement on the board when the shapes were made
    glm::mat4 builtFrame_{0.0f};   // the object's frame in its body's then
    std::vector<float> builtKey_;  // and the values they were made from
    bool warned_ = false;
};

}  // namespace rs
