#pragma once

#include "SkillArena.h"
#include "core/services/MyEventManager.h"
#include "platform/anim/AnimationSystem.h"

namespace skills_test {

// The arena for one skill handler's tests: the handler the skill manager made, its record, and
// levelling through the same pick event a chosen card raises.
template <class THandler, int SkillId>
class HandlerArena : public SkillArena {
protected:
    THandler* Handler() {
        const auto found = engine.world().FindObjectsOfType<THandler>();
        return found.empty() ? nullptr : found.front();
    }
    GameSkill& Record() { return *database->FindSkill(SkillId); }
    void LevelTo(int level) {
        while (Record().SkillLevel < level) {
            const int before = Record().SkillLevel;
            MyEventManager::OnChooseSkillEvent(SkillId);
            ASSERT_GT(Record().SkillLevel, before);
        }
    }
};

// The same for handlers whose objects act through authored timelines.
template <class THandler, int SkillId>
class AnimatedHandlerArena : public HandlerArena<THandler, SkillId> {
protected:
    void SetUp() override {
        SkillArena::SetUp();
        this->engine.AddSystem(&animation);
    }
    void TearDown() override {
        this->engine.RemoveSystem(&animation);
        SkillArena::TearDown();
    }
    rs::AnimationSystem animation;
};

}  // namespace skills_test
