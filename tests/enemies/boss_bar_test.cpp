/*
 * Checks the boss bar area on a small hand-built HUD. Raising the boss spawn event adds a bar
 * cloned from an inactive template, the bar then follows its boss's share of hit points, and
 * RemoveUiHp clears the list when the wave ends. Bars are looked up by their position in ListUiHp,
 * and frames are stepped wherever an update or a destruction has to take effect first.
 */
#include <utility>

#include <gtest/gtest.h>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Sprite.h"
#include "run/RunFixture.h"
#include "run/bosses/BossHpControl.h"
#include "run/bosses/BossHpItem.h"
#include "run/bosses/DuelAvatarSource.h"
#include "run/request/PlayModeControl.h"

namespace enemies_test {
namespace {

using Corvex::UnitAI;

// Supplies a known sprite as the duel opponent's avatar, so a test can compare addresses to see
// that the bar shows this very one.
class StandInDuelSpawner : public DuelAvatarSource {
public:
    rs::Sprite avatar;
    const rs::Sprite* DuelUserAvata() const override { return &avatar; }
};

// A HUD bar area with its authored bar: name text, fill image and avatar image as children.
class BossBarTest : public run_test::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        rs::GameObject* bar = rs::GameObject::Create("BossBar");
        // The bar is a template: kept inactive, it is not displayed itself and serves as the
        // source for the bars added later.
        bar->SetActive(false);
        auto* item = bar->AddComponent<BossHpItem>();
        item->bossNameText = Child(bar, "Name")->AddComponent<rs::Text>();
        item->BossHpBar = Child(bar, "Fill")->AddComponent<rs::UiImage>();
        item->DuelAvata = Child(bar, "Avatar")->AddComponent<rs::UiImage>();
        area = rs::GameObject::Create("BossBars")->AddComponent<BossHpControl>();
        // The template has to be in place before a boss is announced, because the area adds its
        // bar while handling the event.
        area->_bossHpItem = item;
        Corvex::HookSlot<DuelAvatarSource>::Install(&duel);
    }
    void TearDown() override {
        Corvex::HookSlot<DuelAvatarSource>::Uninstall(&duel);
        RunTest::TearDown();
    }
    static rs::GameObject* Child(rs::GameObject* parent, const char* name) {
        rs::GameObject* child = rs::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    UnitAI* Boss(const char* name, float hitPoints, float full) {
        rs::GameObject* object = rs::GameObject::Create(name);
        object->SetActive(false);
        UnitAI* boss = object->AddComponent<UnitAI>();
        boss->unitName = name;
        boss->isBoss = true;
        boss->hitPointFull = full;
        boss->startHitPointAtFull = false;
        boss->hitPoint = hitPoints;
        boss->useDropManager = false;
        boss->moveSpeed = 0;
        object->SetActive(true);
        // Hit points are written again after activation, so the unit holds the requested value
        // whatever its start-up did to the one set before.
        boss->hitPoint = hitPoints;
        return boss;
    }
    // at() throws on a missing index, but an entry whose bar was destroyed stays in the list, so
    // callers must know the bar is alive.
    BossHpItem* Bar(size_t i) const { return area->ListUiHp.at(i)->GetComponent<BossHpItem>(); }
    float Fill(size_t i) const { return Bar(i)->BossHpBar->fillAmount; }

    BossHpControl* area = nullptr;
    StandInDuelSpawner duel;
};

TEST_F(BossBarTest, BarFillsWithTheBossShareAndStaysEmptyAfterItsDeathUntilTheWaveEnds) {
    UnitAI* boss = Boss("Warden", 750, 1000);
    MyEventManager::EvtBossSpawn.Raise(boss);
    Frames(1);
    ASSERT_EQ(area->ListUiHp.size(), 1u);
    EXPECT_FLOAT_EQ(Fill(0), 0.75f);
    EXPECT_EQ(Bar(0)->bossNameText->text, "Warden");
    EXPECT_EQ(Bar(0)->transform()->parent(), area->transform());
    boss->hitPoint = 0;
    boss->gameObject()->SetActive(false);  // back in the pool, not destroyed
    Frames(2);
    // A boss returned to the pool keeps its bar, now at zero; the bar goes when the wave ends.
    ASSERT_TRUE(area->ListUiHp[0]);
    EXPECT_FLOAT_EQ(Fill(0), 0);
    area->RemoveUiHp();
    Frames(1);
    EXPECT_TRUE(area->ListUiHp.empty());
    // The search includes inactive objects, so the hidden template is counted and a leftover bar
    // would make two.
    EXPECT_TRUE(engine.world().FindObjectsOfType<BossHpItem>(true).size() == 1u);  // the template only
}

TEST_F(BossBarTest, TwoBossesTwoBarsInSpawnOrderAndADisabledAreaAddsNone) {
    MyEventManager::EvtBossSpawn.Raise(Boss("First", 10, 10));
    MyEventManager::EvtBossSpawn.Raise(Boss("Second", 5, 10));
    Frames(1);
    ASSERT_EQ(area->ListUiHp.size(), 2u);
    EXPECT_EQ(Bar(0)->bossNameText->text, "First");
    EXPECT_EQ(Bar(1)->bossNameText->text, "Second");
    EXPECT_FLOAT_EQ(Fill(1), 0.5f);
    area->gameObject()->SetActive(false);
    MyEventManager::EvtBossSpawn.Raise(Boss("Third", 5, 10));
    // No frame is needed here, since a bar would have been added during Raise itself.
    EXPECT_EQ(area->ListUiHp.size(), 2u);
    EXPECT_EQ(BossHpControl::instant.get(), area);
}

TEST_F(BossBarTest, AvatarShowsOnlyInADuel) {
    auto* request = rs::GameObject::Create("PlayModeControl")->AddComponent<PlayModeControl>();
    for (const auto& [mode, shown] :
         {std::pair{MyPlayMode::DuelMode, true}, std::pair{MyPlayMode::NomalMode, false}}) {
        // The mode is set before the event because the bar decides on the avatar while it is being
        // created.
        request->_PlayMode = mode;
        MyEventManager::EvtBossSpawn.Raise(Boss("Rival", 10, 10));
        // Bars from both passes pile up in the same area, so the newest is the last one.
        BossHpItem* bar = Bar(area->ListUiHp.size() - 1);
        EXPECT_EQ(bar->DuelAvata->gameObject()->activeSelf(), shown);
        if (shown) {
            EXPECT_EQ(bar->DuelAvata->sprite, &duel.avatar);
        }
    }
}

TEST_F(BossBarTest, DestroyedBossTakesItsBarWithoutBeingReadAndTheWaveEndSkipsIt) {
    UnitAI* boss = Boss("Gone", 10, 10);
    MyEventManager::EvtBossSpawn.Raise(boss);
    MyEventManager::EvtBossSpawn.Raise(Boss("Stays", 10, 10));
    Frames(1);
    rs::Destroy(boss->gameObject());
    Frames(2);
    // The entry turns empty but keeps its place, so the second boss's bar is still at index 1.
    EXPECT_FALSE(area->ListUiHp[0]);
    EXPECT_TRUE(area->ListUiHp[1]);
    // The list now holds one dead and one live entry, and clearing has to cope with both.
    area->RemoveUiHp();
    Frames(1);
    EXPECT_TRUE(area->ListUiHp.empty());
    area->RemoveUiHp();  // an empty list does nothing
}

}  // namespace
}  // namespace enemies_test
