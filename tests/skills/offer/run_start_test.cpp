/*
 * Checks what a run holds when it starts: the equipped gun, the ready list, cleared skill and
 * combination state, and the item list in the profile. Each test saves a weapon record and may
 * give a skill a handler, then enters the arena, which is where the controller reads both. The
 * skill database lives on between entries, so a second entry in one test shows what the start
 * resets.
 */
#include "core/services/MyEventManager.h"
#include "skills/SkillArena.h"
#include "support/DevLogLines.h"

namespace skills_test {
namespace {

constexpr EWeaponType kFamilies[] = {
    EWeaponType::Cannon,     EWeaponType::MachineGun, EWeaponType::HellFire,    EWeaponType::LaserBeam,
    EWeaponType::DragonFire, EWeaponType::IceCannon,  EWeaponType::MultiMissile};

using RunStartTest = SkillArena;

TEST_F(RunStartTest, EachFamilysGunIsOwnedAtLevelOneWithOneHandlerBeforeTheFirstOffer) {
    for (const EWeaponType family : kFamilies) {
        SCOPED_TRACE(static_cast<int>(family));
        // A family's value is one more than its gun's position in the skill list: LaserBeam is 4
        // and its gun stands at 3. The order of kFamilies plays no part.
        const int position = static_cast<int>(family) - 1;
        // The loop shares one fixture, so the last family's record would otherwise still be there
        // as a second weapon.
        records.clear();
        EquipWeapon(family);
        // Given before the arena is entered, because the gun is granted and its handler made
        // during the start itself.
        GiveHandler(database->listGameSkill[position].SkillID);
        EnterArena();

        const GameSkill& gun = database->listGameSkill[position];
        EXPECT_EQ(offer->WeaponSkill, &gun);
        EXPECT_EQ(gun.SkillLevel, 1);
        EXPECT_TRUE(gun.IsObjActive);
        ASSERT_EQ(offer->ListActiveSkill.size(), 1u);
        EXPECT_EQ(offer->ListActiveSkill[0], &gun);
        EXPECT_EQ(offer->SelectedActiveSKill, std::vector<GameSkill*>{const_cast<GameSkill*>(&gun)});
        const std::vector<TestSkillHandler*> handlers = Handlers(gun.SkillID);
        ASSERT_EQ(handlers.size(), 1u);
        ASSERT_EQ(handlers[0]->applied.size(), 1u);
        EXPECT_EQ(handlers[0]->applied[0].level, 1);
        EXPECT_TRUE(offer->UIActiveImages[0]->gameObject()->activeSelf())
            << "the gun fills the first active slot";
        EXPECT_FALSE(offer->UIActiveImages[1]->gameObject()->activeSelf());
        EXPECT_FALSE(offer->PopupShown());
    }
}

TEST_F(RunStartTest, TheReadyListHoldsTheGunThenActiveThenBuffSkillsInListOrder) {
    EquipWeapon(EWeaponType::LaserBeam);
    EnterArena();

    std::vector<GameSkill*> expected{&database->listGameSkill[3]};
    // The outer loop over kinds puts all actives before all buffs; the inner one keeps list order
    // within each. The other six guns match neither kind and stay out.
    for (const EGameSkillType kind : {EGameSkillType::ActiveSkill, EGameSkillType::BuffSkill}) {
        for (GameSkill& skill : database->listGameSkill) {
            if (skill.skillType == kind) {
                expected.push_back(&skill);
            }
        }
    }
    EXPECT_EQ(offer->AllReadyGameskill, expected);
    EXPECT_EQ(expected.size(), 28u) << "one gun, 15 active and 12 buff skills";
}

TEST_F(RunStartTest, TheNextRunStartsWithLevelsAtZeroFlagsClearAndCombinationsUnmade) {
    EquipWeapon(EWeaponType::Cannon);
    GiveHandler(7);
    EnterArena();
    // The gun is already owned, so 22 alone completes the pair of combination 0. Skill 7 is then
    // chosen twice to reach level 2, leaving levels, flags and a combination for the next start to
    // clear.
    MyEventManager::OnChooseSkillEvent(22);  // completes the cannon's pair
    MyEventManager::OnChooseSkillEvent(7);
    MyEventManager::OnChooseSkillEvent(7);
    ASSERT_TRUE(database->ListCombineSkills[0].IsSpawn);
    ASSERT_EQ(database->FindSkill(7)->SkillLevel, 2);

    EnterArena();
    for (const GameSkill& skill : database->listGameSkill) {
        // The gun is the one exception to the reset, since the new start grants it again at level
        // 1. Only skill 7 was given a handler, so IsObjActive stays false even for the gun.
        const bool gun = &skill == &database->listGameSkill[0];
        EXPECT_EQ(skill.SkillLevel, gun ? 1 : 0) << skill.Name;
        EXPECT_EQ(skill.IsActive, gun) << skill.Name;
        EXPECT_EQ(skill.IsObjActive, false) << skill.Name << ": the gun has no template here";
        EXPECT_EQ(skill.SkillOrderID, -1);
    }
    for (const CombineSkill& combination : database->ListCombineSkills) {
        EXPECT_FALSE(combination.IsSpawn) << combination.CombineName;
        EXPECT_FALSE(combination.Skill1Select) << "one owned skill is no pair to check";
        EXPECT_FALSE(combination.Skill2Select);
    }
    EXPECT_TRUE(combine->ListCombineArealy.empty());
    EXPECT_EQ(Handlers(7).size(), 0u) << "the last run's handler went with its scene";
}

TEST_F(RunStartTest, AnEmptyProfileListIsFilledFromTheStoredItemList) {
    EquipWeapon(EWeaponType::IceCannon);
    UserData profile = MyUserData::LoadUserData();
    // Empties the profile's own list while the stored item list keeps the ice cannon. Finding that
    // gun at position 5 afterwards proves the start filled the profile from the store.
    profile.ListAllItem.clear();
    MyUserData::SaveUsetData(profile);
    EnterArena();

    EXPECT_EQ(MyUserData::LoadUserData().ListAllItem, records);
    EXPECT_EQ(offer->WeaponSkill, &database->listGameSkill[5]);
}

TEST_F(RunStartTest, ADeletedOrMissingWeaponRecordFallsBackToTheFirstGunWithALogLine) {
    struct Case {
        const char* name;
        bool deletedWeapon;
    };
    for (const Case& c : {Case{"deleted", true}, Case{"missing", false}}) {
        SCOPED_TRACE(c.name);
        records.clear();
        if (c.deletedWeapon) {
            EquipWeapon(EWeaponType::DragonFire, true);
        } else {
            // Saves an empty list, so there is no record at all, whereas the other case has a
            // dragon fire record marked as deleted. Both must end with the gun at position 0.
            SaveItems();
        }
        // Built before the arena is entered so that it catches the line logged during the start.
        rs::test::DevLogLines lines;
        EnterArena();
        EXPECT_EQ(offer->WeaponSkill, &database->listGameSkill[0]);
        EXPECT_EQ(database->listGameSkill[0].SkillLevel, 1);
        EXPECT_EQ(database->listGameSkill[4].SkillLevel, 0);
        EXPECT_EQ(offer->AllReadyGameskill.front(), &database->listGameSkill[0]);
        EXPECT_EQ(lines.Count("no equipped weapon record"), 1);
    }
}

}  // namespace
}  // namespace skills_test
