/*
 * Builds a pulse skill by hand and checks the rhythm of its damage volume and particles. The test
 * steps short frames, notes the time of each change in the volume's visibility, and compares the
 * noted times with the cooldown.
 */
#include <vector>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "skills/SkillArena.h"
#include "skills/buffs/FirstBladeSkill.h"

namespace skills_test {
namespace {

constexpr float kStep = 0.01f;

class FirstBladeTest : public SkillArena {
protected:
    FirstBladeSkill* MakePulse(float cooldown) {
        rs::GameObject* root = rs::GameObject::Create("FirstBlade");
        // Kept inactive while it is put together, so the skill doesn't wake before its particles,
        // volume and cooldown are set; the activation at the end starts it.
        root->SetActive(false);
        rs::GameObject* sparks = rs::GameObject::Create("Sparks");
        sparks->transform()->SetParent(root->transform(), false);
        particles = sparks->AddComponent<rs::ParticleSystem>();
        particles->playOnAwake = false;  // the pulse plays it
        volume = rs::GameObject::Create("DamageTrigger");
        volume->transform()->SetParent(root->transform(), false);
        auto* pulse = root->AddComponent<FirstBladeSkill>();
        pulse->ListParticle.emplace_back(particles);
        pulse->DamageTrigger = volume;
        pulse->CooldownTime = cooldown;
        root->SetActive(true);
        return pulse;
    }

    rs::ParticleSystem* particles = nullptr;
    rs::GameObject* volume = nullptr;
};

TEST_F(FirstBladeTest, EveryCooldownThePulsePlaysAndItsVolumeShowsForAFifthOfASecond) {
    EnterArena();
    MakePulse(1.5f);
    EXPECT_FALSE(volume->activeSelf()) << "hidden from the start";
    EXPECT_FALSE(particles->isEmitting()) << "stopped from the start";
    const float start = static_cast<float>(rs::Time::time());
    std::vector<float> shownAt;
    std::vector<float> hiddenAt;
    bool shown = false;
    // 500 frames of 0.01 s make 5 s: pulses come at 1.5, 3.0 and 4.5 s, the last hides at 4.7 s,
    // and a fourth at 6.0 s is out of range. Hence three of each.
    for (int i = 0; i < 500; ++i) {
        Frames(1, kStep);
        if (volume->activeSelf() != shown) {
            shown = !shown;
            (shown ? shownAt : hiddenAt).push_back(static_cast<float>(rs::Time::time()) - start);
            if (shown) {
                EXPECT_TRUE(particles->isEmitting());
            }
        }
    }
    ASSERT_EQ(shownAt.size(), 3u);
    ASSERT_EQ(hiddenAt.size(), 3u);
    for (size_t i = 0; i < shownAt.size(); ++i) {
        // Pulses are counted from start to start, so the 0.2 s shown doesn't lengthen the cycle.
        // The margin is two and a half frames.
        EXPECT_NEAR(shownAt[i], 1.5f * static_cast<float>(i + 1), 0.025f) << i;
        EXPECT_NEAR(hiddenAt[i] - shownAt[i], 0.2f, 0.025f) << i;
    }
}

}  // namespace
}  // namespace skills_test
