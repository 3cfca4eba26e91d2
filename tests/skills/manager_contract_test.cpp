/*
 * Checks what the skill manager and its handlers owe each other, using test handlers that note
 * each level applied to them. A test registers its handlers with GiveHandler before it enters the
 * arena; the first choose event then creates the handler and later ones raise its level. The
 * volume tests go on to the damage side: a trigger volume tied to a handler, re-armed on a period,
 * meets an enemy or a box.
 */
#include "SkillArena.h"
#include "core/services/MyEventManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Time.h"
#include "skills/ColliderRearm.h"

namespace skills_test {
namespace {

using ManagerContractTest = SkillArena;

TEST_F(ManagerContractTest, ANewSkillMakesOneObjectUnderTheHolderItsRecordNames) {
    const ESkillHolderType kinds[] = {ESkillHolderType::None, ESkillHolderType::PosFollow,
                                      ESkillHolderType::PosRotFollow};
    for (const ESkillHolderType kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        GiveHandler(7, kind);
        // The arena is entered anew for each kind, and the handler of the round before must be
        // gone, or the count of one below would fail.
        EnterArena();
        MyEventManager::OnChooseSkillEvent(7);
        const std::vector<TestSkillHandler*> made = Handlers(7);
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0]->transform()->parent(), manager->HolderFor(kind));
        EXPECT_NE(manager->HolderFor(kind), nullptr);
    }
}

TEST_F(ManagerContractTest, LevelOnesRowIsAppliedBeforeTheFirstFrameAndLaterLevelsOnlyRaise) {
    GiveHandler(8);
    EnterArena();
    MyEventManager::OnChooseSkillEvent(8);
    TestSkillHandler* handler = Handlers(8).at(0);
    ASSERT_EQ(handler->applied.size(), 1u);
    EXPECT_TRUE(handler->applied[0].beforeFirstFrame);
    EXPECT_FLOAT_EQ(handler->DmgSkillLv, 0) << "level 1 keeps the template's factor";

    // Starts at level 2, hence the index level - 2: level 2 reads 0.5 and level 6 reads row[4],
    // which is 3.
    const float row[] = {0.5f, 1, 1.5f, 2, 3};
    for (int level = 2; level <= 6; ++level) {
        MyEventManager::OnChooseSkillEvent(8);
        Frames(1);
        EXPECT_FLOAT_EQ(handler->DmgSkillLv, row[level - 2]);
    }
    EXPECT_EQ(Handlers(8).size(), 1u) << "a skill above level 1 is never made again";
    // One entry from the creation at level 1 and one from each of the five upgrades.
    ASSERT_EQ(handler->applied.size(), 6u);
    EXPECT_EQ(handler->applied.back().level, 6);
    EXPECT_FALSE(handler->applied.back().beforeFirstFrame);
}

TEST_F(ManagerContractTest, EveryHandlerIgnoresAnotherSkillsUpgrade) {
    GiveHandler(9);
    GiveHandler(10);
    EnterArena();
    MyEventManager::OnChooseSkillEvent(9);
    MyEventManager::OnChooseSkillEvent(10);
    // The second choice of skill 10 is an upgrade, so its handler has two entries while that of
    // skill 9 keeps one.
    MyEventManager::OnChooseSkillEvent(10);
    EXPECT_EQ(Handlers(9).at(0)->applied.size(), 1u);
    EXPECT_EQ(Handlers(10).at(0)->applied.size(), 2u);
    // Raises the upgrade event alone, with an id that neither handler has.
    MyEventManager::OnClickUpgradeSkill(12345);
    EXPECT_EQ(Handlers(10).at(0)->applied.size(), 2u);
}

class VolumeTest : public SkillArena {
protected:
    // A handler's volume of radius 2 at the origin, re-armed every period.
    TestSkillVolume* MakeVolume(TestSkillHandler* handler, float period) {
        rs::GameObject* object = rs::GameObject::Create("Volume", handler->transform());
        // Kept inactive while it is put together, so the volume goes live with its radius, handler
        // and period already set.
        object->SetActive(false);
        object->AddComponent<rs::SphereCollider>()->radius = 2;
        auto* volume = object->AddComponent<TestSkillVolume>();
        volume->handler = handler;
        object->AddComponent<ColliderRearm>()->period = period;
        object->SetActive(true);
        return volume;
    }
};

TEST_F(VolumeTest, AnEnemyStayingInAVolumeOfPeriodPointThreeIsHitEveryPointSixAndNeverWhilePaused) {
    GiveHandler(15);
    EnterArena();
    MyEventManager::OnChooseSkillEvent(15);
    TestSkillHandler* handler = Handlers(15).at(0);
    tank->transform()->SetPosition({0, 0, -30});
    // Taken off its holder, the handler stays at the point set next, where the enemy stands,
    // whatever the holder does.
    handler->transform()->SetParent(nullptr, true);
    handler->transform()->SetPosition({0, 0, 20});
    PlaceEnemy({0, 0, 20});
    MakeVolume(handler, 0.3f);

    Seconds(3.05f);
    const std::vector<Hit>& record = hits.at(0);
    // Hits 0.6 apart leave room for five in 3.05 seconds even if the first comes as late as 0.6:
    // 0.6, 1.2, 1.8, 2.4 and 3.0.
    ASSERT_GE(record.size(), 5u);
    for (size_t i = 1; i < record.size(); ++i) {
        EXPECT_NEAR(record[i].time - record[i - 1].time, 0.6f, 0.051f) << "hit " << i;
    }
    // A copied number, since record refers to the live list and would grow along with it.
    const size_t before = record.size();
    rs::Time::SetTimeScale(0);
    // 120 frames of 0.05 make 6 seconds, time for ten hits if the pause did not hold.
    Frames(120, 0.05f);
    EXPECT_EQ(hits.at(0).size(), before) << "no hit while the game is paused";
    // The time scale is shared by the whole engine, so it is put back for whatever runs next.
    rs::Time::SetTimeScale(1);
}

TEST_F(VolumeTest, ABoxTakesTenMayDropAndSoundsWhileTheHandlerDealsNothing) {
    GiveHandler(16);
    EnterArena();
    MyEventManager::OnChooseSkillEvent(16);
    TestSkillHandler* handler = Handlers(16).at(0);
    tank->transform()->SetPosition({0, 0, -30});
    handler->transform()->SetParent(nullptr, true);
    handler->transform()->SetPosition({0, 0, 20});
    rs::GameObject* boxObject = rs::GameObject::Create("Box");
    boxObject->transform()->SetPosition({0, 0, 20});
    boxObject->AddComponent<rs::SphereCollider>()->radius = 0.5f;
    auto* box = boxObject->AddComponent<Corvex::Unit>();
    box->hitPointFull = 100;
    box->hitPoint = 100;
    auto* drop = boxObject->AddComponent<TestBoxDrop>();
    // Stands far outside the volume's radius of 2, so any damage to it would have to come from the
    // handler by another way.
    Corvex::UnitAI* bystander = PlaceEnemy({40, 0, 40});
    const int soundsBefore = heard().CountOf("WoodBoxHit");
    // A period of 10 seconds leaves no time to re-arm within three frames, so the box is struck
    // once: 100 - 10 = 90.
    MakeVolume(handler, 10);

    Frames(3);
    EXPECT_FLOAT_EQ(box->hitPoint, 90);
    EXPECT_EQ(drop->drops, 1);
    EXPECT_EQ(heard().CountOf("WoodBoxHit"), soundsBefore + 1);
    EXPECT_FLOAT_EQ(bystander->hitPoint, kEnemyHitPoints);
    EXPECT_TRUE(hits.at(0).empty());
}

}  // namespace
}  // namespace skills_test
