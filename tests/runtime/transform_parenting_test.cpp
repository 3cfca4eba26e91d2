/*
 * Checks what changing a transform's parent does to its pose and to the parent's list of children.
 * Placed builds the small hierarchies from local poses, and the parameterized test then moves a
 * child under a new parent in both modes, keeping either the world pose or the local values. Two
 * further tests pin the exact arithmetic under a parent that is merely moved and the order of the
 * children left behind.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Transform.h"
#include "runtime/RuntimeFixture.h"

namespace rs::test {
namespace {

using TransformParenting = RuntimeTest;

struct Pose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};
    glm::vec3 scale{1.0f};
};

// A new parent (itself under a grandparent or not) and whether the child keeps its world pose.
struct Reparenting {
    // Also becomes the suffix of the generated test name, so it must be unique among the rows and
    // hold no spaces or punctuation.
    const char* name;
    Pose grandparent;
    // The grandparent is created either way; when this is false the parent stays a root and the
    // grandparent's pose has no effect.
    bool underGrandparent;
    Pose parent;
    bool worldPositionStays;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages, where
// it would otherwise dump the struct's raw bytes.
void PrintTo(const Reparenting& c, std::ostream* out) {
    *out << c.name;
}

class TransformReparenting : public RuntimeTest, public ::testing::WithParamInterface<Reparenting> {};

Transform* Placed(const std::string& name, const Pose& pose, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    // Attaching comes before the pose is written, so the values given are local to the parent and
    // nothing is converted on the way.
    if (parent != nullptr) {
        t->SetParent(parent, false);
    }
    t->SetLocalPosition(pose.position);
    t->SetLocalRotation(Math::Euler(pose.euler));
    t->SetLocalScale(pose.scale);
    return t;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_P(TransformReparenting, KeepsTheWorldPoseOrTheLocalOne) {
    const Reparenting& c = GetParam();
    Transform* grandparent = Placed("grandparent", c.grandparent);
    Transform* parent = Placed("parent", c.parent, c.underGrandparent ? grandparent : nullptr);
    // Off every axis and turned about all three, so a mistake in one component of the conversion
    // is not hidden by a zero.
    Transform* child = Placed("child", Pose{{3.5f, -1.25f, 7.0f}, {10, 35, -5}, {1, 1, 1}});
    const glm::vec3 worldPosition = child->position();
    const glm::vec3 worldForward = child->forward();
    const glm::vec3 localPosition = child->localPosition();
    const glm::quat localRotation = child->localRotation();
    const uint64_t poseBefore = child->poseVersion();

    child->SetParent(parent, c.worldPositionStays);

    EXPECT_EQ(child->parent(), parent);
    // The version must change in both modes: even when the local values stay, the new parent
    // alters the world pose.
    EXPECT_NE(child->poseVersion(), poseBefore);
    if (c.worldPositionStays) {
        // Keeping the world pose means computing new local values, hence the tolerance. Under the
        // parent moved to (5, 2, -3), the child at (3.5, -1.25, 7) gets the local position (-1.5,
        // -3.25, 10); under the one at (1, 0, 4) with scale 2 it gets (1.25, -0.625, 1.5).
        ExpectNear(child->position(), worldPosition, 1e-4f);
        ExpectNear(child->forward(), worldForward, 1e-4f);
    } else {
        // Exact comparison, since in this mode the local values are to be left alone and not
        // recomputed.
        EXPECT_EQ(child->localPosition(), localPosition);
        EXPECT_EQ(child->localRotation(), localRotation);
        EXPECT_EQ(child->localScale(), glm::vec3(1.0f));
    }
}

// The uneven scale (2, 1, 2) appears in a row that keeps the local pose. A turned child under such
// a parent is sheared in world space, which a position, rotation and scale cannot cancel out.
INSTANTIATE_TEST_SUITE_P(
    Parents, TransformReparenting,
    ::testing::Values(
        Reparenting{"MovedRootKeepingWorld", {}, false, {{5, 2, -3}, {}, {1, 1, 1}}, true},
        Reparenting{"MovedRootKeepingLocal", {}, false, {{5, 2, -3}, {}, {1, 1, 1}}, false},
        Reparenting{"TurnedRootKeepingWorld", {}, false, {{1, 0, 4}, {0, 90, 0}, {1, 1, 1}}, true},
        Reparenting{"ScaledRootKeepingWorld", {}, false, {{1, 0, 4}, {}, {2, 2, 2}}, true},
        Reparenting{"TurnedRootKeepingLocal", {}, false, {{1, 0, 4}, {0, 90, 0}, {2, 1, 2}}, false},
        Reparenting{"UnderATurnedGrandparentKeepingWorld",
                    {{-2, 0, 6}, {0, -45, 0}, {1, 1, 1}},
                    true,
                    {{4, 0, 0}, {}, {1, 1, 1}},
                    true},
        Reparenting{"UnderATurnedGrandparentKeepingLocal",
                    {{-2, 0, 6}, {0, -45, 0}, {1, 1, 1}},
                    true,
                    {{4, 0, 0}, {}, {1, 1, 1}},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// Under a root that is only moved, the local pose is what the parent's inverse matrix gives, to the bit.
TEST_F(TransformParenting, UnderAMovedRootTheLocalPoseIsTheInverseMatrixOne) {
    Transform* parent = Placed("parent", Pose{{12.5f, -3.0f, 0.75f}, {}, {1, 1, 1}});
    Transform* child = Placed("child", Pose{{0.1f, 0.2f, 0.3f}, {0, 33, 0}, {1, 3, 1}});
    const glm::vec3 position = child->position();
    const glm::quat rotation = child->rotation();
    child->SetParent(parent);
    // Compared without tolerance, so SetParent has to round just as this product does. The result
    // is about (-12.4, 3.2, -0.45), the child's position less the parent's.
    EXPECT_EQ(child->localPosition(), glm::vec3(parent->worldToLocalMatrix() * glm::vec4(position, 1.0f)));
    EXPECT_EQ(child->localRotation(), glm::normalize(glm::inverse(parent->rotation()) * rotation));
    EXPECT_EQ(child->localScale(), glm::vec3(1, 3, 1));
}

TEST_F(TransformParenting, LeavingAParentKeepsTheOrderOfTheRest) {
    Transform* parent = Placed("parent", Pose{});
    std::vector<Transform*> children;
    for (int i = 0; i < 7; ++i) {
        children.push_back(Placed("c" + std::to_string(i), Pose{}, parent));
    }
    // The first, the last and one from the middle leave, as pools hand out and take back.
    for (const int leaving : {0, 6, 3}) {
        // The local vector does not shrink, so the indices always name the original children.
        // Filling a gap with the last child would leave c5, c1, c2, c4 instead of the expected
        // order.
        children[static_cast<size_t>(leaving)]->SetParent(nullptr, false);
    }
    std::vector<std::string> names;
    for (const Transform* child : parent->children()) {
        names.push_back(child->gameObject()->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"c1", "c2", "c4", "c5"}));
    EXPECT_EQ(children[0]->parent(), nullptr);
}

}  // namespace
}  // namespace rs::test
