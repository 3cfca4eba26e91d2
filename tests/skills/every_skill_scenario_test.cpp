#include <set>

#include "SkillReachScenario.h"
#include "run/CollectibleItem.h"
#include "skills/handlers/bread/bouncingTest.h"
#include "skills/handlers/energy_house/HandlerSkillEHouse.h"
#include "skills/handlers/heal/HandlerSkillHeal.h"

namespace skills_test {
namespace {

glm::vec3 At(const rs::Transform& tank) {
    return tank.position();
}
glm::vec3 Ahead(const rs::Transform& tank) {
    glm::vec3 forward = tank.rotation() * glm::vec3(0, 0, 1);
    forward.y = 0;
    return glm::normalize(forward);
}

// The ring stands at 6 and widens to 9 at the last level.
std::vector<glm::vec3> OnTheBladeRing(int level, const rs::Transform& tank) {
    return RingAround(At(tank), level == 6 ? 9.0f : 6.0f, 4, 20);
}
// Bombs fall where the tank stands.
std::vector<glm::vec3> BesideTheTank(int, const rs::Transform& tank) {
    return RingAround(At(tank), 1.5f, 2, 90);
}
// Holes open at whole offsets of -11 to 10 around the tank.
std::vector<glm::vec3> OverTheHoleField(int, const rs::Transform& tank) {
    return GridAround(At(tank), -12, 12, 4);
}
// Birds cross from x - 8 to x + 11 on lines between z - 13 and z + 15.
std::vector<glm::vec3> AcrossTheFlightLines(int, const rs::Transform& tank) {
    std::vector<glm::vec3> column;
    for (float dz = -13; dz <= 15; dz += 2) {
        column.push_back(At(tank) + glm::vec3(1, 0, dz));
    }
    return column;
}
// The beam runs ahead of the tank.
std::vector<glm::vec3> AlongTheBeam(int, const rs::Transform& tank) {
    return {At(tank) + 2.5f * Ahead(tank), At(tank) + 5.0f * Ahead(tank)};
}
// Strikes fall on listed enemies; two stand close enough for one strike to reach both.
std::vector<glm::vec3> APairNearby(int, const rs::Transform& tank) {
    return {At(tank) + glm::vec3(5, 0, 5), At(tank) + glm::vec3(5.8f, 0, 5)};
}
// Meteors land at whole offsets of -7 to 6 around the tank.
std::vector<glm::vec3> OverTheMeteorField(int, const rs::Transform& tank) {
    return GridAround(At(tank), -7.5f, 7.5f, 3);
}

// The field around the tank holds them from the first level on.
std::vector<glm::vec3> InsideTheField(int, const rs::Transform& tank) {
    return RingAround(At(tank), 2, 4, 45);
}
// The drone's sweep crosses the front of the tank, from its left to its right.
std::vector<glm::vec3> InTheSweep(int, const rs::Transform& tank) {
    const glm::vec3 ahead = Ahead(tank);
    const glm::vec3 right(ahead.z, 0, -ahead.x);
    return {At(tank) + 2.5f * ahead, At(tank) + 1.8f * (ahead + right)};
}
// Ahead of every loaf on its way, wherever the earlier ones have bounced to.
std::vector<glm::vec3> OnTheLoavesWay(int, const rs::Transform&) {
    std::vector<glm::vec3> ahead;
    for (const bouncingTest* loaf : rs::FindObjectsOfType<bouncingTest>()) {
        const glm::vec3 at = loaf->transform()->position();
        const glm::vec3 way = loaf->rb ? loaf->rb->velocity() : glm::vec3(0);
        const glm::vec3 flat(way.x, 0, way.z);
        if (glm::dot(flat, flat) > 1e-4f) {
            for (const float distance : {3.0f, 6.0f, 9.0f}) {
                ahead.push_back(glm::vec3(at.x, 0, at.z) + distance * glm::normalize(flat));
            }
        }
    }
    return ahead;
}
// The car stands on the tank and is wider and longer than its body.
std::vector<glm::vec3> InsideTheCar(int, const rs::Transform& tank) {
    return {At(tank) + glm::vec3(1, 0, 0), At(tank) + glm::vec3(-1, 0, 0), At(tank) + glm::vec3(0, 0, 1.5f),
            At(tank) + glm::vec3(0, 0, -1.5f)};
}
// Saws fly out from the tank in directions a whole number of 30 degrees apart.
std::vector<glm::vec3> AroundTheSawStar(int, const rs::Transform& tank) {
    return RingAround(At(tank), 10, 12);
}
// Whirlwinds come to rest 10 ahead of the tank, 10 degrees apart about its heading.
std::vector<glm::vec3> WhereTheFanSettles(int level, const rs::Transform& tank) {
    const int whirlwinds = level + 1;
    const float first = tank.yaw() - 5.0f * static_cast<float>(whirlwinds);
    std::vector<glm::vec3> fan = RingAround(At(tank), 10, 36, first);
    fan.resize(static_cast<size_t>(whirlwinds));
    return fan;
}

const SkillReach kDamagingSkills[] = {
    {"Blade", 7, OnTheBladeRing, {0.5f, 1, 1.5f, 2, 2.5f, 3}},
    {"Bomb", 8, BesideTheTank, {0, 0.5f, 1, 1.5f, 2, 3}},
    {"DarkHole", 9, OverTheHoleField, {0, 0.4f, 0.7f, 1, 1.3f, 2}, Reach::SomeEnemy},
    {"FlappyBird", 11, AcrossTheFlightLines, {0, 0.5f, 1, 1.5f, 2, 3}, Reach::SomeEnemy},
    {"LaserBlade", 12, AlongTheBeam, {0, 0.5f, 1, 1.5f, 2, 3}},
    {"Lightning", 13, APairNearby, {0, 0.3f, 0.3f, 0.6f, 1, 2}},
    {"Meteorite", 14, OverTheMeteorField, {0, 0.5f, 1, 1.5f, 2, 3}, Reach::SomeEnemy},
    {"DamageArea", 15, InsideTheField, {0, 0.15f, 0.3f, 0.3f, 0.6f, 1}},
    {"Drone", 16, InTheSweep, {0, 0.5f, 1, 1.5f, 2, 4}},
    {"Bread", 21, OnTheLoavesWay, {0.5f, 0.5f, 1, 1.5f, 2, 2}, Reach::SomeEnemy},
    {"EmojiCar", 17, InsideTheCar, {0, 0.5f, 1, 1.5f, 2, 3}},
    {"Trap", 19, AroundTheSawStar, {0, 0.5f, 1, 1.5f, 2, 3}, Reach::SomeEnemy},
    {"Tornado", 20, WhereTheFanSettles, {0, 0.5f, 1, 1.5f, 2, 3}},
};

using EverySkillScenario = SkillReachScenario;

TEST_P(EverySkillScenario, EachLevelHurtsTheEnemiesWhereItReachesAtItsFactor) {
    RunReach(GetParam());
}

INSTANTIATE_TEST_SUITE_P(DamagingSkills, EverySkillScenario, testing::ValuesIn(kDamagingSkills), ReachName);

// The energy house hurts nothing: at each level its ticks scatter that level's orbs.
class EnergyHouseScenario : public SkillArena {
protected:
    static constexpr int kEnergyHouse = 10;
    static constexpr float kFrame = 0.02f;

    HandlerSkillEHouse* House() {
        const auto found = engine.world().FindObjectsOfType<HandlerSkillEHouse>();
        return found.empty() ? nullptr : found.front();
    }
    // Orbs that came out in one frame, waiting up to the given time for a frame that has some.
    int NextTick(float seconds) {
        for (float elapsed = 0; elapsed < seconds; elapsed += kFrame) {
            std::set<const CollectibleItem*> now;
            for (const CollectibleItem* item : engine.world().FindObjectsOfType<CollectibleItem>()) {
                if (item->_collectType == CollectType::Exp) {
                    now.insert(item);
                }
            }
            int fresh = 0;
            for (const CollectibleItem* item : now) {
                fresh += shown_.count(item) == 0 ? 1 : 0;
            }
            shown_ = std::move(now);
            if (fresh > 0) {
                return fresh;
            }
            Frames(1, kFrame);
        }
        return 0;
    }

    std::set<const CollectibleItem*> shown_;
};

TEST_F(EnergyHouseScenario, EachLevelScattersItsOrbsAtEveryTick) {
    const int orbsPerTick[GameSkill::kMaxLevel] = {1, 2, 2, 3, 4, 6};
    EnterArena();
    GameSkill& skill = *database->FindSkill(kEnergyHouse);
    for (int level = 1; level <= GameSkill::kMaxLevel; ++level) {
        SCOPED_TRACE(level);
        skill.SkillLevel = level;
        manager->SetSkill(skill);
        ASSERT_NE(House(), nullptr);
        const float wait = run->GetSkillCooldown(skill) + 0.5f;
        NextTick(wait);  // the tick under way may still be the last level's
        for (int tick = 0; tick < 2; ++tick) {
            EXPECT_EQ(NextTick(wait), orbsPerTick[level - 1]) << "tick " << tick;
        }
    }
}

// The heal zone hurts nothing: at each level a tank parked in it gains that level's share of its
// base hit points at every registration.
class HealZoneScenario : public SkillArena {
protected:
    static constexpr int kHeal = 18;
    static constexpr float kFrame = 0.02f;

    // The next heal the tank gets, waiting up to the given time.
    float NextHeal(float seconds) {
        float last = tank->hitPoint;
        for (float elapsed = 0; elapsed < seconds; elapsed += kFrame) {
            Frames(1, kFrame);
            if (tank->hitPoint > last + 1e-4f) {
                return tank->hitPoint - last;
            }
            last = tank->hitPoint;
        }
        return 0;
    }
};

TEST_F(HealZoneScenario, EachLevelHealsItsShareAtEveryRegistration) {
    const float shares[GameSkill::kMaxLevel] = {0.01f, 0.02f, 0.025f, 0.035f, 0.04f, 0.06f};
    EnterArena();
    tank->hpRegenRate = 0;
    GameSkill& skill = *database->FindSkill(kHeal);
    skill.SkillLevel = 1;
    manager->SetSkill(skill);
    Seconds(1.1f);  // the zone stands a second after the skill is taken
    tank->transform()->SetPosition(HandlerSkillHeal::kZonePosition);
    for (int level = 1; level <= GameSkill::kMaxLevel; ++level) {
        SCOPED_TRACE(level);
        skill.SkillLevel = level;
        manager->SetSkill(skill);
        for (int registration = 0; registration < 2; ++registration) {
            tank->hitPoint = tank->GetFullHitPoint() / 4;
            EXPECT_NEAR(NextHeal(1), tank->hitPointBase * shares[level - 1], 1e-3f)
                << "registration " << registration;
        }
    }
}

}  // namespace
}  // namespace skills_test
