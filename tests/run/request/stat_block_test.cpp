/*
 * Checks how the run controller turns equipped items, skill tree levels and saved flags into the
 * stats of a run. A test fills the catalogue and the save store first, because StartRun reads them
 * while it builds the controller; it then compares the sums on run with what reached the tank.
 * Tests that start several runs destroy the world in between, so that each run gets a new
 * controller. The last tests follow the controller's first frame and its role as the damage
 * model's hook.
 */
#include <glm/glm.hpp>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/ObjectPoolManager.h"
#include "platform/audio/SoundPlayer.h"
#include "run/ControllerFixture.h"

namespace run_test {
namespace {

using Kind = EItemSkill;

TEST_F(ControllerTest, WithoutItemsTheRunHasTheBaseStatsAndTheFirstWeapon) {
    StartRun();
    EXPECT_EQ(run->BaseDamage, 3);
    EXPECT_EQ(run->BaseHP, 100);
    for (int kind = 0; kind < InGameControler::kItemSumCount; ++kind) {
        EXPECT_EQ(run->ItemSum(static_cast<Kind>(kind)), 0) << kind;
    }
    // With no weapon equipped the index is 0, which is also the position of the tank's weapon in
    // AllWeapons.
    EXPECT_EQ(run->GetTankWPID(), 0);
    ASSERT_EQ(tank->weaponList.size(), 1u);
    EXPECT_EQ(tank->weaponList[0]->weaponName, database->AllWeapons[0]->weaponName);
    EXPECT_EQ(InGameControler::Instance.get(), run);
}

TEST_F(ControllerTest, AnItemAddsOneAbilitySlotPerRarityUpToFour) {
    struct Case {
        EItemRarity rarity;
        int slotsAdded;
        int divineLines;
    };
    // The rarity decides how many of the item's abilities count: none at NOMAL, the first two at
    // EPIC, four at DIVINE.
    for (const Case& c :
         {Case{EItemRarity::NOMAL, 0, 0}, Case{EItemRarity::EPIC, 2, 0}, Case{EItemRarity::DIVINE, 4, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        // Five abilities are one more than the highest rarity can use, so the upper limit is
        // tested as well.
        const int item = AddCatalogueItem(EItemType::Gear, EAttibute::AttSpeed, 0,
                                          {{Kind::COOLDOWN, 0.1f},
                                           {Kind::EXPBUFF, 0.2f},
                                           {Kind::REROOL1, 1},
                                           {Kind::HPLOWDMG10, 0.3f},
                                           {Kind::ATKBYLV, 5}});
        records.clear();
        Equip(item, static_cast<int>(c.rarity));
        // Emptying the captured log here keeps lines from the previous rarity out of this case's
        // LogCount.
        logText.str("");
        StartRun();
        const float expected[] = {0.1f, 0.2f, 1, 0.3f};
        const Kind kinds[] = {Kind::COOLDOWN, Kind::EXPBUFF, Kind::REROOL1, Kind::HPLOWDMG10};
        // At EPIC, slots 0 and 1 must read 0.1 and 0.2, while slots 2 and 3 stay at 0 although the
        // item lists them.
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_FLOAT_EQ(run->ItemSum(kinds[slot]), slot < c.slotsAdded ? expected[slot] : 0) << slot;
        }
        EXPECT_EQ(run->Item_ATKBYLV, 0);  // a fifth slot is never used
        EXPECT_EQ(LogCount("Divine No Ability Slot"), c.divineLines);
        engine.world().DestroyAll();
    }
}

TEST_F(ControllerTest, ItemStatsAndTreeLevelsMakeTheRoundedBaseValues) {
    struct Case {
        const char* name;
        float damageItem;  // an Att item's value at level 1
        float hpFraction;  // an HPBUFF ability on a GOOD item
        int damageTree;
        bool queenReward;
        float damage;
        float hp;
    };
    // Damage starts at 3 and hit points at 100. Flat item damage is added before the tree's
    // percentage: (3 + 7) x 1.10 = 11. The two halves show that rounding goes to the even
    // neighbour, so 102.5 drops to 102 while 103.5 climbs to 104. The rescue reward adds 50 damage
    // and 300 hit points.
    const Case cases[] = {
        {"attack 7 and tree Damage 10", 7, 0, 10, false, 11, 100},
        {"102.5 rounds to 102", 0, 0.025f, 0, false, 3, 102},
        {"103.5 rounds to 104", 0, 0.035f, 0, false, 3, 104},
        // 3 x 1.5 = 4.5 rounds to 4 before the reward's 50.
        {"rescue reward after rounding", 0, 0, 50, true, 54, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database->AllItemData.clear();
        records.clear();
        if (c.damageItem > 0) {
            Equip(AddCatalogueItem(EItemType::Weapon, EAttibute::Att, c.damageItem, {}, EWeaponType::Cannon));
        }
        if (c.hpFraction > 0) {
            // Rarity 1 opens the one slot that HPBUFF needs. The item's own value is 0, so hit
            // points move by the fraction alone.
            Equip(AddCatalogueItem(EItemType::Core, EAttibute::Hp, 0, {{Kind::HPBUFF, c.hpFraction}}), 1);
        }
        // The last case equips nothing, so the emptied list has to be saved explicitly to replace
        // the items of the case before it.
        SaveItems();
        std::vector<int> tree(10, 0);
        tree[1] = c.damageTree;
        SetSkillTree(tree);
        rs::SaveStore::Default().SetBool(KeySave::QueenReward, c.queenReward);
        StartRun();
        EXPECT_EQ(run->BaseDamage, c.damage);
        EXPECT_EQ(run->BaseHP, c.hp);
        EXPECT_EQ(run->ItemAbilityDamage, c.damage);
        EXPECT_EQ(run->ItemAbilityHP, c.hp);
        // The run's values are ready when StartRun returns; the tank's hit points are compared
        // after a frame has passed.
        Frames(1);
        EXPECT_EQ(tank->hitPointBase, c.hp);
        EXPECT_EQ(tank->hitPoint, c.hp);
        engine.world().DestroyAll();
    }
}

TEST_F(ControllerTest, TreeLevelsAddToTheirSums) {
    // The position in the list selects the stat. Positions 0 and 9 add whole units, and the others
    // checked here add a hundredth per level, so level 3 at position 2 gives 0.03. Position 1,
    // damage, stays at 0.
    SetSkillTree({2, 0, 3, 4, 5, 6, 7, 8, 5, 1});
    StartRun();
    EXPECT_EQ(run->Item_REVIAL1, 2);
    EXPECT_FLOAT_EQ(run->Item_ATTACKSPEED, 0.03f);
    EXPECT_FLOAT_EQ(run->Item_HPBUFF, 0.04f);
    EXPECT_FLOAT_EQ(run->Skill_Buff_HpRegen, 0.05f);
    EXPECT_FLOAT_EQ(run->Item_CRITCHANCEBUFF, 0.06f);
    EXPECT_FLOAT_EQ(run->Item_CRITBUFF, 0.07f);
    EXPECT_FLOAT_EQ(run->Item_MOVEBUFF, 0.08f);
    EXPECT_FLOAT_EQ(run->Item_COINBUFF, 0.05f);  // Lucky 5 raises coins and experience alike
    EXPECT_FLOAT_EQ(run->Item_EXPBUFF, 0.05f);
    EXPECT_EQ(run->Item_REROOL1, 1);
    // 10.8 is 10 x (1 + 0.08), so the movement sum has already reached the tank.
    EXPECT_FLOAT_EQ(tank->moveSpeed, 10.8f);
}

TEST_F(ControllerTest, DamagedOrOlderSavesAreSkippedWithALogLine) {
    const int weapon = AddCatalogueItem(EItemType::Weapon, EAttibute::Att, 5, {{Kind::ATKBUFF, 0.5f}},
                                        EWeaponType::MachineGun);
    const int broken =
        AddCatalogueItem(EItemType::Weapon, EAttibute::Att, 5, {}, static_cast<EWeaponType>(40));
    Equip(weapon, 3);       // LEGENDARY, but the entry has one ability slot only
    Equip(900);             // no such catalogue entry
    // Damaged digits: a catalogue index of -1, before the catalogue, at a rarity with ability slots.
    for (const char* record : {"00002-01001310", "00003-01001010"}) {
        records.push_back(record);
    }
    SaveItems();
    // Levels absent from a short list count as 0. The two present still apply: one revival and 10
    // percent damage.
    SetSkillTree({1, 10});  // an older profile with two levels
    StartRun();
    EXPECT_EQ(run->BaseDamage, 27);  // (3 + 14, the item at LEGENDARY) x (1 + 0.5 + 0.1) = 27.2
    EXPECT_EQ(run->Item_REVIAL1, 1);
    // The index is one below the weapon type's number, as type 40 giving 39 shows further down.
    EXPECT_EQ(run->GetTankWPID(), 1);
    EXPECT_EQ(LogCount("names no catalogue entry 900"), 1);
    EXPECT_EQ(LogCount("00002-01001310 names no catalogue entry -1"), 1);
    EXPECT_EQ(LogCount("00003-01001010 names no catalogue entry -1"), 1);
    EXPECT_EQ(LogCount("has no ability slot 1"), 1);
    EXPECT_EQ(LogCount("has no ability slot 2"), 1);
    ASSERT_EQ(tank->weaponList.size(), 1u);
    EXPECT_EQ(tank->weaponList[0]->weaponName, database->AllWeapons[1]->weaponName);
    engine.world().DestroyAll();

    Equip(broken);  // the last equipped weapon names no weapon entry
    StartRun();
    EXPECT_EQ(run->GetTankWPID(), 39);
    // An index beyond the weapon table leaves the tank without a weapon and logs a line; the run
    // itself still starts.
    EXPECT_TRUE(tank->weaponList.empty());
    EXPECT_EQ(LogCount("names no weapon entry 39"), 1);
}

TEST_F(ControllerTest, TheFirstFramePlacesOpeningOrbsAndSilencesTheRunForASecond) {
    rs::GameObject* orb = rs::GameObject::Create("ExpOrb");
    // The prefab is switched off so that the count below, which takes active objects only, sees
    // just the spawned copies.
    orb->SetActive(false);
    configure = [orb](InGameControler& c) { c.ExpPrefab = orb; };
    // 2.5 must produce three orbs: the fraction counts as a whole orb, unlike the rounding of the
    // base stats.
    Equip(AddCatalogueItem(EItemType::Energy, EAttibute::Att, 0, {{Kind::STARTEXP, 2.5f}}), 1);
    rs::SaveStore::Default().SetFloat(KeySave::KeyVolume, 0.4f);
    // Time is stopped beforehand to show that the first frame sets the scale back to 1.
    rs::Time::SetTimeScale(0);
    StartRun();
    Frames(1);
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(rs::SoundPlayer::Get().globalVolume(), 0.4f);

    int orbs = 0;
    for (const auto& object : engine.world().objects()) {
        if (object->name() == "ExpOrb" && object->activeInHierarchy()) {
            ++orbs;
            const glm::vec3 at = object->transform()->position();
            // Orbs lie on the ground in a ring around the origin, between 2.5 and 5.5 units out.
            EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), 4, 1.5f);
            EXPECT_EQ(at.y, 0);
        }
    }
    EXPECT_EQ(orbs, 3);

    for (const char* category : {"Audio In Game", "Main Weapon Audio"}) {
        EXPECT_EQ(rs::SoundPlayer::Get().CategoryVolume(category), 0) << category;
    }
    // The silence is bracketed: still 0 after 0.9 seconds, back to 1 after 1.1. The saved global
    // volume of 0.4 is separate from these category volumes.
    Seconds(0.9f);
    EXPECT_EQ(rs::SoundPlayer::Get().CategoryVolume("Audio In Game"), 0);
    Seconds(0.2f);
    for (const char* category : {"Audio In Game", "Main Weapon Audio"}) {
        EXPECT_EQ(rs::SoundPlayer::Get().CategoryVolume(category), 1) << category;
    }
}

TEST_F(ControllerTest, AbilityObjectsAreShownOnlyForTheirEquippedAbilities) {
    rs::GameObject* objects[3];
    for (rs::GameObject*& object : objects) {
        object = rs::GameObject::Create("ability");
    }
    // The lambda refers to the local array, so it has to run within this test, which StartRun
    // ensures.
    configure = [&objects](InGameControler& c) {
        c.ItemSkill_Shield = objects[0];
        c.ItemSkill_FireRoad = objects[1];
        c.ItemSkill_SHockWave = objects[2];
    };
    // The item's type is Shield but its ability is FIRERUN1. Only the fire road object may appear,
    // because the ability and not the item type selects it.
    Equip(AddCatalogueItem(EItemType::Shield, EAttibute::Hp, 0, {{Kind::FIRERUN1, 1}}), 1);
    StartRun();
    Frames(1);
    EXPECT_FALSE(objects[0]->activeSelf());
    EXPECT_TRUE(objects[1]->activeSelf());
    EXPECT_TRUE(run->IsItemFireRoad);
    EXPECT_FALSE(objects[2]->activeSelf());
}

TEST_F(ControllerTest, TheRunControllerIsTheDamageModelsHookWhileItLives) {
    using Slot = Corvex::HookSlot<Corvex::RunControllerHook>;
    StartRun();
    run->ImotalHoisinh = true;
    run->Skill_Buff_NefDmg = 0.3f;
    run->Skill_Buff_BulletSpeed = 0.2f;
    Corvex::RunControllerHook& hook = Slot::Get();
    EXPECT_TRUE(hook.ImotalHoisinh());
    EXPECT_FLOAT_EQ(hook.Skill_Buff_NefDmg(), 0.3f);
    EXPECT_FLOAT_EQ(hook.Skill_Buff_BulletSpeed(), 0.2f);
    EXPECT_TRUE(hook.IsLastHp());
    // Writes through the hook must land in the controller itself, not in a copy; the critical
    // count and kill tally below are checked the same way.
    hook.SetIsLastHp(false);
    EXPECT_FALSE(run->IsLastHp);
    hook.AddCritTime();
    EXPECT_EQ(run->CritTime, 1);
    hook.KillTally()->TotalKillNum += 4;
    EXPECT_EQ(run->TotalKillNum, 4);

    engine.world().DestroyAll();
    // Destroying the controller must also empty the slot, or the damage model would keep calling
    // into a dead object.
    EXPECT_FALSE(Slot::Installed());
    EXPECT_EQ(InGameControler::Instance.get(), nullptr);
}

}  // namespace
}  // namespace run_test
