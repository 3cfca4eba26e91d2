/*
 * Registers the arena's test components, and records each level a handler is given with what was
 * true at that moment.
 */
#include "SkillArena.h"
#include "platform/runtime/ComponentRegistry.h"

namespace skills_test {

RS_REGISTER_COMPONENT(TestSkillHandler);
RS_REGISTER_COMPONENT(TestSkillVolume);
RS_REGISTER_COMPONENT(TestBoxDrop);

void TestSkillHandler::ApplyLevel(int level) {
    // Stays false without a combination position or a combine manager.
    bool made = false;
    if (combinationPosition >= 0 && SkillCombineManager::_instance) {
        made = SkillCombineManager::_instance->ListCombineSkills[static_cast<size_t>(combinationPosition)]
                   ->IsSpawn;
    }
    applied.push_back({level, !started(), made});
}

}  // namespace skills_test
