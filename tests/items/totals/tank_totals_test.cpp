/*
 * Checks the tank's damage and hit-point totals at two levels. The first test passes hand-built
 * item data and item strings straight to TankTotals::Compute. The fixture tests open the inventory
 * tab instead, drive it through MyEventManager and the saved reward flag, and read back texts,
 * markers and the preview model. They depend on the order of events and waits, because a change in
 * the scene's first half second is shown differently from a later one.
 */
#include <gtest/gtest.h>

#include "items/inventory/InventoryTabFixture.h"

namespace items_test {
namespace {

// Builds one item definition with its slots in the order given; without abilities the slot list
// stays empty.
MyIten Entry(EAttibute effect, float value, std::vector<std::pair<EItemSkill, float>> abilities = {}) {
    MyIten entry;
    entry.ItemEffect = effect;
    entry.EffectValue = value;
    for (const auto& [kind, amount] : abilities) {
        ItemSkill slot;
        slot.SkillType = kind;
        slot.SkillEffect = amount;
        entry.AbilitySlot.push_back(slot);
    }
    return entry;
}

// One row of the table: rarity scales the item's value and limits how many slots count, queen
// turns the rescue reward on, and damage and hitPoints are the exact totals expected.
struct TotalsCase {
    const char* name;
    MyIten entry;
    int rarity;
    bool queen;
    float damage;
    float hitPoints;
};

TEST(TankTotalsCompute, EquippedItemsMakeTheTotals) {
    const float goodForty = 40 / 1.4f;  // a GOOD item of value 40
    // The expected figures fit base + value x (1 + counting slots), with a base of 3 damage and
    // 100 hit points. GOOD multiplies a value by 1.4, so the third row gives 3 + 40 x 1.1 = 47.
    // DIVINE multiplies by 1.4 five times, which is 5.37824, so its row gives 100 + 10 x (1 + 4) =
    // 150; a fifth slot would make it 160. In the rounding rows the scaled value 1.4 counts as 1,
    // giving 3 + 1 x 9.5 = 12.5, and halves go to the even number.
    const TotalsCase cases[] = {
        {"bare tank", Entry(EAttibute::Att, 0), 0, false, 3, 100},
        {"bare tank with the rescue reward", Entry(EAttibute::Att, 0), 0, true, 53, 400},
        {"Att 40 with its ATKBUFF slot at GOOD",
         Entry(EAttibute::Att, goodForty, {{EItemSkill::ATKBUFF, 0.1f}}), 1, false, 47, 100},
        {"the same at NOMAL: no slot counts", Entry(EAttibute::Att, 40, {{EItemSkill::ATKBUFF, 0.1f}}), 0,
         false, 43, 100},
        {"DIVINE counts four slots",
         Entry(EAttibute::Hp, 10 / 5.37824f,
               {{EItemSkill::HPBUFF, 1},
                {EItemSkill::HPBUFF, 1},
                {EItemSkill::HPBUFF, 1},
                {EItemSkill::HPBUFF, 1},
                {EItemSkill::HPBUFF, 1}}),
         5, false, 3, 150},
        {"12.5 rounds to 12", Entry(EAttibute::Att, 1, {{EItemSkill::ATKBUFF, 8.5f}}), 1, false, 12, 100},
        {"13.5 rounds to 14", Entry(EAttibute::Att, 1, {{EItemSkill::ATKBUFF, 9.5f}}), 1, false, 14, 100},
        {"speed adds to neither", Entry(EAttibute::MSpeed, 50, {{EItemSkill::MOVEBUFF, 1}}), 1, false, 3,
         100},
    };
    for (const TotalsCase& row : cases) {
        MyGameData data;
        data.AllItemData = {row.entry};
        // The item is listed twice, and only the first string has the fifth argument set. The
        // totals count that copy alone: with both, the NOMAL row would give 83 instead of 43.
        const std::vector<std::string> list = {
            *GetItemValue::NewItemString(0, 0, 1, row.rarity, true, false),
            *GetItemValue::NewItemString(1, 0, 1, row.rarity, false, false)};
        // An effect value of 0 marks a row without items, for which Compute gets an empty list.
        const bool bare = row.entry.EffectValue == 0;
        const TankTotals::Totals totals =
            TankTotals::Compute(bare ? std::vector<std::string>{} : list, data, row.queen);
        EXPECT_EQ(totals.damage, row.damage) << row.name;
        EXPECT_EQ(totals.hitPoints, row.hitPoints) << row.name;
    }
}

class TankTotalsTabTest : public InventoryTabTest {
protected:
    TankTotals& Totals() const { return *tab->Totals; }
    // Counts active children only, so a marker that is switched off but still attached is left
    // out.
    int Markers() const {
        const rs::Transform* place = Totals().UpDamagePos.get();
        int shown = 0;
        for (int child = 0; child < place->childCount(); ++child) {
            shown += place->GetChild(child)->gameObject()->activeSelf() ? 1 : 0;
        }
        return shown;
    }
    // Takes the last child, active or not, and gives null when there is none; the tests check the
    // count or the pointer before reading through it.
    const UpDownDmgEffect* LastMarker() const {
        const rs::Transform* place = Totals().UpDamagePos.get();
        return place->childCount() > 0
                   ? place->GetChild(place->childCount() - 1)->gameObject()->GetComponent<UpDownDmgEffect>()
                   : nullptr;
    }
};

TEST_F(TankTotalsTabTest, TheTabShowsTheTotalsAndThePower) {
    SeedList({});
    OpenTab();
    EXPECT_EQ(Totals().TextDamage->text, "3");
    EXPECT_EQ(Totals().TextHP->text, "100");
    // Both expected powers fit twice the damage plus half the hit points: 2 x 3 + 100 / 2 = 56
    // here, and 2 x 53 + 400 / 2 = 306 with the reward.
    EXPECT_FLOAT_EQ(Totals().GetTotalpow(), 56);
    EXPECT_FLOAT_EQ(service->GetTotalDamage(), 3) << "the service's readers see the same totals";
    EXPECT_FLOAT_EQ(service->GetTotalpow(), 56);
    rs::SaveStore::Default().SetBool(KeySave::QueenReward, true);
    MyEventManager::OnChangeTabHome(1);
    EXPECT_EQ(Totals().GetTotalDamage(), 53);
    EXPECT_EQ(Totals().GetTotalHP(), 400);
    EXPECT_FLOAT_EQ(Totals().GetTotalpow(), 306);
}

TEST_F(TankTotalsTabTest, NoMarkerInTheScenesFirstHalfSecond) {
    SeedList(StarterPlus({{13, 2}}));
    OpenTab();
    const std::string before = Totals().TextHP->text;
    service->addItemByID(13, 2);  // nothing changes the totals by adding
    MyEventManager::OnClickEquipClickEvt(6);
    EXPECT_EQ(Markers(), 0);
    EXPECT_NE(Totals().TextHP->text, before) << "the text jumps to the new total";
    // Moves past the first half second, so the next change of totals can show a marker.
    Seconds(0.6f);
    MyEventManager::OnClickEquipClickEvt(1);  // the starter core again: hit points fall
    EXPECT_EQ(Markers(), 1) << "a change of hit points alone shows its marker at once";
    ASSERT_NE(LastMarker(), nullptr);
    EXPECT_FALSE(LastMarker()->IsUp);
    EXPECT_TRUE(Shown(LastMarker()->HpSprite.get()));
    EXPECT_FALSE(Shown(LastMarker()->AtkSprite.get()));
    Seconds(2.2f);
    EXPECT_EQ(Markers(), 0) << "a marker lives 2 s";
}

TEST_F(TankTotalsTabTest, WhenBothChangeTheHitPointMarkerFollowsASecondLater) {
    SeedList({});
    OpenTab();
    Seconds(0.6f);
    rs::SaveStore::Default().SetBool(KeySave::QueenReward, true);
    Totals().TextDamage->text = "...";  // a placeholder on screen changes nothing
    MyEventManager::OnChangeTabHome(1);
    ASSERT_EQ(Markers(), 1);
    // 53 - 3 = 50: the difference cannot come from the text on screen, which held no number.
    EXPECT_EQ(LastMarker()->DamageTxt->text, "+ 50");
    EXPECT_TRUE(Shown(LastMarker()->AtkSprite.get()));
    Seconds(0.3f);
    const int rolled = std::stoi(Totals().TextDamage->text);
    EXPECT_GT(rolled, 3) << "the number rolls up";
    EXPECT_LT(rolled, 53);
    Seconds(0.5f);
    EXPECT_EQ(Totals().TextDamage->text, "53");
    EXPECT_EQ(Markers(), 1) << "the hit-point marker waits";
    // This is 1.1 s after the change. The first marker lives 2 s and still counts, so the delayed
    // one makes two.
    Seconds(0.3f);
    ASSERT_EQ(Markers(), 2);
    EXPECT_EQ(LastMarker()->DamageTxt->text, "+ 300");
    EXPECT_TRUE(Shown(LastMarker()->HpSprite.get()));
    EXPECT_EQ(Totals().TextHP->text, "400") << "the delayed marker does not roll the number";
}

TEST_F(TankTotalsTabTest, TheTotalsPanelPulses) {
    SeedList({});
    OpenTab();
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Totals().TankInfoWarp->localScale().x, 1) << "the first build's pulse is over";
    // The totals are unchanged here, so the tab event alone starts the pulse; six frames later the
    // panel is still enlarged.
    MyEventManager::OnChangeTabHome(1);
    Frames(6);
    EXPECT_GT(Totals().TankInfoWarp->localScale().x, 1.05f);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Totals().TankInfoWarp->localScale().x, 1);
}

TEST_F(TankTotalsTabTest, ThePreviewShowsTheWeaponsTankSwinging) {
    SeedList(StarterPlus({{8, 1}}));
    OpenTab();
    const rs::GameObject* first = TankUi::_instant->shownModel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->layer(), TankUi::kPreviewLayer);
    Seconds(0.1f);
    EXPECT_LT(first->transform()->localScale().x, 0.05f) << "the scale-in waits 0.2 s";
    // At 0.9 s the scale-in is over and the model has the size of the TankScale object.
    Seconds(0.8f);
    EXPECT_NEAR(first->transform()->localScale().x, TankUi::_instant->TankScale->localScale().x, 0.01f);
    const float yaw = first->transform()->localEulerAngles().y;
    Seconds(1);
    EXPECT_GT(std::abs(first->transform()->localEulerAngles().y - yaw), 3) << "it swings";

    TankUi::_instant->PlaceTank(2);  // Hell Fire's family 3
    // Checked one frame after the call, the count of 2 means that the earlier model has left
    // TankPlace.
    Frames(1);
    EXPECT_EQ(TankUi::_instant->TankPlace->childCount(), 2) << "the pose marker and one model";
    EXPECT_NEAR(TankUi::_instant->shownModel()->transform()->localScale().x,
                TankUi::_instant->TankScale->localScale().x, 0.01f)
        << "a placed model scales in only after an equip asked for it";
}

}  // namespace
}  // namespace items_test
