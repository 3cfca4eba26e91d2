/*
 * Checks that a Ref works as a key in hashed containers even after its target has been destroyed.
 * The hash and equality must follow the identity of the target and not what the handle currently
 * reads as. Handles are stored first, then two targets are destroyed and a frame is run, and only
 * then are lookup and erase tried.
 */
#include <unordered_map>
#include <unordered_set>

#include "platform/runtime/Ref.h"
#include "platform/runtime/World.h"
#include "runtime/RuntimeFixture.h"

namespace rs::test {
namespace {

class RefHashTest : public RuntimeTest {};

TEST_F(RefHashTest, HashedHandlesStayFoundAndErasableAfterTheirTargetsDie) {
    GameObject* doomed = GameObject::Create("doomed");
    GameObject* alsoDoomed = GameObject::Create("also doomed");
    GameObject* survivor = GameObject::Create("survivor");
    const Ref<GameObject> doomedHandle(doomed);
    const Ref<GameObject> alsoDoomedHandle(alsoDoomed);
    std::unordered_set<Ref<GameObject>> set{doomedHandle, alsoDoomedHandle, Ref<GameObject>(survivor)};
    std::unordered_map<Ref<GameObject>, int> hits{{doomedHandle, 1}, {Ref<GameObject>(survivor), 2}};
    // Taken while the target is alive. If the hash changed on death, a stored key would sit in the
    // wrong bucket and could no longer be found or erased.
    const size_t hashBefore = std::hash<Ref<GameObject>>()(doomedHandle);
    Destroy(doomed);
    Destroy(alsoDoomed);
    Frames(1);
    ASSERT_FALSE(doomedHandle.alive());
    ASSERT_FALSE(alsoDoomedHandle.alive());

    EXPECT_EQ(std::hash<Ref<GameObject>>()(doomedHandle), hashBefore);
    // Both dead handles now read as none, so comparing by what they read would make them equal to
    // each other and to the empty handle.
    EXPECT_EQ(set.size(), 3u) << "two dead handles are still two keys";
    EXPECT_TRUE(set.contains(doomedHandle));
    EXPECT_TRUE(set.contains(Ref<GameObject>(survivor)));
    EXPECT_FALSE(set.contains(Ref<GameObject>())) << "a dead handle is not the empty handle's key";
    EXPECT_EQ(set.erase(doomedHandle), 1u);
    EXPECT_EQ(set.erase(alsoDoomedHandle), 1u);
    EXPECT_EQ(set.size(), 1u);

    const auto found = hits.find(doomedHandle);
    ASSERT_NE(found, hits.end());
    EXPECT_EQ(found->second, 1);
    EXPECT_EQ(hits.at(Ref<GameObject>(survivor)), 2);
    EXPECT_EQ(hits.erase(doomedHandle), 1u);
    EXPECT_EQ(hits.size(), 1u);
}

TEST_F(RefHashTest, HandlesToOneTargetAreOneKey) {
    GameObject* object = GameObject::Create("object");
    // The second handle is converted to Ref<Object>. Handles that took different routes to one
    // target must still count as one key.
    std::unordered_set<Ref<Object>> set{Ref<Object>(object), Ref<GameObject>(object)};
    EXPECT_EQ(set.size(), 1u);
    // A default handle and one made from nullptr are the same empty key.
    std::unordered_set<Ref<GameObject>> empties{Ref<GameObject>(), Ref<GameObject>(nullptr)};
    EXPECT_EQ(empties.size(), 1u);
}

}  // namespace
}  // namespace rs::test
