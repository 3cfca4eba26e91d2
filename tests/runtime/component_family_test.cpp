/*
 * Checks that components in a class hierarchy keep their full type through frame steps, lookup,
 * copying and creation by name. A three-level handler family and a class with an extra interface
 * base serve as samples; the tests attach them to objects, then step frames or query them. The
 * last part works on the registry alone, where two classes compete for one name.
 */
#include <stdexcept>
#include <string>

#include "RuntimeFixture.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/World.h"

namespace rs::test {
namespace {

// A family three deep, as skill and gun handlers are: the root has no per-frame step, the middle
// one adds Update, the leaf adds LateUpdate and inherits Update.
class Handler : public Component {
    RS_COMPONENT(Handler, Component)
public:
    int level = 1;
    // Lists only the field this class declares. Derived classes list their own in turn, and the
    // copy test checks that all three levels are carried over.
    RS_FIELDS(RS_F(level))
};

class BurstHandler : public Handler {
    RS_COMPONENT(BurstHandler, Handler)
public:
    int shots = 3;
    // A plain counter for the test to read, left out of RS_FIELDS.
    int updates = 0;
    RS_FIELDS(RS_F(shots))

protected:
    void Update() override { ++updates; }
};

class ChainBurstHandler : public BurstHandler {
    RS_COMPONENT(ChainBurstHandler, BurstHandler)
public:
    float chainRange = 2;
    int lateUpdates = 0;
    RS_FIELDS(RS_F(chainRange))

protected:
    void LateUpdate() override { ++lateUpdates; }
};

// Only the leaf is registered. The registry test relies on this when it expects BurstHandler to be
// unknown, so registering the middle class would break it.
RS_REGISTER_COMPONENT(ChainBurstHandler);

// An interface listed before the component base, so the interface part sits at an offset.
class Damageable {
public:
    virtual ~Damageable() = default;
    virtual int Armor() const = 0;
};

class ArmoredHandler : public Damageable, public Handler {
    // Names Handler alone as the parent; Damageable is not mentioned, yet GetComponent<Damageable>
    // has to find this class.
    RS_COMPONENT(ArmoredHandler, Handler)
public:
    int armor = 0;
    int Armor() const override { return armor; }
};

class ComponentFamilyTest : public RuntimeTest {};

TEST_F(ComponentFamilyTest, EachMemberRunsTheStepsItAddsOrInherits) {
    GameObject* object = GameObject::Create("handlers");
    const Handler* root = object->AddComponent<Handler>();
    const BurstHandler* burst = object->AddComponent<BurstHandler>();
    const ChainBurstHandler* chain = object->AddComponent<ChainBurstHandler>();
    Frames(3);
    // A class that overrides no step, and inherits none, has an empty mask.
    EXPECT_EQ(root->StepMask(), 0u);
    EXPECT_EQ(burst->updates, 3);
    EXPECT_EQ(chain->updates, 3) << "the inherited Update runs";
    EXPECT_EQ(chain->lateUpdates, 3);
}

// Asked many times of many objects, so every answer after the first for a class comes from what
// was learned about that class.
TEST_F(ComponentFamilyTest, LookupsByFamilyOrInterfaceFindTheRightComponentEveryTime) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 3; ++i) {
        GameObject* object = GameObject::Create("object");
        object->AddComponent<BurstHandler>();
        // Values 10, 11 and 12 tell the objects apart, so an answer that belongs to another object
        // of the same class would be noticed.
        object->AddComponent<ArmoredHandler>()->armor = 10 + i;
        objects.push_back(object);
    }
    // The second round repeats the same questions, to show that a remembered answer equals the
    // first one.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            GameObject* object = objects[static_cast<size_t>(i)];
            auto* armored = object->GetComponent<ArmoredHandler>();
            ASSERT_NE(armored, nullptr);
            const Damageable* damageable = object->GetComponent<Damageable>();
            ASSERT_NE(damageable, nullptr);
            // The static_cast applies the offset of the interface part. A lookup that handed back
            // the component's address unadjusted would fail here, and the Armor call would go
            // through the wrong table.
            EXPECT_EQ(damageable, static_cast<const Damageable*>(armored));
            EXPECT_EQ(damageable->Armor(), 10 + i);
            // BurstHandler was added before ArmoredHandler and both are Handlers, so a lookup by
            // the base gives the earlier one.
            EXPECT_EQ(object->GetComponent<Handler>(), object->GetComponent<BurstHandler>())
                << "first in order";
            // A BurstHandler is present, but a lookup by a more derived type must not accept it.
            EXPECT_EQ(object->GetComponent<ChainBurstHandler>(), nullptr);
            EXPECT_EQ(object->GetComponents<Handler>().size(), 2u);
            EXPECT_EQ(object->GetComponent<Component>(), object->components().front().get());
        }
    }
    // No frame runs after Destroy, so the component is only marked at this point. Lookup must skip
    // it already, which leaves ArmoredHandler as the first Handler.
    rs::Destroy(objects[0]->GetComponent<BurstHandler>());
    EXPECT_EQ(objects[0]->GetComponent<Handler>(), objects[0]->GetComponent<ArmoredHandler>())
        << "one to be destroyed is no longer found";
}

TEST_F(ComponentFamilyTest, ACopyKeepsTheDerivedTypeAndEveryLevelOfFields) {
    GameObject* original = GameObject::Create("original");
    ChainBurstHandler* chain = original->AddComponent<ChainBurstHandler>();
    // One field from each level, each set away from its default of 1, 3 or 2, so a level that was
    // not copied shows up as its default.
    chain->level = 4;
    chain->shots = 7;
    chain->chainRange = 9.5f;
    const GameObject* copy = Instantiate(original);
    const ChainBurstHandler* copied = copy->GetComponent<ChainBurstHandler>();
    ASSERT_NE(copied, nullptr);
    EXPECT_STREQ(copied->TypeName(), "ChainBurstHandler");
    EXPECT_EQ(copied->level, 4);
    EXPECT_EQ(copied->shots, 7);
    EXPECT_FLOAT_EQ(copied->chainRange, 9.5f);
}

// Create hands over ownership as a Component pointer, so the dynamic_cast is what proves the real
// type.
TEST_F(ComponentFamilyTest, TheRegistryMakesTheDerivedTypeByItsName) {
    const std::unique_ptr<Component> made = ComponentRegistry::Create("ChainBurstHandler");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<ChainBurstHandler*>(made.get()), nullptr);
    // Being the base of a registered class does not register a class.
    EXPECT_FALSE(ComponentRegistry::Has("BurstHandler")) << "only what was registered";
}

}  // namespace

// Two classes that share a bare name, as two subsystems' classes in their own namespaces may.
namespace first {
class Beacon : public Component {
    RS_COMPONENT(Beacon, Component)
};
}  // namespace first
namespace second {
// Gives the macro the same bare name as first::Beacon, so the registry sees one name for two
// unrelated types.
class Beacon : public Component {
    RS_COMPONENT(Beacon, Component)
};
}  // namespace second

namespace {

// Adding is repeatable for the same type, but a different type under a taken name throws
// std::logic_error with the name in quotes. The registry is reached through static functions, so
// no engine fixture is needed.
TEST(ComponentRegistryTest, ANameTakenByAnotherClassIsRefusedAndTheFirstStays) {
    EXPECT_TRUE(ComponentRegistry::Add<first::Beacon>());
    EXPECT_TRUE(ComponentRegistry::Add<first::Beacon>()) << "the same class again is harmless";
    try {
        ComponentRegistry::Add<second::Beacon>();
        // Reached only if Add did not throw. An exception of another type passes the catch below
        // and fails the test as well.
        ADD_FAILURE() << "a second class under a taken name was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("'Beacon'"), std::string::npos) << error.what();
    }
    // The refused Add must not have replaced the entry: the name still makes the first class.
    const std::unique_ptr<Component> made = ComponentRegistry::Create("Beacon");
    EXPECT_NE(dynamic_cast<first::Beacon*>(made.get()), nullptr);
}

}  // namespace
}  // namespace rs::test
