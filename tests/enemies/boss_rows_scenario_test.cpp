#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/framework/GameControl.h"
#include "core/framework/UnitAI.h"
#include "core/framework/UnitPlayer.h"
#include "core/services/MyUserData.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/data/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "run/RunFixture.h"
#include "run/bosses/BossHpControl.h"
#include "run/bosses/BossHpItem.h"
#include "run/gates/GateWayControl.h"
#include "run/waves/SpawnControler.h"
#include "support/ScriptedRunDriver.h"

namespace enemies_test {
namespace {

constexpr float kHold = 20;   // seconds a boss row is left to fight before its enemies are killed
constexpr float kSettle = 5;  // seconds after a boss row's end by which its hazards are back
constexpr int kFirstBossRow = 5;
constexpr int kDoubleBossRow = 11;

const char* const kHazards[] = {"BossBullet", "PiercingBossBullet", "BossBulletHit", "CastFx",
                                "DropMarker", "RingEmitter",        "VolleyDrop",    "PoisonPool"};

size_t OutOf(const std::string& hazard) {
    const rs::GameObject* prefab = rs::Assets::LoadTemplate("Prefab_Corvex/Hazards/" + hazard);
    size_t out = 0;
    if (prefab == nullptr || !ObjectPoolManager::instance) {
        return out;
    }
    for (const Pool& pool : ObjectPoolManager::instance->poolList) {
        if (pool.prefab.get() != prefab) {
            continue;
        }
        for (const auto& object : pool.activeList) {
            out += object && object->activeInHierarchy() ? 1 : 0;
        }
    }
    return out;
}

// What one boss row showed while it was left alone.
struct RowWatch {
    std::map<std::string, size_t> mostOut;  // hazard template -> most instances out at once
    std::vector<std::string> barNames;      // bar names, in bar order, at the end of the hold
    std::vector<float> barFills;
    std::vector<float> bossShares;     // each bar's boss's hit-point share, same order
    std::vector<float> bossTravel;     // how far each boss went from where it came in
    int lastPlanned = 0;               // the wave's count to kill, last frame
    int plannedAtFirstSummons = 0;     // the count when minions were first summoned
    int minionsInAtFirstSummons = -1;  // minions among the director's enemies just then
    std::set<const Corvex::UnitAI*> minionsSeen;
    float minionHp = 0;
    float summonerFullHp = 0;
    bool bossesHit = false;
    bool heldFullTime = false;
    std::optional<size_t> barsAfterEnd;           // bars left once the row ended
    std::optional<size_t> hazardsOutAfterSettle;  // hazards out kSettle seconds later
};

// The scripted run, except that the boss rows are left to fight for kHold seconds with the tank's
// gun held, and the gate set before row 11 is left through its double-boss gate.
class BossRowDriver {
public:
    std::map<int, RowWatch> rows;

    void Step() {
        SpawnControler* director = SpawnControler::_instance.get();
        if (director == nullptr) {
            return;
        }
        const float now = rs::Time::time();
        EnterDoubleBossGate(*director);
        if (Holding(*director, now)) {
            Watch(*director, rows[director->CurrentWave]);
            SetGun(false);
            return;
        }
        SetGun(true);
        Settle(*director, now);
        if (!ended_.count(kDoubleBossRow)) {
            plain_.Step();  // the run stops after the second boss row
        }
    }

    bool Done() const {
        return rows.count(kDoubleBossRow) != 0 && rows.at(kDoubleBossRow).hazardsOutAfterSettle.has_value();
    }

private:
    static bool IsBossRow(int row) { return row == kFirstBossRow || row == kDoubleBossRow; }

    bool Holding(const SpawnControler& director, float now) {
        const bool fighting = !director.IsEndWave && director.TotalEnemyInWave > 0;
        if (!fighting || !IsBossRow(director.CurrentWave)) {
            return false;
        }
        const auto started = holdStart_.try_emplace(director.CurrentWave, now).first->second;
        RowWatch& watch = rows[director.CurrentWave];
        if (now - started >= kHold / 2 && !watch.bossesHit) {
            watch.bossesHit = true;
            HitBosses(director);
        }
        if (now - started < kHold) {
            return true;
        }
        if (!watch.heldFullTime) {
            watch.heldFullTime = true;
            ReadBars(watch);
        }
        return false;
    }

    // A scripted hit of a quarter of each boss's hit points, so the bars have something to show.
    static void HitBosses(const SpawnControler& director) {
        for (const auto& entry : director.ListActiveEnemy) {
            if (entry && entry->isBoss && !entry->IsDestroyed()) {
                entry->ApplyDamage(entry->GetFullHitPoint() / 4);
            }
        }
    }

    static void SetGun(bool free) {
        if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
            tank->disableFire = !free;
            tank->hitPoint = tank->hitPointFull;
        }
    }

    void Watch(const SpawnControler& director, RowWatch& watch) {
        for (const char* hazard : kHazards) {
            size_t& most = watch.mostOut[hazard];
            most = std::max(most, OutOf(hazard));
        }
        int bossesIn = 0;
        for (const auto& entry : director.ListActiveEnemy) {
            if (!entry) {
                continue;
            }
            if (entry->isBoss) {
                ++bossesIn;
                cameIn_.try_emplace(entry.get(), entry->transform()->position());
                watch.summonerFullHp = entry->GetFullHitPoint();
            } else {
                watch.minionsSeen.insert(entry.get());
                watch.minionHp = entry->GetFullHitPoint();
            }
        }
        // Once the bosses are in, a rise of the count to kill is a summons.
        if (bossesIn > 0 && watch.plannedAtFirstSummons == 0 &&
            director.TotalEnemyInWave > watch.lastPlanned) {
            watch.plannedAtFirstSummons = director.TotalEnemyInWave;
            watch.minionsInAtFirstSummons = Minions(director);
        }
        watch.lastPlanned = director.TotalEnemyInWave;
    }

    static int Minions(const SpawnControler& director) {
        return static_cast<int>(std::count_if(director.ListActiveEnemy.begin(),
                                              director.ListActiveEnemy.end(),
                                              [](const auto& entry) { return entry && !entry->isBoss; }));
    }

    void ReadBars(RowWatch& watch) {
        for (const auto& object : BossHpControl::instant->ListUiHp) {
            const BossHpItem* bar = object ? object->GetComponent<BossHpItem>() : nullptr;
            if (bar == nullptr || !bar->BossAI) {
                continue;
            }
            watch.barNames.push_back(bar->bossNameText->text);
            watch.barFills.push_back(bar->BossHpBar->fillAmount);
            const Corvex::UnitAI& boss = *bar->BossAI;
            watch.bossShares.push_back(boss.hitPoint / boss.GetFullHitPoint());
            const auto start = cameIn_.find(bar->BossAI.get());
            watch.bossTravel.push_back(
                start == cameIn_.end() ? 0.0f : glm::distance(start->second, boss.transform()->position()));
        }
    }

    // After a boss row ends: its bars at once, its hazards kSettle seconds later.
    void Settle(const SpawnControler& director, float now) {
        for (auto& [row, watch] : rows) {
            if (!watch.heldFullTime || watch.hazardsOutAfterSettle) {
                continue;
            }
            if (!ended_.count(row) && director.IsEndWave) {
                ended_[row] = now;
                watch.barsAfterEnd = BossHpControl::instant->ListUiHp.size();
            }
            if (ended_.count(row) && now - ended_[row] >= kSettle) {
                size_t out = 0;
                for (const char* hazard : kHazards) {
                    out += OutOf(hazard);
                }
                watch.hazardsOutAfterSettle = out;
            }
        }
    }

    void EnterDoubleBossGate(SpawnControler& director) {
        for (const auto& gate : director.listGateWay) {
            if (gate && gate->ColliderEnabled() && gate->_eNextWave == ENextWaveType::x2Boss) {
                if (Corvex::UnitPlayer* tank = Corvex::GameControl::GetPlayer()) {
                    tank->transform()->SetPosition(gate->transform()->position());
                }
                gate->TankEntered();
                return;
            }
        }
    }

    test_support::ScriptedRunDriver plain_;
    std::map<int, float> holdStart_;
    std::map<int, float> ended_;
    std::map<const Corvex::UnitAI*, glm::vec3> cameIn_;
};

class BossRowsScenarioTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        engine.AddSystem(&tweens);
        UserData profile = MyUserData::LoadUserData();
        profile.IsFirstPlay = false;
        profile.LastUnlockChapter = 1;
        profile.CurrentSelectChapter = 1;
        MyUserData::SaveUsetData(profile);
    }
    void TearDown() override {
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        RunTest::TearDown();
    }
    void Play(float limitSeconds) {
        ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
        const int frames = static_cast<int>(limitSeconds * 30);
        for (int frame = 0; frame < frames && !driver.Done(); ++frame) {
            engine.Tick(1.0f / 30.0f);
            driver.Step();
        }
    }
    rs::TweenSystem tweens;
    BossRowDriver driver;
};

TEST_F(BossRowsScenarioTest, BossRowsFightWithTheirBehavioursAndLeaveNothingOutOfThePool) {
    Play(900);
    ASSERT_TRUE(driver.Done());

    const RowWatch& first = driver.rows.at(kFirstBossRow);
    EXPECT_EQ(first.barNames, std::vector<std::string>{"Citadel"});
    for (const char* hazard : {"DropMarker", "CastFx", "RingEmitter", "PoisonPool", "BossBullet"}) {
        EXPECT_GT(first.mostOut.at(hazard), 0u) << hazard;
    }

    const RowWatch& second = driver.rows.at(kDoubleBossRow);
    EXPECT_EQ(second.barNames, (std::vector<std::string>{"Juggernaut", "Juggernaut"}));
    for (const char* hazard : {"DropMarker", "CastFx", "VolleyDrop", "BossBullet"}) {
        EXPECT_GT(second.mostOut.at(hazard), 0u) << hazard;
    }
    // Both bosses summon four at once, counted into the wave before any of them is placed.
    EXPECT_EQ(second.plannedAtFirstSummons, 2 + 2 * 4);
    EXPECT_EQ(second.minionsInAtFirstSummons, 0);
    EXPECT_GE(second.minionsSeen.size(), 8u);
    EXPECT_NEAR(second.minionHp, 0.03f * second.summonerFullHp, 0.01f);

    for (const RowWatch* row : {&first, &second}) {
        EXPECT_TRUE(row->heldFullTime);
        ASSERT_EQ(row->barFills.size(), row->bossShares.size());
        for (size_t i = 0; i < row->barFills.size(); ++i) {
            EXPECT_LT(row->bossShares[i], 0.9f);
            EXPECT_NEAR(row->barFills[i], std::clamp(row->bossShares[i], 0.0f, 1.0f), 0.01f);
            EXPECT_GT(row->bossTravel[i], 1.0f);
        }
        EXPECT_EQ(row->barsAfterEnd, std::optional<size_t>(0));
        EXPECT_EQ(row->hazardsOutAfterSettle, std::optional<size_t>(0));
    }
}

}  // namespace
}  // namespace enemies_test
