/*
 * Checks that the physics keeps up with changes made outside it: moved parents, new scales, edited
 * shapes, trigger flags, copied objects and replaced meshes. Most tests make an edit, run a Step
 * and then look at the logged contacts or at a ray. Where contacts are compared with ElementsAre,
 * both their number and their order are fixed, so an additional or swapped notification fails the
 * test.
 */
#include <gmock/gmock.h>

#include "physics/physics3d_fixture.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Physics3dFollowing = Physics3dTest;

TEST_F(Physics3dFollowing, ColliderOnAChildFollowsItsMovingParent) {
    GameObject* holder = Object("holder", {0, 0, 0});
    GameObject* blade = Object("blade", {0, 0, 0});
    blade->transform()->SetParent(holder->transform(), false);
    blade->transform()->SetLocalPosition({0, 0, 2});
    blade->AddComponent<ContactLog>()->log = &log;
    blade->AddComponent<SphereCollider>()->isTrigger = true;
    Sphere("enemy", {5, 0, 2});
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // Only the parent moves. The blade keeps its local offset of 2 on z and so lands at (5, 0, 2),
    // right on the enemy.
    holder->transform()->SetPosition({5, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("blade>TriggerEnter>enemy", "enemy>TriggerEnter>blade"));
}

TEST_F(Physics3dFollowing, GrowingTheScaleReachesWhatTheVolumeNowCovers) {
    SphereCollider* blast = Sphere("blast", {0, 0, 0}, 0.5f, true);
    Sphere("enemy", {1.0f, 0, 0}, 0.25f);
    // At scale 1 the radii add up to 0.5 + 0.25 = 0.75, short of the distance of 1, so this step
    // must stay silent.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    blast->transform()->SetLocalScale(glm::vec3(1.55f));  // radius 0.775 reaches the enemy at 0.75
    Step();
    EXPECT_THAT(Take(), ElementsAre("blast>TriggerEnter>enemy", "enemy>TriggerEnter>blast"));
}

TEST_F(Physics3dFollowing, ShapeAndCentreChangesTakeEffectAtTheNextStep) {
    BoxCollider* box = Box("box", {0, 0, 0}, glm::vec3(1.0f), true);
    Sphere("enemy", {0, 0, 3}, 0.25f);
    Step();
    // Half of 5.6 is 2.8, just past the enemy's near side at 3 − 0.25 = 2.75.
    box->size = {1, 1, 5.6f};
    Step();
    EXPECT_THAT(Take(), ElementsAre("box>TriggerEnter>enemy", "enemy>TriggerEnter>box"));
    // Both edits fall between two steps and count together: the box now spans 2.5 to 3.5 on z and
    // still covers the enemy. The contact therefore goes on as a stay, with no exit and new enter
    // in between.
    box->size = glm::vec3(1.0f);
    box->center = {0, 0, 3};
    Step(2);
    EXPECT_THAT(Take(), ElementsAre("box>TriggerStay>enemy", "enemy>TriggerStay>box", "box>TriggerStay>enemy",
                                    "enemy>TriggerStay>box"));
}

TEST_F(Physics3dFollowing, MakingAColliderATriggerLaterTurnsItsContactsIntoTriggerContacts) {
    BoxCollider* volume = Box("volume", {0, 0, 0});  // authored solid; made a trigger on enable
    BoxCollider* crate = Box("crate", {0, 0.8f, 0});
    crate->gameObject()->AddComponent<Rigidbody>()->useGravity = false;
    // The flag changes after the crate has its body but before the first step. The boxes overlap
    // by 0.2, so a volume still treated as solid would report collisions and push the crate away
    // from 0.8.
    volume->isTrigger = true;
    Step();
    EXPECT_THAT(Take(), ElementsAre("volume>TriggerEnter>crate", "crate>TriggerEnter>volume"));
    EXPECT_NEAR(crate->transform()->position().y, 0.8f, 1e-4f) << "a trigger pushes nothing";
}

TEST_F(Physics3dFollowing, CopiesOfATemplateCarryItsColliderSettingsAndJoinThePhysics) {
    GameObject* original = Object("orb", {0, 0, 0});
    original->AddComponent<ContactLog>()->log = &log;
    auto* sphere = original->AddComponent<SphereCollider>();
    sphere->radius = 1.5f;
    sphere->isTrigger = true;
    auto* body = original->AddComponent<Rigidbody>();
    body->isKinematic = true;
    original->SetActive(false);  // a template waiting in its pool

    Sphere("tank", {10, 0, 1.2f});
    GameObject* copy = Instantiate(original, {10, 0, 0}, glm::quat(1, 0, 0, 0));
    copy->GetComponent<ContactLog>()->log = &log;  // plain pointers are not copied
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<SphereCollider>()->radius, 1.5f);
    EXPECT_TRUE(copy->GetComponent<Rigidbody>()->isKinematic);
    // The tank and the activated copy; the inactive template does not count. The copy is included
    // as soon as it is activated, before any step.
    EXPECT_EQ(physics.simulatedCount(), 2u);
    // The copied radius of 1.5 and the tank's 0.5 reach across the 1.2 between them. The copy
    // keeps the name orb, which is how it appears in the log.
    Step();
    EXPECT_THAT(Take(), ElementsAre("tank>TriggerEnter>orb", "orb>TriggerEnter>tank"));
}

// Visits the fields of a default-constructed T and keeps just their names, in the order
// ForEachField passes them. The generic lambda accepts fields of differing types because it
// ignores the value.
template <class T>
std::vector<std::string> FieldNames() {
    T instance;
    std::vector<std::string> names;
    ForEachField(instance, [&](const char* name, auto&) { names.emplace_back(name); });
    return names;
}

// Needs no engine, hence a plain TEST. ElementsAre pins the order of the fields too, with the
// shared center and isTrigger ahead of those of each collider.
TEST(Physics3dRegistry, ComponentTypesAreKnownByNameWithTheirAuthoredFields) {
    for (const char* name :
         {"SphereCollider", "BoxCollider", "CapsuleCollider", "MeshCollider", "Rigidbody"}) {
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
    }
    EXPECT_THAT(FieldNames<SphereCollider>(), ElementsAre("center", "isTrigger", "radius"));
    EXPECT_THAT(FieldNames<BoxCollider>(), ElementsAre("center", "isTrigger", "size"));
    EXPECT_THAT(FieldNames<CapsuleCollider>(),
                ElementsAre("center", "isTrigger", "radius", "height", "direction"));
    EXPECT_THAT(FieldNames<MeshCollider>(), ElementsAre("center", "isTrigger", "vertices", "triangles"));
    EXPECT_THAT(FieldNames<Rigidbody>(),
                ElementsAre("mass", "drag", "angularDrag", "useGravity", "isKinematic", "constraints"));
}

TEST_F(Physics3dFollowing, MeshWithIndicesOutsideItsVerticesKeepsOnlyItsValidTriangles) {
    GameObject* floor = Object("floor", {0, 0, 0});
    auto* mesh = floor->AddComponent<MeshCollider>();
    // The indices are read in threes: 0 2 1 and 0 3 2 form the square, 0 7 99 points past the four
    // vertices, and the final 1 is not a whole triangle. The ray must still hit the square, here
    // even before a step has run.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2, 0, 7, 99, 1});
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    // An empty mesh is accepted and leaves nothing to hit after the next step.
    mesh->SetMesh({}, {});
    Step();
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
}

TEST_F(Physics3dFollowing, MeshResizedAroundItsCentreIsRebuilt) {
    // Both quads sum to zero on every axis: only an explicit record of the edit can tell them apart.
    auto* mesh = Object("floor", {0, 0, 0})->AddComponent<MeshCollider>();
    // A quad of 4 reaches 2 from its centre and one of 20 reaches 10, so the ray at (8, 8) tells
    // the sizes apart while the one at (1, 1) hits either.
    mesh->SetQuad(4, 4);
    Step();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({8, 5, 8}, {0, -1, 0}, hit)) << "outside the small quad";
    mesh->SetQuad(20, 20);
    Step();
    ASSERT_TRUE(Physics::Raycast({8, 5, 8}, {0, -1, 0}, hit)) << "inside the resized quad";
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    mesh->SetQuad(4, 4);
    Step();
    EXPECT_FALSE(Physics::Raycast({8, 5, 8}, {0, -1, 0}, hit)) << "shrunk back";
    EXPECT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
}

TEST_F(Physics3dFollowing, CapsuleAlongEachAxisIsAsLongAsItsHeight) {
    for (int axis = 0; axis < 3; ++axis) {
        GameObject* object = Object("capsule", {0, 0, 0});
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->direction = axis;
        // The height includes the rounded ends, so the tip lies 2 from the centre: a ray from 10
        // travels 8, and the closest point to its start is that tip. Adding the radius on top
        // would put the tip at 2.5.
        capsule->height = 4;
        capsule->radius = 0.5f;
        glm::vec3 along(0.0f);
        along[axis] = 1;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(along * 10.0f, -along, hit)) << axis;
        EXPECT_NEAR(hit.distance, 8.0f, 1e-3f) << axis;
        EXPECT_NEAR(glm::length(capsule->ClosestPoint(along * 10.0f) - along * 2.0f), 0.0f, 1e-4f);
        // Removed, with a step to let that take effect, so that the next axis is tested without
        // the previous capsule at the origin.
        Destroy(object);
        Step();
    }
}

}  // namespace
}  // namespace rs::test
