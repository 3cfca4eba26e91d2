#include <algorithm>
#include <map>
#include <numeric>

#include "core/services/ObjectPoolManager.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/Time.h"
#include "run/CollectibleItem.h"
#include "skills/SkillArena.h"
#include "skills/buffs/MagnetControl.h"

namespace skills_test {
namespace {

constexpr int kOrbSkill = 18;

// A skill orb reaching the tank's magnet around the frame its level-up popup comes up.
class PickKeptTest : public SkillArena {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        EquipWeapon(EWeaponType::Cannon);
    }
    void Enter() {
        EnterArena();
        offer->IsFirstSkillSelect = false;
        magnet = engine.world().FindObjectsOfType<MagnetControl>().front();
    }
    // Frames of dt from a pending level to its popup shown.
    int FramesToPopup(float dt) {
        Enter();
        run->LevelAvariable = 1;
        int frames = 0;
        while (!offer->PopupShown() && frames < 200) {
            Frames(1, dt);
            ++frames;
        }
        return frames;
    }
    // Frames of dt from the magnet's touch to the orb collected.
    int FramesOfPull(float dt) {
        Enter();
        CollectibleItem* orb = TouchSkillOrb();
        int frames = 0;
        while (orb->gameObject()->activeSelf() && frames < 200) {
            Frames(1, dt);
            ++frames;
        }
        return frames;
    }
    // A skill orb touching the magnet now, as its trigger reports it.
    CollectibleItem* TouchSkillOrb() {
        rs::GameObject* original =
            const_cast<rs::GameObject*>(rs::Assets::LoadTemplate("Prefab_Corvex/Pickups/SkillOrb"));
        auto* orb = ObjectPoolManager::Spawn(original, {50, 0, 50}, glm::quat(1, 0, 0, 0))
                        ->GetComponent<CollectibleItem>();
        orb->_gameSkill = *database->FindSkill(kOrbSkill);
        magnet->OnTriggerEnter(*orb->GetComponent<rs::Collider>());
        return orb;
    }
    int LevelsOwned() const {
        return std::accumulate(database->listGameSkill.begin(), database->listGameSkill.end(), 0,
                               [](int sum, const GameSkill& skill) { return sum + skill.SkillLevel; });
    }

    MagnetControl* magnet = nullptr;
};

// Whatever frame the orb's pull ends in, before, with or after the popup's, the popup stays up
// until the player picks a card, and both the orb's skill and the picked card gain their level.
TEST_F(PickKeptTest, AnOrbPulledInAroundTheLevelUpNeverTakesThatLevelsPick) {
    struct Row {
        float dt;
        int endAfterPopup;  // frames from the popup's frame to the frame the pull would end in
    };
    std::vector<Row> rows;
    for (const float dt : {1.0f / 60, 1.0f / 30, 0.05f}) {
        for (int offset = -3; offset <= 3; ++offset) {
            rows.push_back({dt, offset});
        }
    }
    std::map<float, std::pair<int, int>> measured;  // frames to the popup and of a pull, by step
    for (const Row& row : rows) {
        SCOPED_TRACE("dt " + std::to_string(row.dt) + ", pull ends " + std::to_string(row.endAfterPopup) +
                     " frames after the popup's");
        if (!measured.contains(row.dt)) {
            measured[row.dt] = {FramesToPopup(row.dt), FramesOfPull(row.dt)};
        }
        const auto [popupFrame, pullFrames] = measured[row.dt];
        // The touch comes that many frames after the level is pending, or before it when negative.
        const int touchAfterLevel = popupFrame + row.endAfterPopup - pullFrames;

        Enter();
        const int levelsBefore = LevelsOwned();
        if (touchAfterLevel < 0) {
            TouchSkillOrb();
            Frames(-touchAfterLevel, row.dt);
            run->LevelAvariable = 1;
        } else {
            run->LevelAvariable = 1;
            Frames(touchAfterLevel, row.dt);
            TouchSkillOrb();
        }
        Frames(popupFrame - std::max(touchAfterLevel, 0) + 3, row.dt);
        ASSERT_TRUE(offer->PopupShown()) << "the level's popup is up";
        Frames(30, row.dt);
        ASSERT_TRUE(offer->PopupShown()) << "and stays up with no card picked";
        EXPECT_EQ(rs::Time::timeScale(), 0);
        const std::vector<int> cards = CardIds();
        ASSERT_FALSE(cards.empty());
        const int pickedBefore = database->FindSkill(cards[0])->SkillLevel;

        script.TapKey(rs::KeyCode::Alpha1);
        Frames(1, row.dt);
        EXPECT_FALSE(offer->PopupShown()) << "the key picked the first card";
        EXPECT_EQ(rs::Time::timeScale(), 1);
        EXPECT_GE(database->FindSkill(cards[0])->SkillLevel, pickedBefore + 1)
            << "the level's pick is applied";
        Frames(pullFrames + 2, row.dt);
        EXPECT_GE(database->FindSkill(kOrbSkill)->SkillLevel, 1) << "the orb's skill is granted";
        EXPECT_EQ(LevelsOwned(), levelsBefore + 2) << "one level for the pick, one for the orb";
        EXPECT_EQ(run->LevelAvariable, 0);
        EXPECT_FALSE(offer->PopupShown());
    }
}

}  // namespace
}  // namespace skills_test
