#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "SkillArena.h"
#include "core/framework/TextOverlay.h"
#include "core/services/GameSkill.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/runtime/Transform.h"

namespace skills_test {

// Where a damaging skill reaches at a level: the enemies to place, from the tank's pose.
using EnemyPlacement = std::function<std::vector<glm::vec3>(int level, const rs::Transform& tank)>;

// Whether every placed enemy must be hurt, or one of them (for skills that land at random points).
enum class Reach { EveryEnemy, SomeEnemy };

// One row of the scenario: a skill, where to stand its enemies, and the factor each of its levels
// adds to the record's damage factor.
struct SkillReach {
    const char* name;
    int skillID;
    EnemyPlacement place;
    std::array<float, GameSkill::kMaxLevel> levelFactor;
    Reach reach = Reach::EveryEnemy;
};

inline std::ostream& operator<<(std::ostream& out, const SkillReach& row) {
    return out << row.name;
}
inline std::string ReachName(const testing::TestParamInfo<SkillReach>& info) {
    return info.param.name;
}

// Placements around the tank, on the ground.
inline std::vector<glm::vec3> RingAround(const glm::vec3& centre, float radius, int count,
                                         float startDegrees = 0) {
    std::vector<glm::vec3> ring;
    for (int i = 0; i < count; ++i) {
        const float angle =
            glm::radians(startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count));
        ring.push_back(centre + radius * glm::vec3(std::sin(angle), 0, std::cos(angle)));
    }
    return ring;
}
inline std::vector<glm::vec3> GridAround(const glm::vec3& centre, float from, float to, float step) {
    std::vector<glm::vec3> grid;
    for (float dx = from; dx <= to + 1e-3f; dx += step) {
        for (float dz = from; dz <= to + 1e-3f; dz += step) {
            grid.push_back(centre + glm::vec3(dx, 0, dz));
        }
    }
    return grid;
}

// The arena run of one skill row: the gun records carry no template, so no gun fires; the skill is
// levelled 1 to 6 through the skill manager, and at each level fresh enemies stand where it reaches
// for up to 15 s of game time. Every hit must be the current damage times (the record's factor plus
// the level's), or its critical multiple; every loss of hit points must be such hits.
class SkillReachScenario : public SkillArena, public testing::WithParamInterface<SkillReach> {
protected:
    static constexpr float kSecondsPerLevel = 15;
    static constexpr float kFrame = 0.02f;
    static constexpr int kHitsWanted = 3;          // hits seen before a level may end early
    static constexpr float kBaseDamage = 100;      // large enough for whole-number readouts to differ
    static constexpr float kHitPointStep = 0.07f;  // hit points of a million are kept to 1/16

    void SetUp() override {
        SkillArena::SetUp();
        engine.AddSystem(&animation);  // the templates' timelines spin, beat and show impacts
    }
    void TearDown() override {
        Corvex::TextOverlay::onTextOverlayE.Remove(this);
        engine.RemoveSystem(&animation);
        SkillArena::TearDown();
    }

    void RunReach(const SkillReach& row) {
        EnterArena();
        run->BaseDamage = kBaseDamage;
        GameSkill* skill = database->FindSkill(row.skillID);
        ASSERT_NE(skill, nullptr) << row.name;
        ASSERT_TRUE(skill->SkillObject) << row.name << " has a handler template";
        Corvex::TextOverlay::onTextOverlayE.Add(this,
                                                [this](const Corvex::TextOverlay& shown) { Count(shown); });
        for (int level = 1; level <= GameSkill::kMaxLevel; ++level) {
            SCOPED_TRACE(std::string(row.name) + " level " + std::to_string(level));
            skill->SkillLevel = level;
            manager->SetSkill(*skill);
            factor_ = skill->DamageBuffMul + row.levelFactor[static_cast<size_t>(level - 1)];
            Replace(row.place(level, *tank->transform()));
            float elapsed = 0;
            for (; elapsed < kSecondsPerLevel && !Reached(row.reach); elapsed += kFrame) {
                Frame();
            }
            EXPECT_TRUE(Reached(row.reach)) << HurtCount() << " of " << enemies.size() << " enemies hurt and "
                                            << hitsThisLevel_ << " hits in " << kSecondsPerLevel << " s";
        }
    }

private:
    struct Tally {
        int plain = 0;
        int critical = 0;
    };

    float Plain() const { return run->GetDamage() * factor_; }
    float Critical() const {
        const float damage = run->GetDamage();
        return (damage + damage * (run->Item_CRITBUFF + run->BaseCritDamage)) * factor_;
    }

    // Every damage number shown over a placed enemy is one hit; it is scattered by less than
    // TextOverlay::kScatter about the enemy's position.
    void Count(const Corvex::TextOverlay& shown) {
        const float near = Corvex::TextOverlay::kScatter + 1e-3f;
        for (const Corvex::UnitAI* enemy : enemies) {
            const glm::vec3 at = enemy->transform()->position();
            if (std::fabs(at.x - shown.pos.x) > near || std::fabs(at.z - shown.pos.z) > near) {
                continue;
            }
            const bool critical = shown.useColor;
            const float expected = critical ? Critical() : Plain();
            EXPECT_NEAR(std::stof(shown.msg), expected, 0.5f + 1e-4f * expected)
                << (critical ? "critical" : "plain") << " hit with factor " << factor_;
            ++(critical ? tally_.critical : tally_.plain);
            ++hitsThisLevel_;
            return;
        }
    }

    // The enemies' loss over a frame is the sum of the frame's hits.
    void Frame() {
        tally_ = Tally{};
        engine.Tick(kFrame);
        float lost = 0;
        int losing = 0;
        for (size_t i = 0; i < enemies.size(); ++i) {
            const float now = enemies[i]->hitPoint;
            lost += lastHitPoints[i] - now;
            if (now < lastHitPoints[i]) {
                hurt_[i] = true;
                ++losing;
            }
            lastHitPoints[i] = now;
        }
        const float dealt =
            static_cast<float>(tally_.plain) * Plain() + static_cast<float>(tally_.critical) * Critical();
        EXPECT_NEAR(lost, dealt, kHitPointStep * static_cast<float>(losing) + 1e-4f * dealt)
            << "the enemies lost hit points only to shown hits";
    }

    // The previous level's enemies leave; the new ones stand listed as the wave's live enemies.
    void Replace(const std::vector<glm::vec3>& positions) {
        SpawnControler::_instance->ListActiveEnemy.clear();
        for (Corvex::UnitAI* enemy : enemies) {
            enemy->gameObject()->SetActive(false);  // out of reach at once, before it is gone
            rs::Destroy(enemy->gameObject());
        }
        enemies.clear();
        lastHitPoints.clear();
        hits.clear();
        for (const glm::vec3& at : positions) {
            SpawnControler::_instance->ListActiveEnemy.emplace_back(PlaceEnemy(at));
        }
        hurt_.assign(enemies.size(), false);
        hitsThisLevel_ = 0;
    }

    size_t HurtCount() const {
        size_t count = 0;
        for (const bool hurt : hurt_) {
            count += hurt ? 1 : 0;
        }
        return count;
    }
    bool Reached(Reach reach) const {
        const size_t needed = reach == Reach::EveryEnemy ? enemies.size() : 1;
        return !enemies.empty() && HurtCount() >= needed && hitsThisLevel_ >= kHitsWanted;
    }

    rs::AnimationSystem animation;
    float factor_ = 0;
    Tally tally_;
    std::vector<bool> hurt_;
    int hitsThisLevel_ = 0;
};

}  // namespace skills_test
