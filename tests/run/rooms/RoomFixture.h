/*
 * Builds rooms from their templates over a run controller and records which skills the player is
 * given. SetUp adds the tween system and stores each chosen skill id in chosen; TearDown undoes
 * both before the base class cleans up. The skill offer is installed only when a test calls
 * UseOffer, which has to come before the room reads it.
 */
#pragma once

#include <string>
#include <vector>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/GameSkill.h"
#include "core/services/MyEventManager.h"
#include "platform/data/Assets.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/tween/TweenSystem.h"
#include "run/ControllerFixture.h"
#include "run/SkillOffer.h"

namespace run_test {

// A stand-in skill controller: it offers its skills in order and owns the lists a test fills.
class SixSkillOffer : public SkillOffer {
public:
    // Ids run from 101 upwards, all at level 1, with types taking turns: 101 is an active skill,
    // 102 a buff.
    explicit SixSkillOffer(int count = 6) {
        for (int id = 1; id <= count; ++id) {
            GameSkill skill;
            skill.SkillID = 100 + id;
            skill.SkillLevel = 1;
            skill.skillType = id % 2 == 0 ? EGameSkillType::BuffSkill : EGameSkillType::ActiveSkill;
            skill.ImageThump = "ui/rooms/gem.png";
            skills.push_back(skill);
        }
    }
    // Draws without chance, so tests can name the result. Asking for more than there are gives a
    // shorter list: 2 from an offer of 1 returns 1. The pointers lead into skills, which must not
    // grow or be replaced while they are in use.
    std::vector<GameSkill*> GetListSkillGate(int count) override {
        std::vector<GameSkill*> drawn;
        for (size_t i = 0; i < skills.size() && static_cast<int>(drawn.size()) < count; ++i) {
            drawn.push_back(&skills[i]);
        }
        return drawn;
    }
    const std::vector<GameSkill*>& ListActiveSkill() const override { return owned; }
    const std::vector<GameSkill*>& SelectedActiveSKill() const override { return active; }
    const std::vector<GameSkill*>& SelectedbuffSKill() const override { return buff; }

    std::vector<GameSkill> skills;
    std::vector<GameSkill*> owned;
    std::vector<GameSkill*> active;
    std::vector<GameSkill*> buff;
};

// A run controller with its tank, the tween system, and the skill choices raised, over which a
// test builds one room from its shipped template.
class RoomTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        engine.AddSystem(&tweens);
        MyEventManager::ChooseSkillEvent.Add(this, [this](int id) { chosen.push_back(id); });
    }
    void TearDown() override {
        Corvex::HookSlot<SkillOffer>::Uninstall(&offer);
        MyEventManager::ChooseSkillEvent.Remove(this);
        // The objects go while the tween system is still registered. The system is then removed
        // because it is a member of this fixture and ends with it.
        engine.world().DestroyAll();
        engine.RemoveSystem(&tweens);
        ControllerTest::TearDown();
    }
    void UseOffer() { Corvex::HookSlot<SkillOffer>::Install(&offer); }
    rs::GameObject* BuildRoom(const std::string& name, const glm::vec3& at = glm::vec3(0.0f)) {
        rs::GameObject* prefab = rs::Assets::LoadTemplate("Prefab_Corvex/Rooms/" + name);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing template is
        // recorded as a failure and null is returned.
        EXPECT_NE(prefab, nullptr) << name;
        return prefab != nullptr ? rs::Instantiate(prefab, at, glm::quat(1, 0, 0, 0)) : nullptr;
    }
    template <class T>
    static std::vector<T*> Under(rs::GameObject* root) {
        std::vector<T*> found;
        Collect(root->transform(), found);
        return found;
    }
    template <class T>
    static void Collect(rs::Transform* at, std::vector<T*>& found) {
        // Parents come before their children, so the first entry is the root's own component if it
        // has one. Each object adds at most one entry.
        if (T* component = at->gameObject()->GetComponent<T>()) {
            found.push_back(component);
        }
        for (int i = 0; i < at->childCount(); ++i) {
            Collect(at->GetChild(i), found);
        }
    }

    rs::TweenSystem tweens;
    SixSkillOffer offer;
    std::vector<int> chosen;
};

}  // namespace run_test
