/*
 * Plays a burst of UI particles and checks the triangles it produces as it ages, and that a time
 * scale of zero freezes it. The tests set up a burst, call Play, advance frames and then either
 * rebuild the mesh or read the particle offsets directly.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/runtime/Time.h"
#include "platform/ui/UiParticles.h"

namespace rs::test {
namespace {

class UiParticlesTest : public UiTest {
protected:
    UiParticles* MakeBurst() {
        RectTransform* rect = MakeRect("burst", MakeCanvas(), {0, 0}, {40, 40});
        UiParticles* burst = rect->gameObject()->AddComponent<UiParticles>();
        burst->count = 8;
        burst->lifetime = 1;
        // The rectangle gets its size and place from the layout pass, so this runs before a mesh
        // is built.
        UiSystem::LayoutAll();
        return burst;
    }
    static std::vector<UiVertex> Mesh(const UiParticles& burst) {
        // Starts from an empty mesh with an identity transform, so successive results can be
        // compared vertex by vertex.
        UiMesh mesh(glm::mat4(1.0f));
        burst.BuildMesh(mesh);
        return mesh.vertices();
    }
};

TEST_F(UiParticlesTest, ABurstDrawsACopyEachThatShrinksFadesAndEnds) {
    UiParticles* burst = MakeBurst();
    EXPECT_TRUE(Mesh(*burst).empty()) << "nothing before the first burst";
    burst->Play();
    const std::vector<UiVertex> born = Mesh(*burst);
    ASSERT_EQ(born.size(), 8u * 6u) << "two triangles a copy";
    EXPECT_FLOAT_EQ(born[0].color.a, 1);
    Frames(30);  // half the life
    const std::vector<UiVertex> half = Mesh(*burst);
    ASSERT_EQ(half.size(), born.size());
    EXPECT_NEAR(half[0].color.a, 0.5f, 0.05f);
    // Vertices 0 and 2 belong to the first copy and differ in x, so their distance stands for its
    // width.
    const float bornWidth = born[2].position.x - born[0].position.x;
    const float halfWidth = half[2].position.x - half[0].position.x;
    EXPECT_LT(halfWidth, bornWidth) << "copies shrink";
    // 62 frames in all, slightly more than the one-second life.
    Frames(32);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(Mesh(*burst).empty());
}

TEST_F(UiParticlesTest, TheBurstHoldsStillWhileTheGameIsPaused) {
    UiParticles* burst = MakeBurst();
    burst->Play();
    Frames(5);
    const glm::vec2 before = burst->particles()[0].offset;
    Time::SetTimeScale(0);
    Frames(30);
    // Compared exactly: while paused the offset must not change at all.
    EXPECT_EQ(burst->particles()[0].offset, before);
    Time::SetTimeScale(1);
    Frames(5);
    EXPECT_NE(burst->particles()[0].offset, before);
}

}  // namespace
}  // namespace rs::test
