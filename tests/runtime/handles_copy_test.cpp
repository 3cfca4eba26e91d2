/*
 * Checks when a Ref starts to read as none, how three ways of claiming a static instance treat a
 * second claimant, and how Instantiate copies a tree of objects. Turret serves both the handle and
 * the copy tests, and its RS_FIELDS list decides what a copy receives. Destroy is deferred to the
 * end of the frame, so a test calls Frames(1) before it expects a target to be gone. After that
 * frame the destroyed things are looked at through handles, not through the raw pointers.
 */
#include "RuntimeFixture.h"
#include "platform/runtime/Singleton.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

class Turret : public Component {
    RS_COMPONENT(Turret, Component)
public:
    // A record held by value inside the component. It has its own field list, so a copy has to
    // descend into it to find and redirect the handle in point.
    struct Mount {
        RS_RECORD(Mount)
        Ref<Transform> point;
        float offset = 0;
        RS_FIELDS(RS_F(point), RS_F(offset))
    };

    int damage = 1;
    Ref<Transform> muzzle;   // inside the copied tree
    Ref<Turret> partner;     // a sibling component inside the tree
    Ref<GameObject> target;  // outside the tree
    std::vector<Ref<Transform>> mounts;
    Mount main;
    int runtimeOnly = 0;  // not declared: a copy starts from the default
    // Not declared either, so a copy counts its own Awake calls from 0 and does not inherit the
    // count of the original.
    int awakeCount = 0;
    // Only the fields named here reach a copy. Adding runtimeOnly or awakeCount to the list would
    // break the copy tests below.
    RS_FIELDS(RS_F(damage), RS_F(muzzle), RS_F(partner), RS_F(target), RS_F(mounts), RS_F(main))

protected:
    void Awake() override { ++awakeCount; }
};

class HandleTest : public RuntimeTest {};

TEST_F(HandleTest, HandlesReadNoneOnlyOnceDestroyed) {
    GameObject* object = GameObject::Create("a");
    auto* turret = object->AddComponent<Turret>();
    const Ref<GameObject> objectRef(object);
    const Ref<Turret> componentRef(turret);
    // Hiding comes before destroying to show that a handle follows the lifetime of its target, not
    // its active state.
    object->SetActive(false);
    EXPECT_TRUE(objectRef) << "deactivated is not destroyed";
    EXPECT_TRUE(componentRef);
    object->SetActive(true);
    Destroy(object);
    EXPECT_TRUE(objectRef) << "destruction takes effect at the end of the frame";
    Frames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(objectRef.get(), nullptr);
}

TEST_F(HandleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("a");
    const Ref<Turret> turret(object->AddComponent<Turret>());
    // Passing the component removes just that component. The object stays in the world and can
    // still be found by name.
    Destroy(turret.get());
    Frames(1);
    EXPECT_FALSE(turret);
    EXPECT_EQ(object->GetComponent<Turret>(), nullptr);
    EXPECT_EQ(engine.world().Find("a"), object);
}

// The first Awake takes the handle and keeps it. A later instance leaves the handle alone and is
// gone after the next frame.
class SingleFirst : public Component {
    RS_COMPONENT(SingleFirst, Component)
public:
    // Static, so one handle serves the whole process and no test owns it. It has to read as none
    // by itself once its target is destroyed.
    static inline Ref<SingleFirst> instance;

protected:
    void Awake() override { Singleton::ClaimFirst(instance, this); }
};
// Every new Awake takes the handle over, so it ends up on the newest instance.
class SingleLast : public Component {
    RS_COMPONENT(SingleLast, Component)
public:
    static inline Ref<SingleLast> instance;

protected:
    void Awake() override { Singleton::ClaimLast(instance, this); }
};
// Keeps the first holder like SingleFirst, but a later instance stays alive without becoming the
// instance.
class SingleIfNone : public Component {
    RS_COMPONENT(SingleIfNone, Component)
public:
    static inline Ref<SingleIfNone> instance;

protected:
    void Awake() override { Singleton::ClaimIfNone(instance, this); }
};

TEST_F(HandleTest, SingletonFlavours) {
    // Awake runs inside AddComponent on an active object, so the order of these lines is the order
    // of the claims: firstA is before firstB, and "la" before lastB.
    auto* firstA = GameObject::Create("fa")->AddComponent<SingleFirst>();
    auto* firstB = GameObject::Create("fb")->AddComponent<SingleFirst>();
    GameObject::Create("la")->AddComponent<SingleLast>();
    auto* lastB = GameObject::Create("lb")->AddComponent<SingleLast>();
    auto* noneA = GameObject::Create("na")->AddComponent<SingleIfNone>();
    const Ref<SingleIfNone> noneB(GameObject::Create("nb")->AddComponent<SingleIfNone>());
    // Taken before the frame runs, because afterwards only a handle can tell that the duplicate
    // has gone.
    const Ref<SingleFirst> firstBRef(firstB);
    Frames(1);
    EXPECT_EQ(SingleFirst::instance.get(), firstA);
    EXPECT_FALSE(firstBRef) << "a later copy removes itself";
    EXPECT_EQ(SingleLast::instance.get(), lastB);
    EXPECT_EQ(SingleIfNone::instance.get(), noneA);
    EXPECT_TRUE(noneB) << "stays, inert";

    Destroy(firstA->gameObject());
    Frames(1);
    EXPECT_FALSE(SingleFirst::instance) << "a destroyed singleton reads as none";
}

class CopyTest : public RuntimeTest {
protected:
    // root (Turret) -> barrel -> muzzle, plus a second Turret on the root; target outside.
    GameObject* BuildOriginal() {
        // Created without a parent, so it is not under root and Instantiate(root) does not copy
        // it.
        outside = GameObject::Create("outside");
        GameObject* root = GameObject::Create("root");
        GameObject* barrel = GameObject::Create("barrel", root->transform());
        GameObject* muzzle = GameObject::Create("muzzle", barrel->transform());
        // A position other than the default lets the copy test see that local transforms are
        // carried over as well.
        muzzle->transform()->SetLocalPosition({0, 0, 2});
        // The order of the two calls matters. GetComponent and index 0 of GetComponents give the
        // first Turret, which is the only one whose handles are filled in below.
        auto* turret = root->AddComponent<Turret>();
        auto* partner = root->AddComponent<Turret>();
        turret->muzzle = muzzle->transform();
        turret->partner = partner;
        turret->target = outside;
        turret->mounts = {barrel->transform(), muzzle->transform()};
        turret->main.point = barrel->transform();
        turret->main.offset = 0.5f;
        return root;
    }
    // Null until BuildOriginal has run.
    GameObject* outside = nullptr;
};

TEST_F(CopyTest, ReferencesInsideTheCopyPointIntoTheCopy) {
    GameObject* original = BuildOriginal();
    auto* source = original->GetComponent<Turret>();
    source->damage = 42;  // changed after creation: the copy takes current values
    source->runtimeOnly = 7;
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // Both Turrets come back in the order they were added, so turrets[1] is the counterpart of
    // partner.
    auto turrets = copy->GetComponents<Turret>();
    ASSERT_EQ(turrets.size(), 2u);
    Turret* copied = turrets[0];
    // The path is relative to the copied root, so these are the copy's own transforms, to be
    // compared with the redirected handles.
    Transform* copyMuzzle = copy->transform()->Find("barrel/muzzle");
    Transform* copyBarrel = copy->transform()->Find("barrel");
    ASSERT_NE(copyMuzzle, nullptr);

    EXPECT_EQ(copied->damage, 42);
    EXPECT_EQ(copied->runtimeOnly, 0) << "undeclared fields are not copied";
    EXPECT_EQ(copied->muzzle.get(), copyMuzzle);
    EXPECT_EQ(copied->partner.get(), turrets[1]);
    EXPECT_EQ(copied->target.get(), outside) << "references leaving the tree stay as they were";
    ASSERT_EQ(copied->mounts.size(), 2u);
    EXPECT_EQ(copied->mounts[0].get(), copyBarrel);
    EXPECT_EQ(copied->mounts[1].get(), copyMuzzle);
    EXPECT_EQ(copied->main.point.get(), copyBarrel) << "handles nested in records are redirected too";
    EXPECT_FLOAT_EQ(copied->main.offset, 0.5f);
    // Redirecting must write to the copy alone; the source still points into its own tree.
    EXPECT_EQ(source->muzzle.get(), original->transform()->Find("barrel/muzzle")) << "original untouched";
    EXPECT_EQ(copyMuzzle->localPosition(), glm::vec3(0, 0, 2));
    // The original has already counted one Awake. Had that count been copied, the copy's own Awake
    // would make it 2.
    EXPECT_EQ(copied->awakeCount, 1) << "an active copy is awake when Instantiate returns";
}

TEST_F(CopyTest, CopiesOfAnInactiveOriginalStayAsleep) {
    GameObject* original = BuildOriginal();
    original->SetActive(false);
    // glm::quat takes w first, so (1, 0, 0, 0) is the identity rotation.
    GameObject* copy = Instantiate(original, glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(copy->activeSelf());
    // The copy takes over the inactive flag, which holds Awake back. It then runs inside
    // SetActive(true), with no frame needed.
    EXPECT_EQ(copy->GetComponent<Turret>()->awakeCount, 0);
    EXPECT_EQ(copy->transform()->position(), glm::vec3(1, 2, 3));
    copy->SetActive(true);
    EXPECT_EQ(copy->GetComponent<Turret>()->awakeCount, 1);
}

TEST_F(CopyTest, TwoCopiesAreIndependent) {
    GameObject* original = BuildOriginal();
    GameObject* a = Instantiate(original);
    GameObject* b = Instantiate(original);
    a->GetComponent<Turret>()->damage = 5;
    // If the handles still pointed into the original, both copies would hold the same muzzle and
    // this would fail.
    EXPECT_NE(a->GetComponent<Turret>()->muzzle.get(), b->GetComponent<Turret>()->muzzle.get());
    EXPECT_EQ(b->GetComponent<Turret>()->damage, 1);
}

}  // namespace
}  // namespace rs::test
