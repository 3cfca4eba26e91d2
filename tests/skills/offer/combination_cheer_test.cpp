/*
 * Makes a combination in the real "Main Game" scene and follows it to the avatar, whose face and
 * chat text must appear and then go away. Choosing the missing parts completes the pair, and the
 * cheer shows on the avatar without any further call from the test.
 */
#include <algorithm>
#include <iterator>
#include <memory>

#include "core/services/MyEventManager.h"
#include "core/services/MyGameData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/SpriteAtlas.h"
#include "skills/SoundTweenRunTest.h"
#include "skills/avatar/UiPlayerEmoji.h"
#include "skills/offer/SelectSkillControler.h"
#include "skills/offer/SkillCombineManager.h"

namespace skills_test {
namespace {

using CombinationCheerTest = SoundTweenRunTest;

TEST_F(CombinationCheerTest, AMadeCombinationCheersWithTheSurprisedFaceForFourSeconds) {
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(2);
    UiPlayerEmoji* avatar = UiPlayerEmoji::_Instant.get();
    ASSERT_NE(avatar, nullptr);
    ASSERT_NE(SkillCombineManager::_instance.get(), nullptr);
    const CombineSkill& pair = MyGameData::Load()->ListCombineSkills.front();
    for (const int part : {pair.CombineSkill1, pair.CombineSkill2}) {
        const std::vector<GameSkill*>& owned = SelectSkillControler::_instance->ListActiveSkill;
        // A part the run already owns is skipped, as choosing it again would only raise its level.
        // Both parts are owned after the loop either way.
        if (std::none_of(owned.begin(), owned.end(),
                         [part](const GameSkill* skill) { return skill->SkillID == part; })) {
            MyEventManager::OnChooseSkillEvent(part);
        }
    }
    ASSERT_TRUE(pair.IsSpawn);
    Seconds(0.5f);
    const rs::GameObject* face = avatar->AvataEmoji->gameObject();
    EXPECT_TRUE(face->activeInHierarchy());
    EXPECT_EQ(avatar->AvataEmoji->sprite, rs::SpriteAtlas::Find("face_Suprise"));
    const auto& cheers = SkillCombineManager::kCheers;
    EXPECT_NE(std::find(std::begin(cheers), std::end(cheers), avatar->ChatTxt->text), std::end(cheers))
        << avatar->ChatTxt->text;
    // The checks fall 0.5, 4.3 and 4.5 seconds after the pair is made, so the face has to go
    // between the last two.
    Seconds(3.8f);
    EXPECT_TRUE(face->activeInHierarchy());
    Seconds(0.2f);
    EXPECT_FALSE(face->activeInHierarchy());
}

}  // namespace
}  // namespace skills_test
